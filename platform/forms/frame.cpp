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

namespace {

// The one-pixel outline of a box (its right and bottom lines inside it), each line filled as a
// whole logical pixel: it covers that pixel's device pixels at any scale, where a pen's line
// falls between them at 150 % and 200 %.
void outline(QPainter& painter, const QRect& box, const QColor& colour) {
    for (const QRect& line : {QRect(box.left(), box.top(), box.width(), 1),
                              QRect(box.left(), box.bottom(), box.width(), 1),
                              QRect(box.left(), box.top(), 1, box.height()),
                              QRect(box.right(), box.top(), 1, box.height())})
        painter.fillRect(line, colour);
}

}  // namespace

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // The etched edge: a shadow line with a highlight line inside it at the top and left, and
    // outside it at the bottom and right.
    const QRect box = rect().adjusted(0, top, -1, -1);
    outline(painter, box, oleColor(0x80000010));                   // button shadow
    outline(painter, box.translated(1, 1), oleColor(0x80000014));  // button highlight
    if (caption_.isEmpty()) return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
}

}  // namespace forms
