/*
 * Paints a shape from its stored properties. The setters check a value before they store it and
 * ask for a repaint, and paintEvent then shows a new image from render. That image is built in
 * layers over transparency, back, then fill, then border, so the gaps of a hatch show the back
 * colour and the outline lies on top. The layers share one figure, chosen by the shape kind.
 */
#include "activex/shape.h"

#include <QPainter>

#include "activex/surface.h"
#include "gdi/color.h"
#include "runtime/error.h"

namespace ax {
namespace {

void checkRange(int value, int low, int high) {
    if (value < low || value > high) rt::raise(rt::err::InvalidPropertyValue);
}

// Styles 1 and 6 both take the solid default.
Qt::PenStyle penStyle(int borderStyle) {
    switch (borderStyle) {
        case 0:
            return Qt::NoPen;
        case 2:
            return Qt::DashLine;
        case 3:
            return Qt::DotLine;
        case 4:
            return Qt::DashDotLine;
        case 5:
            return Qt::DashDotDotLine;
        default:
            return Qt::SolidLine;
    }
}

Qt::BrushStyle hatch(int fillStyle) {
    switch (fillStyle) {
        case 0:
            return Qt::SolidPattern;
        case 2:
            return Qt::HorPattern;
        case 3:
            return Qt::VerPattern;
        case 4:
            return Qt::BDiagPattern;
        case 5:
            return Qt::FDiagPattern;
        case 6:
            return Qt::CrossPattern;
        case 7:
            return Qt::DiagCrossPattern;
        default:
            return Qt::NoBrush;
    }
}

}  // namespace

Shape::Shape(QWidget* container, const QString& name) : Element(container, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShapeKind(int shape) {
    checkRange(shape, vbShapeRectangle, vbShapeRoundedSquare);
    shape_ = shape;
    update();
}

void Shape::setBackStyle(int backStyle) {
    checkRange(backStyle, 0, 1);
    backStyle_ = backStyle;
    update();
}

void Shape::setBackColor(uint32_t oleColor) {
    // Called for its error alone. The OLE colour is what is stored, and render translates it again
    // at each drawing.
    checkedRgb(oleColor);
    backColor_ = oleColor;
    update();
}

void Shape::setBorderColor(uint32_t oleColor) {
    checkedRgb(oleColor);
    borderColor_ = oleColor;
    update();
}

void Shape::setBorderStyle(int borderStyle) {
    checkRange(borderStyle, 0, 6);
    borderStyle_ = borderStyle;
    update();
}

void Shape::setBorderWidth(int width) {
    checkRange(width, 1, 8192);
    borderWidth_ = width;
    update();
}

void Shape::setFillColor(uint32_t oleColor) {
    checkedRgb(oleColor);
    fillColor_ = oleColor;
    update();
}

void Shape::setFillStyle(int fillStyle) {
    checkRange(fillStyle, 0, 7);
    fillStyle_ = fillStyle;
    update();
}

QImage Shape::render() const {
    // A widget without area would give a null image, which QPainter cannot draw on, so the size is
    // at least 1 by 1.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Square and circle kinds use the shorter side, centred in the box.
    QRect box = image.rect();
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
        const int side = std::min(box.width(), box.height());
        // A square in a box of 100 by 40 gets side 40 and starts at (100 - 40) / 2 = 30 from the
        // left.
        box = QRect(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2,
                    side, side);
    }
    // The pen stays inside the box: its centre line runs half its width in.
    const int inset = borderStyle_ == 0 ? 0 : borderWidth_ / 2;
    // The further 1 is there because QPainter's outline reaches one pixel past the rectangle's
    // width and height. With a box 100 wide and a border of 4, the centre lines run at 2 and 97.
    const QRect figure = box.adjusted(inset, inset, -inset - 1, -inset - 1);
    const int radius = std::min(box.width(), box.height()) / 4;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto draw = [&](const QPen& pen, const QBrush& brush) {
        painter.setPen(pen);
        painter.setBrush(brush);
        if (shape_ == vbShapeOval || shape_ == vbShapeCircle)
            painter.drawEllipse(figure);
        else if (shape_ == vbShapeRoundedRectangle || shape_ == vbShapeRoundedSquare)
            painter.drawRoundedRect(figure, radius, radius);
        else
            painter.drawRect(figure);
    };
    if (backStyle_ == 1) draw(Qt::NoPen, gdi::toQColor(checkedRgb(backColor_)));
    if (fillStyle_ != 1)
        draw(Qt::NoPen, QBrush(gdi::toQColor(checkedRgb(fillColor_)), hatch(fillStyle_)));
    if (borderStyle_ != 0) {
        // Patterns apply to a border of width 1; a wider one is drawn solid, so style 3 is dotted
        // at width 1 and a plain line at 2.
        QPen pen(gdi::toQColor(checkedRgb(borderColor_)), borderWidth_,
                 penStyle(borderWidth_ > 1 ? 1 : borderStyle_));
        // Qt's default bevel join would cut the corners off a wide rectangle border.
        pen.setJoinStyle(Qt::MiterJoin);
        draw(pen, Qt::NoBrush);
    }
    return image;
}

// The fields are copied directly, as their values passed the setters' checks on this shape. A
// field added to Shape has to be copied here too.
Shape* Shape::clone() const {
    auto* copy = new Shape(parentWidget(), objectName());
    copyBaseTo(copy);
    copy->shape_ = shape_;
    copy->backStyle_ = backStyle_;
    copy->backColor_ = backColor_;
    copy->borderColor_ = borderColor_;
    copy->borderStyle_ = borderStyle_;
    copy->borderWidth_ = borderWidth_;
    copy->fillColor_ = fillColor_;
    copy->fillStyle_ = fillStyle_;
    return copy;
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, render());
}

}  // namespace ax
