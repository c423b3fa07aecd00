#pragma once
// The drawing surface of a control or a picture box: a persistent image in the window's
// size, at the window's device pixel ratio, with its device context, and the drawing state and
// methods that the surface offers in its own scale (colours, fill, draw mode and width, font,
// current position, Cls, PSet, Line with box and fill, PaintPicture, Print, TextWidth and
// TextHeight). The widget shows the image; every drawing asks it to repaint.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <memory>

#include "activex/container.h"
#include "activex/font.h"
#include "gdi/dc.h"

namespace ax {

enum FillStyleConstants : int { vbFSSolid = 0, vbFSTransparent = 1 };
enum DrawModeConstants : int { vbCopyPen = 13, vbXorPen = 7 };

class Surface final : public ScaleOwner {
  public:
    explicit Surface(QWidget* owner);
    ~Surface() override;

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    gdi::DC& hDC() { return *dc_; }
    // The size in logical pixels; the image holds it at the window's device pixel ratio.
    QSize pixelSize() const { return QSize(dc_->width(), dc_->height()); }
    // Follows the window's client size (logical pixels) and device pixel ratio; the drawing is
    // kept and new parts take the back colour.
    void resize(QSize pixels);

    // Colours are OLE colours; an invalid one is refused with error 380.
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t color);  // also clears the surface, as Cls
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t color);
    uint32_t FillColor() const { return fillColor_; }
    void setFillColor(uint32_t color);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);  // 0 solid, 1 transparent; 2..7 hatches are drawn solid
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int mode);  // 1..16 (R2_* codes)
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);  // 1..32767
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool on) { fontTransparent_ = on; }
    const FontRef& Font() const { return font_; }
    void setFont(const FontRef& font);  // error 91 for none

    double CurrentX() const { return current_.x(); }
    double CurrentY() const { return current_.y(); }
    void setCurrentX(double x) { current_.setX(x); }
    void setCurrentY(double y) { current_.setY(y); }

    const Scale& scale() const override { return scale_; }
    int ScaleMode() const { return scale_.mode(); }
    void setScaleMode(int mode) { scale_.setMode(mode); }
    double ScaleWidth() const { return scale_.width(pixelSize()); }
    double ScaleHeight() const { return scale_.height(pixelSize()); }
    double ScaleLeft() const { return scale_.left(); }
    double ScaleTop() const { return scale_.top(); }
    // A user scale over the client area (ScaleMode 0).
    void setScale(double left, double top, double width, double height);
    QPointF toPixels(QPointF units) const { return scale_.toPixels(units, pixelSize()); }
    QPointF fromPixels(QPointF pixels) const { return scale_.fromPixels(pixels, pixelSize()); }

    // Clears to the back colour; the current position goes to the scale's origin.
    void Cls();
    void PSet(double x, double y);
    void PSet(double x, double y, uint32_t color);
    // A line in the fore colour (or the colour given) ending at (x2, y2), which becomes the
    // current position; with box a rectangle, with box and fill one filled in its colour.
    // An unfilled box is filled with FillColor when FillStyle is solid.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, uint32_t color, bool box = false,
              bool fill = false);
    // The picture at (x, y), stretched to the width and height given (NaN: its own).
    void PaintPicture(const QImage& picture, double x, double y, double width = qQNaN(),
                      double height = qQNaN());
    // Text at the current position in the fore colour; the position moves to the start of
    // the next line.
    void Print(const QString& text);
    // Extent of the text in the surface's font and scale (lines break at CR LF).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Asks the window to show the image again.
    void Refresh();

  private:
    int pixelX(double x) const;
    int pixelY(double y) const;
    uint32_t rgb(uint32_t oleColor) const;

    QPointer<QWidget> owner_;
    // image_ is the top-left part of store_ (after the first resize): a smaller size keeps
    // the pixels in place, and a larger one within the store only fills what is new.
    std::shared_ptr<QImage> store_;
    QImage image_;
    std::unique_ptr<gdi::DC> dc_;
    Scale scale_;
    uint32_t backColor_ = 0x8000000F;
    uint32_t foreColor_ = 0x80000012;
    uint32_t fillColor_ = 0;
    int fillStyle_ = vbFSTransparent;
    int drawMode_ = vbCopyPen;
    int drawWidth_ = 1;
    bool autoRedraw_ = false;
    bool fontTransparent_ = true;
    FontRef font_;
    QPointF current_;
};

// The RGB value of an OLE colour; error 380 when it names no colour.
uint32_t checkedRgb(uint32_t oleColor);

}  // namespace ax
