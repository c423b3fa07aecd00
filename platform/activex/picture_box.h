#pragma once
// The picture box element: a window with a drawing surface of its own (persistent image,
// scale, colours, font, Cls, Line, Print, ...), an optional border, a background picture,
// and a container for further elements.

#include "activex/border.h"
#include "activex/container.h"
#include "activex/element.h"
#include "activex/surface.h"

namespace ax {

class PictureBox final : public Element, public ScaleOwner {
    Q_OBJECT

  public:
    PictureBox(QWidget* container, const QString& name);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    const Scale& scale() const override { return surface_.scale(); }
    gdi::DC& hDC() { return surface_.hDC(); }
    QImage& Image() { return surface_.Image(); }

    bool AutoRedraw() const { return surface_.AutoRedraw(); }
    void setAutoRedraw(bool on) { surface_.setAutoRedraw(on); }
    uint32_t BackColor() const { return surface_.BackColor(); }
    void setBackColor(uint32_t oleColor);
    uint32_t ForeColor() const { return surface_.ForeColor(); }
    void setForeColor(uint32_t oleColor) { surface_.setForeColor(oleColor); }
    const FontRef& Font() const { return surface_.Font(); }
    void setFont(const FontRef& font) { surface_.setFont(font); }
    int ScaleMode() const { return surface_.ScaleMode(); }
    void setScaleMode(int mode) { surface_.setScaleMode(mode); }
    double ScaleWidth() const { return surface_.ScaleWidth(); }
    double ScaleHeight() const { return surface_.ScaleHeight(); }
    void Cls();
    void Refresh() { repaint(); }

    int BorderStyle() const { return border_.style(); }
    void setBorderStyle(int borderStyle) { border_.setStyle(this, borderStyle); }
    int Appearance() const { return border_.appearance(); }
    void setAppearance(int appearance) { border_.setAppearance(this, appearance); }
    // The background picture, drawn at the top-left corner under everything drawn.
    const gdi::Picture& Picture() const { return picture_; }
    void setPicture(const gdi::Picture& picture);

    PictureBox* clone() const override;

  signals:
    // Only while AutoRedraw is off: the window needs its drawing again.
    void Paint();
    void Resize();

  protected:
    QPointF toScale(QPointF pixels) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Surface surface_;
    Border border_{vbFixedSingle, vb3D};
    gdi::Picture picture_;
};

}  // namespace ax
