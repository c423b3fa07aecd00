#pragma once
// A device context over an image: the selected pen, brush and font, the text and background
// colours, the background mode, the mix mode of pens (ROP2), the polygon fill mode, the clip,
// and the figures drawn with them, all with the device context's geometry: a rectangle's
// right and bottom edges lie outside it, a one-pixel pen's Rectangle covers left..right-1,
// and LineTo leaves out its end point.
//
// Nothing is antialiased: every pixel is either drawn in the colour asked for or left alone,
// so pictures are exact and tests can probe pixels. The image may be 32-bit (RGB32, ARGB32,
// premultiplied ARGB32) or monochrome (Mono, MonoLSB: colours become black or white by their
// brightness); other formats are converted to RGB32 in place. The image may be replaced by
// another of the same format while the DC lives (as a resize does), not by one of another
// format. The DC keeps no painter open on the image, so the image can be shown or copied
// between calls.
//
// An image with a device pixel ratio above 1 (a window at 150 % or 200 %) is drawn at its
// device resolution while every coordinate stays in logical pixels: a logical pixel covers the
// device pixels between its edges scaled and rounded, so figures, fills and blits keep their
// logical shapes without gaps, and text is drawn at the device resolution.

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <optional>
#include <span>
#include <vector>

#include "gdi/color.h"
#include "gdi/font.h"
#include "gdi/objects.h"
#include "gdi/region.h"
#include "gdi/types.h"

namespace gdi {

enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// How a pen's or a figure's colour P mixes with the pixel D already there.
enum Rop2 : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN = 2,
    R2_MASKNOTPEN = 3,
    R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9,
    R2_NOTXORPEN = 10,
    R2_NOP = 11,
    R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13,
    R2_MERGEPENNOT = 14,
    R2_MERGEPEN = 15,
    R2_WHITE = 16,
};

// The colour a ROP2 code gives for pen colour p over pixel d.
COLORREF mixRop2(int rop2, COLORREF p, COLORREF d);

// The device coordinate of a logical edge at a device pixel ratio, rounded half up.
int deviceEdge(int logical, double scale);
// An image for a logical size at a device pixel ratio: its device size with the ratio set.
QImage deviceImage(QSize logical, double scale, QImage::Format format);

class DC {
  public:
    explicit DC(QImage& image);
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // The image's device pixel ratio, and its size and rectangle in logical pixels.
    double scale() const { return image_.devicePixelRatio(); }
    int width() const;
    int height() const;
    QRect bounds() const { return QRect(0, 0, width(), height()); }
    // The device pixels of a logical area.
    QRect toDevice(const QRect& logical) const;
    QRegion toDevice(const QRegion& logical) const;
    bool isMonochrome() const { return mono_; }

    // Selections; each returns what it replaced.
    Pen SelectObject(const Pen& pen);
    Brush SelectObject(const Brush& brush);
    Font SelectObject(const Font& font);
    const Pen& pen() const { return state_.pen; }
    const Brush& brush() const { return state_.brush; }
    const Font& font() const { return state_.font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return state_.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return state_.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return state_.bkMode; }
    int SetROP2(int rop2);
    int GetROP2() const { return state_.rop2; }
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return state_.polyFillMode; }

    // Remembers every selection, colour, mode, the current position and the clip; returns the
    // new level (1 for the first). RestoreDC(n) goes back to level n, RestoreDC(-1) to the last.
    int SaveDC();
    bool RestoreDC(int level);

    // FillRect and FrameRect paint with the brush given, whatever the mix mode.
    bool FillRect(const RECT& rect, const Brush& brush);
    bool FrameRect(const RECT& rect, const Brush& brush);
    // Figures: outlined with the pen and filled with the brush, both mixed by ROP2.
    bool Rectangle(int left, int top, int right, int bottom);
    bool RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    bool Ellipse(int left, int top, int right, int bottom);
    bool Polygon(std::span<const POINT> points);
    // Lines through the points; the last point itself is not drawn.
    bool Polyline(std::span<const POINT> points);
    bool MoveToEx(int x, int y, POINT* previous = nullptr);
    // A line from the current position up to, not including, (x, y), which becomes current.
    bool LineTo(int x, int y);
    POINT currentPosition() const { return state_.position; }

    // The colour set, or CLR_INVALID outside the surface or the clip.
    COLORREF SetPixel(int x, int y, COLORREF color);
    // CLR_INVALID outside the surface or the clip.
    COLORREF GetPixel(int x, int y) const;

    // The clip (logical pixels), or none.
    void setClip(std::optional<QRegion> clip) { state_.clip = std::move(clip); }
    const std::optional<QRegion>& clip() const { return state_.clip; }

    // For the drawing facilities of this module (text, blits, gradients, regions, frames):
    // the part of an area that may be painted (inside the surface and the clip) ...
    QRegion paintable(const QRegion& area) const;
    // ... a logical pixel's colour (its first device pixel's) and a write of all its device
    // pixels, without any checks (inside the surface only) ...
    COLORREF pixel(int x, int y) const;
    void putPixel(int x, int y, COLORREF color);
    // ... the same for one device pixel ...
    COLORREF devicePixel(int x, int y) const;
    void putDevicePixel(int x, int y, COLORREF color);
    // ... and painting an area, or the pixels of a mask whose alpha is at least half,
    // mixed by a ROP2 code, within the clip: a logical mask, or a device one (text and
    // pictures at the device resolution) within the logical area `target`.
    void paintArea(const QRegion& area, COLORREF color, int rop2 = R2_COPYPEN);
    void paintMask(const QImage& mask, QPoint origin, COLORREF color, int rop2 = R2_COPYPEN);
    void paintDeviceMask(const QImage& mask, QPoint deviceOrigin, const QRegion& target,
                         COLORREF color, int rop2 = R2_COPYPEN);
    // FillRect's painting of an area with a brush (nothing for a hollow one).
    void fillArea(const QRegion& area, const Brush& brush);

  private:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        COLORREF textColor = 0;
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        int rop2 = R2_COPYPEN;
        int polyFillMode = ALTERNATE;
        POINT position;
        std::optional<QRegion> clip;
    };

    bool inClip(int x, int y) const;
    void plot(int x, int y, COLORREF color);
    // A one-pixel pen along the points, each segment without its end point.
    void strokeThin(std::span<const POINT> points);
    // A pen wider than one pixel along the points, with round ends and joins.
    void strokeWide(std::span<const POINT> points, bool closed);
    // A figure: its outer pixels and its inside (the brush's part); a styled pen walks the
    // outline around the centre.
    void paintFigure(const QRegion& outer, const QRegion& inner, QPointF centre = {});
    void strokeClosed(const std::vector<POINT>& corners);

    QImage& image_;
    bool mono_ = false;
    bool premultiplied_ = false;
    int whiteIndex_ = 1;
    State state_;
    std::vector<State> saved_;
};

}  // namespace gdi
