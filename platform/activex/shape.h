#pragma once
// The shape element: a rectangle, square, oval, circle or rounded rectangle or square,
// outlined in a border colour, style and width and filled in a fill colour and style over
// an optional back colour. Like a drawing on the surface, it takes no mouse input.

#include "activex/element.h"

namespace ax {

enum ShapeConstants : int {
    vbShapeRectangle = 0,
    vbShapeSquare = 1,
    vbShapeOval = 2,
    vbShapeCircle = 3,
    vbShapeRoundedRectangle = 4,
    vbShapeRoundedSquare = 5,
};

class Shape final : public Element {
    Q_OBJECT

  public:
    Shape(QWidget* container, const QString& name);

    int ShapeKind() const { return shape_; }
    void setShapeKind(int shape);  // 0..5
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int backStyle);  // 0 transparent, 1 opaque
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t oleColor);
    uint32_t BorderColor() const { return borderColor_; }
    void setBorderColor(uint32_t oleColor);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int borderStyle);  // 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5
                                           // dash-dot-dot, 6 inside solid
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);  // 1..8192
    uint32_t FillColor() const { return fillColor_; }
    void setFillColor(uint32_t oleColor);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int fillStyle);  // 0 solid, 1 transparent, 2..7 hatches

    Shape* clone() const override;

    // What the shape shows over a transparent background.
    QImage render() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int shape_ = vbShapeRectangle;
    int backStyle_ = 0;
    uint32_t backColor_ = 0x80000005;
    uint32_t borderColor_ = 0x80000008;
    int borderStyle_ = 1;
    int borderWidth_ = 1;
    uint32_t fillColor_ = 0;
    int fillStyle_ = 1;
};

}  // namespace ax
