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

namespace {

// A one-pixel frame on the edge of `r`: its top and left side in one colour, then its bottom
// and right side over them in the other. Filled, not drawn as lines: at a fractional display
// scale (150 %) filled pixel rows and columns tile the device pixels, where lines one pixel
// wide leave a device column between two of them unpainted, showing what the screen held
// there before.
void frame(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

void drawBorder(QPainter& painter, const QRect& bounds, int borderStyle, int appearance) {
    if (borderStyle == vbBSNone) return;
    const auto sys = [](int index) { return gdi::toQColor(gdi::GetSysColor(index)); };
    if (appearance == vbFlat) {
        frame(painter, bounds, sys(gdi::COLOR_WINDOWFRAME), sys(gdi::COLOR_WINDOWFRAME));
        return;
    }
    // The sunken edge: shadow and dark shadow above and left, highlight and light below
    // and right, each on the window's outermost pixels.
    frame(painter, bounds, sys(gdi::COLOR_BTNSHADOW), sys(gdi::COLOR_BTNHIGHLIGHT));
    frame(painter, bounds.adjusted(1, 1, -1, -1), sys(gdi::COLOR_3DDKSHADOW),
          sys(gdi::COLOR_3DLIGHT));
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
