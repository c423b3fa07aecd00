#pragma once
// Regions: sets of pixels built from rectangles, round rectangles, ellipses and polygons,
// combined, moved, tested, framed and used as a device context's clip. A region is a value;
// copying it copies the pixels, and there is nothing to delete.

#include <QRegion>
#include <span>

#include "gdi/objects.h"
#include "gdi/types.h"

namespace gdi {

class DC;

// Results of the region calls.
enum RegionType : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
// Combination modes.
enum CombineMode : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
// Polygon fill modes (also a device context's polygon fill mode).
enum PolyFillMode : int { ALTERNATE = 1, WINDING = 2 };

class Region {
  public:
    Region() = default;
    explicit Region(QRegion pixels) : pixels_(std::move(pixels)) {}

    const QRegion& toQRegion() const { return pixels_; }
    bool isEmpty() const { return pixels_.isEmpty(); }
    // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
    int type() const;
    friend bool operator==(const Region& a, const Region& b) { return a.pixels_ == b.pixels_; }

  private:
    QRegion pixels_;
};

// The pixels left..right-1 by top..bottom-1 (corners in any order).
Region CreateRectRgn(int left, int top, int right, int bottom);
// A rectangle with corners rounded by ellipses ellipseWidth × ellipseHeight.
Region CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight);
// The ellipse inscribed in the rectangle.
Region CreateEllipticRgn(int left, int top, int right, int bottom);
// The pixels whose centres lie inside the polygon, by ALTERNATE or WINDING.
Region CreatePolygonRgn(std::span<const POINT> points, int fillMode);

void SetRectRgn(Region& region, int left, int top, int right, int bottom);
// dest = a combined with b (b is not read for RGN_COPY); returns the type of the result.
int CombineRgn(Region& dest, const Region& a, const Region& b, int mode);
int OffsetRgn(Region& region, int dx, int dy);
// The bounding box (empty at 0,0 for an empty region); returns the region's type.
int GetRgnBox(const Region& region, RECT* box);
bool PtInRegion(const Region& region, int x, int y);
bool EqualRgn(const Region& a, const Region& b);

// Paints the region with the brush.
bool FillRgn(DC& dc, const Region& region, const Brush& brush);
// Paints the region's border, width pixels wide at its left and right and height pixels at
// its top and bottom, inside the region.
bool FrameRgn(DC& dc, const Region& region, const Brush& brush, int width, int height);
// A copy of the region becomes the clip of everything drawn; nullptr removes the clip.
int SelectClipRgn(DC& dc, const Region* region);

}  // namespace gdi
