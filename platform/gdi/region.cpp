/*
 * Builds regions from rectangles, rounded shapes and polygons, combines and queries them, and uses
 * them to paint or clip a device context. Each Region wraps a QRegion, which does the set
 * arithmetic; functions that change a region assign a newly built one. Several of them return the
 * resulting region's type, which tells the caller whether it is empty, one rectangle or more.
 */
#include "gdi/region.h"

#include <QPainterPath>
#include <QPolygon>

#include "gdi/dc.h"

namespace gdi {

namespace {
// Corners may come in any order: (10, 8, 2, 3) becomes (2, 3, 10, 8).
QRect normalised(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)}
        .toQRect();
}

// Rounded shapes are rasterised from their outline polygon with pixel centres deciding.
QRegion pathRegion(const QPainterPath& path) {
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}
}  // namespace

int Region::type() const {
    // Tested first, because an empty region has no rectangles and would otherwise count as
    // complex.
    if (pixels_.isEmpty()) return NULLREGION;
    return pixels_.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

Region CreateRectRgn(int left, int top, int right, int bottom) {
    return Region(QRegion(normalised(left, top, right, bottom)));
}

Region CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight) {
    const QRect r = normalised(left, top, right, bottom);
    if (r.isEmpty()) return {};
    // The ellipse sizes are full diameters with their sign ignored, capped at the rectangle: a
    // width of 20 on a rectangle 12 wide gives a radius of 6. A radius below 1 leaves square
    // corners.
    const double rx = std::min(std::abs(ellipseWidth), r.width()) / 2.0;
    const double ry = std::min(std::abs(ellipseHeight), r.height()) / 2.0;
    if (rx < 1 || ry < 1) return Region(QRegion(r));
    QPainterPath path;
    path.addRoundedRect(QRectF(r), rx, ry);
    return Region(pathRegion(path) & QRegion(r));
}

Region CreateEllipticRgn(int left, int top, int right, int bottom) {
    const QRect r = normalised(left, top, right, bottom);
    if (r.isEmpty()) return {};
    return Region(QRegion(r, QRegion::Ellipse));
}

Region CreatePolygonRgn(std::span<const POINT> points, int fillMode) {
    if (points.size() < 3) return {};
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const POINT& p : points)
        polygon << QPoint(p.x, p.y);
    // Any mode other than WINDING fills by the odd-even rule.
    return Region(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

void SetRectRgn(Region& region, int left, int top, int right, int bottom) {
    region = CreateRectRgn(left, top, right, bottom);
}

// The result is built before dest is assigned, so dest may be the same object as a or b. Order
// matters for RGN_DIFF, which keeps what is in a but not in b. An unknown mode returns RGN_ERROR
// and leaves dest unchanged.
int CombineRgn(Region& dest, const Region& a, const Region& b, int mode) {
    const QRegion& pa = a.toQRegion();
    const QRegion& pb = b.toQRegion();
    switch (mode) {
        case RGN_AND:
            dest = Region(pa & pb);
            break;
        case RGN_OR:
            dest = Region(pa | pb);
            break;
        case RGN_XOR:
            dest = Region(pa ^ pb);
            break;
        case RGN_DIFF:
            dest = Region(pa - pb);
            break;
        case RGN_COPY:
            dest = Region(pa);
            break;
        default:
            return RGN_ERROR;
    }
    return dest.type();
}

int OffsetRgn(Region& region, int dx, int dy) {
    region = Region(region.toQRegion().translated(dx, dy));
    return region.type();
}

int GetRgnBox(const Region& region, RECT* box) {
    *box = region.isEmpty() ? RECT{} : RECT::fromQRect(region.toQRegion().boundingRect());
    return region.type();
}

bool PtInRegion(const Region& region, int x, int y) {
    return region.toQRegion().contains(QPoint(x, y));
}

bool EqualRgn(const Region& a, const Region& b) {
    return a == b;
}

bool FillRgn(DC& dc, const Region& region, const Brush& brush) {
    dc.fillArea(region.toQRegion(), brush);
    return true;
}

bool FrameRgn(DC& dc, const Region& region, const Brush& brush, int width, int height) {
    // A pixel is inside only if the pixels width to its left and right and height above and below
    // also belong to the region. For columns 0 to 9 and a width of 2, the shifted copies share
    // columns 2 to 7, so the frame takes 0, 1, 8 and 9. A rectangle no wider than twice the width
    // is all frame.
    const QRegion& r = region.toQRegion();
    // What stays after eroding the region by the frame's thickness is the inside; the rest
    // of the region is its frame.
    const QRegion inner = r & r.translated(width, 0) & r.translated(-width, 0) &
                          r.translated(0, height) & r.translated(0, -height);
    dc.fillArea(r - inner, brush);
    return true;
}

int SelectClipRgn(DC& dc, const Region* region) {
    // Null removes the clip altogether, unlike an empty region, which is set as a clip and returns
    // NULLREGION.
    if (region == nullptr) {
        dc.setClip(std::nullopt);
        return SIMPLEREGION;
    }
    dc.setClip(region->toQRegion());
    return region->type();
}

}  // namespace gdi
