#include "forms/frame.h"

#include <QPainter>

#include "forms/ole_color.h"

namespace forms {

Frame::Frame(QWidget* container, const QString& name) : QWidget(container) {
    setObjectName(name);
    applyBackColor(this, backColor_);
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Frame::setBackColor(uint32_t oleColor) {
    backColor_ = oleColor;
    applyBackColor(this, oleColor);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // The etched edge: a shadow line with a highlight line inside it.
    const QRect box = rect().adjusted(0, top, -2, -2);
    painter.setPen(oleColor(0x80000010));  // button shadow
    painter.drawRect(box);
    painter.setPen(oleColor(0x80000014));  // button highlight
    painter.drawRect(box.translated(1, 1));
    if (caption_.isEmpty()) return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
}

}  // namespace forms
