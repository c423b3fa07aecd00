#include "activex/border.h"

#include <QPainter>
#include <QWidget>

#include "gdi/color.h"
#include "runtime/error.h"

namespace ax {

void checkBorder(int borderStyle, int appearance) {
    if ((borderStyle != vbBSNone && borderStyle != vbFixedSingle) ||
        (appearance != vbFlat && appearance != vb3D))
        rt::raise(rt::err::InvalidPropertyValue);
}

int borderWidth(int borderStyle, int appearance) {
    if (borderStyle == vbBSNone) return 0;
    return appearance == vb3D ? 2 : 1;
}

void drawBorder(QPainter& painter, const QRect& bounds, int borderStyle, int appearance) {
    if (borderStyle == vbBSNone) return;
    const auto sys = [](int index) { return gdi::toQColor(gdi::GetSysColor(index)); };
    const QRect outer = bounds.adjusted(0, 0, -1, -1);
    if (appearance == vbFlat) {
        painter.setPen(sys(gdi::COLOR_WINDOWFRAME));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outer);
        return;
    }
    // The sunken edge: shadow and dark shadow above and left, highlight and light below
    // and right.
    const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(outer, sys(gdi::COLOR_BTNSHADOW), sys(gdi::COLOR_BTNHIGHLIGHT));
    edge(outer.adjusted(1, 1, -1, -1), sys(gdi::COLOR_3DDKSHADOW), sys(gdi::COLOR_3DLIGHT));
}

void Border::setStyle(QWidget* window, int style) {
    checkBorder(style, appearance_);
    style_ = style;
    apply(window);
}

void Border::setAppearance(QWidget* window, int appearance) {
    checkBorder(style_, appearance);
    appearance_ = appearance;
    apply(window);
}

void Border::apply(QWidget* window) const {
    const int width = borderWidth(style_, appearance_);
    window->setContentsMargins(width, width, width, width);
    window->update();
}

}  // namespace ax
