/*
 * Draws lines, shapes and fills into a QImage using a current pen, brush, raster mode, clip and
 * position. Figures become regions or masks first; paintArea and paintDeviceMask then cut the
 * painted area to surface and clip, scale it to device pixels and write it. Qt rasterises curves,
 * wide lines and polygon interiors without antialiasing, while thin lines are worked out here. The
 * attributes live in one state value, which SaveDC copies onto a stack and RestoreDC brings back.
 * Reading and writing device pixels checks no bounds, so callers must clip beforehand.
 */
#include "gdi/dc.h"
#include "gdi/pixel_fill.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace gdi {

namespace {

// Decides which of the two colours a monochrome image stores. The weights add up to 1000, so a
// grey of 128 just counts as light and 127 as dark.
bool isLight(COLORREF c) {
    return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 >= 128 * 1000;
}

// Calls f(x, y, step) for every pixel of the line from (x0, y0) up to, not including,
// (x1, y1) that lies inside `bounds`. The line takes one pixel per step along its longer
// axis; the shorter axis follows the exact slope rounded half up. Only the steps that can
// reach `bounds` are walked, so a line far longer than the surface costs no more than one
// across it.
template <class F>
void forEachLinePixel(int x0, int y0, int x1, int y1, const QRect& bounds, F&& f) {
    // The differences are taken in 64 bits because two int coordinates can lie further apart than
    // an int holds.
    const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0 || bounds.isEmpty()) return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    // Steps count away from the start point in either direction, so the range below is mirrored
    // for a line running backwards. From x = -1000 to 1000 over bounds 0..99, only steps 1000 to
    // 1099 are walked.
    const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t lo = xMajor ? bounds.left() : bounds.top();
    const int64_t hi = xMajor ? bounds.right() : bounds.bottom();
    // The steps whose major coordinate lies within the bounds.
    int64_t first = majorStep > 0 ? lo - major0 : major0 - hi;
    int64_t last = majorStep > 0 ? hi - major0 : major0 - lo;
    first = std::max<int64_t>(first, 0);
    // Step n would be the end point, which is left out so that a following segment can begin there
    // without painting it twice.
    last = std::min<int64_t>(last, n - 1);
    for (int64_t i = first; i <= last; ++i) {
        // Integer rounding of i × |minorDelta| / n. From (0, 0) to (4, 2) the offsets for steps 0
        // to 3 are 0, 1, 1 and 2.
        const int64_t offset = (2 * i * std::llabs(minorDelta) + n) / (2 * n);
        const int64_t major = major0 + majorStep * i;
        const int64_t minor = minor0 + (minorDelta < 0 ? -offset : offset);
        const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
        // The major axis is already within bounds; this test drops pixels whose minor coordinate
        // is not. The step passed on counts from the line's true start, so a dash pattern does not
        // shift when the line is cut off.
        if (bounds.contains(int(x), int(y))) f(int(x), int(y), i);
    }
}

// The on/off runs of a styled one-pixel pen, in pixels, starting with "on".
std::span<const int> dashRuns(int style) {
    static constexpr std::array<int, 2> dash = {18, 6};
    static constexpr std::array<int, 2> dot = {3, 3};
    static constexpr std::array<int, 4> dashDot = {9, 6, 3, 6};
    static constexpr std::array<int, 6> dashDotDot = {9, 3, 3, 3, 3, 3};
    switch (style) {
        case PS_DASH:
            return dash;
        case PS_DOT:
            return dot;
        case PS_DASHDOT:
            return dashDot;
        case PS_DASHDOTDOT:
            return dashDotDot;
        // An empty result means a solid pen; strokeThin and paintFigure test for that to take
        // their shorter paths.
        default:
            return {};
    }
}

// A styled pen's pattern: whether the pixel at a position along the pen is drawn.
class Dasher {
  public:
    explicit Dasher(int style) : runs_(dashRuns(style)) {
        for (int r : runs_)
            period_ += r;
    }
    bool on(int64_t position) const {
        // A solid pen has a period of 0, so this return must come before the division below.
        if (runs_.empty()) return true;
        int64_t at = position % period_;
        for (size_t i = 0; i < runs_.size(); ++i) {
            // Even runs are drawn and odd ones are gaps. For PS_DASH, position 44 becomes 20
            // within the period of 24, passes the 18 drawn pixels and falls in the gap.
            if (at < runs_[i]) return i % 2 == 0;
            at -= runs_[i];
        }
        return true;
    }

  private:
    std::span<const int> runs_;
    int period_ = 0;
};

QRect normalisedRect(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)}
        .toQRect();
}

// The outer box of a figure drawn with a pen of this width: a centred pen reaches half its
// width beyond the one-pixel outline; an inside-frame pen stays within the rectangle.
QRect figureBox(const QRect& r, const Pen& pen) {
    if (pen.width <= 1 || pen.style == PS_INSIDEFRAME) return r;
    // An even width cannot be centred on a pixel, so the extra one goes to the left and top: width
    // 4 reaches 2 pixels before the outline and 1 after it.
    const int before = pen.width / 2;
    const int after = pen.width - 1 - before;
    return r.adjusted(-before, -before, after, after);
}

// The pixels of a mask whose alpha is at least half, as a region placed at origin.
// The pixels of a mask that pass the test, as a region placed at `origin`.
template <class Test>
QRegion regionOfMask(const QImage& mask, QPoint origin, Test covered) {
    // Runs of one row each, left to right and top to bottom, never touching: the order and form
    // a region is made of directly, without a union per run.
    std::vector<QRect> runs;
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        // The rows are read as 32-bit pixels, so the mask must be in a 32-bit format; paintMask
        // converts other masks before calling.
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && !covered(line[x]))
                ++x;
            const int start = x;
            while (x < width && covered(line[x]))
                ++x;
            // No run is added when the row ends in uncovered pixels, where x and start both equal
            // the width.
            if (x > start) runs.emplace_back(origin.x() + start, origin.y() + y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

// A curved figure rasterised by Qt without antialiasing: every pixel it covers (outline and
// inside), and the outline alone. The outline's path runs through the centres of the pixels
// of `pixels`' edges, so a one-pixel pen stays inside them; a wider pen is centred on that
// path (or kept inside it when PS_INSIDEFRAME); without a pen only the inside is filled.
// One drawing gives both: the inside in one colour, the pen over it in another.
template <class Shape>
std::pair<QRegion, QRegion> rasteriseFigure(const QRect& pixels, const Pen& pen,
                                            const QRect& surface, Shape shape) {
    const int w = pen.style == PS_NULL ? 0 : pen.width;
    // Ten pixels starting at 0 give a path from 0.5 to 9.5, the centres of the first and last
    // pixel.
    QRectF path(pixels.left() + 0.5, pixels.top() + 0.5, pixels.width() - 1.0,
                pixels.height() - 1.0);
    if (pen.style == PS_INSIDEFRAME && w > 1) {
        // Moving the path inwards by this much keeps the pen's outer edge where a one-pixel pen's
        // would be: a pen 5 wide moves in by 2.
        const double in = (w - 1) / 2.0;
        path.adjust(in, in, -in, -in);
    }
    // The margin of w + 1 leaves room for the part of a centred pen outside the figure. Cutting
    // the box to the surface keeps the mask small however large the figure is.
    const QRect box = pixels.adjusted(-w - 1, -w - 1, w + 1, w + 1) & surface;
    if (box.isEmpty()) return {};
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-box.left(), -box.top());
        painter.setPen(w > 0 ? QPen(Qt::red, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                             : QPen(Qt::NoPen));
        painter.setBrush(Qt::blue);
        shape(painter, path);
    }
    const QRegion full = regionOfMask(mask, box.topLeft(), [](QRgb p) { return qAlpha(p) >= 128; });
    if (w == 0) return {full, QRegion()};
    // The pen is red and the inside blue, so the red channel alone tells outline pixels from
    // filled ones.
    const QRegion outline = regionOfMask(mask, box.topLeft(),
                                         [](QRgb p) { return qAlpha(p) >= 128 && qRed(p) >= 128; });
    return {full, outline};
}

}  // namespace

// The mode less one is a four-bit truth table over pen and destination, applied to all colour bits
// at once. A table of 12 (binary 1100) gives the pen colour, and 6 (0110) gives pen XOR
// destination. A mode out of range paints as R2_COPYPEN does.
COLORREF mixRop2(int rop2, COLORREF p, COLORREF d) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) rop2 = R2_COPYPEN;
    const unsigned table = unsigned(rop2 - 1);
    uint32_t r = 0;
    if (table & 8) r |= p & d;
    if (table & 4) r |= p & ~d;
    if (table & 2) r |= ~p & d;
    if (table & 1) r |= ~p & ~d;
    return r & 0x00FFFFFF;
}

// Gives the device position of a logical pixel's left or top edge. At 1.5 the edges 0, 1, 2, 3
// fall on 0, 2, 3, 5, so logical pixels take 2, 1 and 2 device pixels. As neighbours share an
// edge, they leave no gap and never overlap. Rounding with floor keeps the same direction for
// negative positions.
int deviceEdge(int logical, double scale) {
    if (scale == 1.0) return logical;
    return int(std::floor(logical * scale + 0.5));
}

// The size is rounded like any other edge, so 7 logical pixels at 1.5 make an image 11 pixels
// wide.
QImage deviceImage(QSize logical, double scale, QImage::Format format) {
    QImage image(deviceEdge(logical.width(), scale), deviceEdge(logical.height(), scale), format);
    image.setDevicePixelRatio(scale);
    return image;
}

int DC::width() const {
    const double s = scale();
    // Undoes the rounding of deviceImage: 11 pixels at 1.5 are 7.33, which rounds back to 7.
    return s == 1.0 ? image_.width() : int(std::lround(image_.width() / s));
}

int DC::height() const {
    const double s = scale();
    return s == 1.0 ? image_.height() : int(std::lround(image_.height() / s));
}

// Both sides are scaled as edges, and QRect's right and bottom are inclusive, hence the + 1 before
// scaling and the - 1 after. At 1.5 logical column 2 becomes device columns 3 to 4.
QRect DC::toDevice(const QRect& logical) const {
    const double s = scale();
    if (s == 1.0 || logical.isEmpty()) return logical;
    return QRect(
        QPoint(deviceEdge(logical.left(), s), deviceEdge(logical.top(), s)),
        QPoint(deviceEdge(logical.right() + 1, s) - 1, deviceEdge(logical.bottom() + 1, s) - 1));
}

QRegion DC::toDevice(const QRegion& logical) const {
    if (scale() == 1.0) return logical;
    // Scaling keeps the rectangles' order and bands, so they form the region as they are.
    std::vector<QRect> rects;
    rects.reserve(size_t(logical.rectCount()));
    for (const QRect& r : logical)
        rects.push_back(toDevice(r));
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

// Settles how pixels are stored. The three 32-bit formats can be read and written as whole QRgb
// words, and the monochrome ones go through palette indices; any other format is converted to
// RGB32 so that the pixel functions need no further cases.
DC::DC(QImage& image) : image_(image) {
    switch (image_.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_Invalid:
            break;
        case QImage::Format_ARGB32_Premultiplied:
            premultiplied_ = true;
            break;
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB: {
            mono_ = true;
            const auto table = image_.colorTable();
            if (table.size() == 2) {
                // A palette may list white first, so the lighter entry's index is taken as white;
                // when both are equally light, index 1 is.
                whiteIndex_ = qGray(table[1]) >= qGray(table[0]) ? 1 : 0;
            } else {
                image_.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            }
            break;
        }
        default:
            image_ = image_.convertToFormat(QImage::Format_RGB32);
            break;
    }
}

// Like the setters below, returns the previous value, so that a caller can put it back afterwards.
Pen DC::SelectObject(const Pen& pen) {
    return std::exchange(state_.pen, pen);
}
Brush DC::SelectObject(const Brush& brush) {
    return std::exchange(state_.brush, brush);
}
Font DC::SelectObject(const Font& font) {
    return std::exchange(state_.font, font);
}
COLORREF DC::SetTextColor(COLORREF color) {
    return std::exchange(state_.textColor, color);
}
COLORREF DC::SetBkColor(COLORREF color) {
    return std::exchange(state_.bkColor, color);
}
int DC::SetBkMode(int mode) {
    return std::exchange(state_.bkMode, mode);
}
int DC::SetROP2(int rop2) {
    return std::exchange(state_.rop2, rop2);
}
int DC::SetPolyFillMode(int mode) {
    return std::exchange(state_.polyFillMode, mode);
}

// Returns the number of saved states, so the first save gives 1, and that number can later be
// passed to RestoreDC.
int DC::SaveDC() {
    saved_.push_back(state_);
    return int(saved_.size());
}

bool DC::RestoreDC(int level) {
    // A negative level counts back from the newest save: with three saved, -1 means the third and
    // -2 the second. Level 0 and levels beyond the stack fail and change nothing.
    const int target = level < 0 ? int(saved_.size()) + level + 1 : level;
    if (target < 1 || target > int(saved_.size())) return false;
    state_ = saved_[size_t(target - 1)];
    // The restored level goes too, together with all saved after it, so one save cannot be
    // restored twice.
    saved_.resize(size_t(target - 1));
    return true;
}

// ---- pixels ----

QRegion DC::paintable(const QRegion& area) const {
    // Works in logical pixels. With no clip set, only the surface limits the area. Painting passes
    // through here before device pixels are touched, because writing them has no check of its own.
    QRegion r = area & QRegion(bounds());
    if (state_.clip) r &= *state_.clip;
    return r;
}

bool DC::inClip(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
    return !state_.clip || state_.clip->contains(QPoint(x, y));
}

// Coordinates are device pixels and must lie inside the image. A monochrome image answers pure
// black or white, whatever its palette holds.
COLORREF DC::devicePixel(int x, int y) const {
    if (mono_) return image_.pixelIndex(x, y) == whiteIndex_ ? RGB(255, 255, 255) : 0;
    QRgb v = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    if (premultiplied_) v = qUnpremultiply(v);
    return fromQRgb(v);
}

void DC::putDevicePixel(int x, int y, COLORREF color) {
    if (mono_) {
        image_.setPixel(x, y, uint(isLight(color) ? whiteIndex_ : 1 - whiteIndex_));
        return;
    }
    // The written value is opaque, so it is the same in premultiplied and plain formats and needs
    // no conversion.
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = toQRgb(color);
}

// Above 100 % a logical pixel covers several device pixels; the top left one speaks for them all.
COLORREF DC::pixel(int x, int y) const {
    const double s = scale();
    return s == 1.0 ? devicePixel(x, y) : devicePixel(deviceEdge(x, s), deviceEdge(y, s));
}

void DC::putPixel(int x, int y, COLORREF color) {
    if (scale() == 1.0) return putDevicePixel(x, y, color);
    // At 1.5 logical pixel (0, 0) fills a block of 2 × 2 device pixels, while (1, 1) fills just
    // one.
    const QRect block = toDevice(QRect(x, y, 1, 1));
    for (int dy = block.top(); dy <= block.bottom(); ++dy)
        for (int dx = block.left(); dx <= block.right(); ++dx)
            putDevicePixel(dx, dy, color);
}

void DC::plot(int x, int y, COLORREF color) {
    if (!inClip(x, y)) return;
    if (scale() == 1.0) {
        putPixel(x, y,
                 state_.rop2 == R2_COPYPEN ? color : mixRop2(state_.rop2, color, pixel(x, y)));
        return;
    }
    // A block's device pixels may differ from one another, so paintArea mixes each with its own
    // old colour instead of using one reading for the whole block.
    paintArea(QRect(x, y, 1, 1), color, state_.rop2);
}

// Ignores the raster mode. The result is read back from the image, so on a monochrome surface it
// is the black or white actually stored, not the colour asked for.
COLORREF DC::SetPixel(int x, int y, COLORREF color) {
    if (!inClip(x, y)) return CLR_INVALID;
    putPixel(x, y, color);
    return pixel(x, y);
}

COLORREF DC::GetPixel(int x, int y) const {
    return inClip(x, y) ? pixel(x, y) : CLR_INVALID;
}

void DC::paintArea(const QRegion& area, COLORREF color, int rop2) {
    // Clipping happens in logical pixels before scaling, so a clip edge falls on the same device
    // edge as a shape ending there.
    const QRegion target = toDevice(paintable(area));
    // Whole rectangles can be filled when the result does not depend on what is there already and
    // a pixel is a 32-bit word.
    const bool fast = !mono_ && rop2 == R2_COPYPEN;
    const QRgb value = toQRgb(color);
    for (const QRect& r : target) {
        if (fast) {
            FillPixels(image_, r, value);
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                putDevicePixel(x, y, mixRop2(rop2, color, devicePixel(x, y)));
    }
}

void DC::paintMask(const QImage& mask, QPoint origin, COLORREF color, int rop2) {
    // The mask holds one pixel per logical pixel here, so it becomes a logical region that
    // paintArea scales. At 100 % logical and device pixels coincide and the mask can be used
    // directly.
    if (scale() != 1.0) {
        const QImage argb = mask.format() == QImage::Format_ARGB32_Premultiplied
                                ? mask
                                : mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        paintArea(regionOfMask(argb, origin, [](QRgb p) { return qAlpha(p) >= 128; }), color, rop2);
        return;
    }
    paintDeviceMask(mask, origin, QRect(origin, mask.size()), color, rop2);
}

// Takes two kinds of coordinates: the mask and its origin are in device pixels, while the area
// that limits the painting is in logical ones.
void DC::paintDeviceMask(const QImage& mask, QPoint origin, const QRegion& area, COLORREF color,
                         int rop2) {
    const QImage argb = mask.format() == QImage::Format_ARGB32_Premultiplied
                            ? mask
                            : mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The cut to the mask's own rectangle keeps the row and column lookups below inside the mask.
    const QRegion target = toDevice(paintable(area)) & QRect(origin, mask.size());
    const QRgb value = toQRgb(color);
    for (const QRect& r : target) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y - origin.y()));
            if (!mono_ && rop2 == R2_COPYPEN) {
                QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qAlpha(line[x - origin.x()]) >= 128) out[x] = value;
                continue;
            }
            for (int x = r.left(); x <= r.right(); ++x) {
                if (qAlpha(line[x - origin.x()]) < 128) continue;
                putDevicePixel(x, y, mixRop2(rop2, color, devicePixel(x, y)));
            }
        }
    }
}

void DC::fillArea(const QRegion& area, const Brush& brush) {
    // Always copies the brush colour, so FillRect and FrameRect are not affected by SetROP2.
    if (!brush.isHollow()) paintArea(area, brush.color, R2_COPYPEN);
}

// ---- lines ----

void DC::strokeThin(std::span<const POINT> points) {
    const Pen& pen = state_.pen;
    const Dasher dasher(pen.style);
    const bool opaqueGaps = state_.bkMode == OPAQUE;
    // This box merely shortens the walk along a line; a clip of another shape is still checked for
    // each pixel in plot.
    const QRect bounds = paintable(this->bounds()).boundingRect();
    int64_t phase = 0;  // the pattern runs on from one segment to the next
    const bool solid = dashRuns(pen.style).empty();
    for (size_t i = 1; i < points.size(); ++i) {
        const POINT a = points[i - 1], b = points[i];
        if (solid && (a.x == b.x || a.y == b.y)) {
            // Along a row or a column a solid pen covers one rectangle, its end left out.
            const int left = a.x == b.x ? a.x : std::min(a.x, b.x) + (b.x < a.x ? 1 : 0);
            // From x = 2 to 6 the rectangle covers 2 to 5; from 6 to 2 it covers 3 to 6.
            const int right = a.x == b.x ? a.x : std::max(a.x, b.x) - (b.x > a.x ? 1 : 0);
            const int top = a.y == b.y ? a.y : std::min(a.y, b.y) + (b.y < a.y ? 1 : 0);
            const int bottom = a.y == b.y ? a.y : std::max(a.y, b.y) - (b.y > a.y ? 1 : 0);
            // A segment with equal ends has no pixels and paints nothing.
            if ((a.x != b.x || a.y != b.y) && left <= right && top <= bottom)
                paintArea(QRegion(QRect(QPoint(left, top), QPoint(right, bottom))), pen.color,
                          state_.rop2);
            continue;
        }
        forEachLinePixel(a.x, a.y, b.x, b.y, bounds, [&](int x, int y, int64_t step) {
            if (dasher.on(phase + step))
                plot(x, y, pen.color);
            else if (opaqueGaps)
                plot(x, y, state_.bkColor);
        });
        // Adds the segment's full step count, including steps off the surface, so the dashes
        // beyond do not depend on what was visible.
        phase += std::max(std::llabs(int64_t(b.x) - a.x), std::llabs(int64_t(b.y) - a.y));
    }
}

// The pen's reach around the points is computed wide: a pen as wide as an int goes reaches
// past what an int holds, and only the part on the surface is kept.
void DC::strokeWide(std::span<const POINT> points, bool closed) {
    const int64_t w = state_.pen.width;
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    QPolygonF path;
    for (const POINT& p : points) {
        left = std::min<int64_t>(left, p.x);
        top = std::min<int64_t>(top, p.y);
        right = std::max<int64_t>(right, p.x);
        bottom = std::max<int64_t>(bottom, p.y);
        path << QPointF(p.x + 0.5, p.y + 0.5);
    }
    const QRect surface = bounds();
    // A margin of the full width is more than the half width a round cap or join needs. The limits
    // are clamped to the surface before they are narrowed to int.
    const QRect box(QPoint(int(std::max<int64_t>(left - w, surface.left())),
                           int(std::max<int64_t>(top - w, surface.top()))),
                    QPoint(int(std::min<int64_t>(right + w, surface.right())),
                           int(std::min<int64_t>(bottom + w, surface.bottom()))));
    if (box.isEmpty()) return;
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-box.left(), -box.top());
        painter.setPen(QPen(Qt::black, qreal(w), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (closed)
            painter.drawPolygon(path);
        else if (path.size() == 1)
            painter.drawPoint(path.first());
        else
            painter.drawPolyline(path);
    }
    // The whole path goes into a single mask, so a pixel where segments cross is mixed with the
    // destination once.
    paintMask(mask, box.topLeft(), state_.pen.color, state_.rop2);
}

// An invisible pen still succeeds when there are enough points. Pens wider than one pixel are
// drawn solid whatever their dash style, since strokeWide does not look at it.
bool DC::Polyline(std::span<const POINT> points) {
    if (points.size() < 2 || state_.pen.style == PS_NULL) return points.size() >= 2;
    if (state_.pen.width > 1)
        strokeWide(points, false);
    else
        strokeThin(points);
    return true;
}

bool DC::MoveToEx(int x, int y, POINT* previous) {
    if (previous) *previous = state_.position;
    state_.position = {x, y};
    return true;
}

bool DC::LineTo(int x, int y) {
    const std::array<POINT, 2> line = {state_.position, POINT{x, y}};
    Polyline(line);
    // The position moves even when the pen draws nothing. A thin line omits this end pixel, and
    // the next LineTo starts by painting it.
    state_.position = {x, y};
    return true;
}

// ---- figures ----

void DC::paintFigure(const QRegion& outer, const QRegion& inner, QPointF centre) {
    // The inside and the ring do not overlap, so each pixel is mixed just once; with an inverting
    // raster mode a second pass would undo the first.
    if (!state_.brush.isHollow()) paintArea(inner, state_.brush.color, state_.rop2);
    const Pen& pen = state_.pen;
    if (pen.style == PS_NULL) return;
    const QRegion ring = outer - inner;
    if (pen.width > 1 || dashRuns(pen.style).empty()) {
        paintArea(ring, pen.color, state_.rop2);
        return;
    }
    // A styled pen on a curved outline: walk the outline's pixels around the figure's centre.
    std::vector<std::pair<double, QPoint>> walk;
    for (const QRect& r : ring)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                walk.emplace_back(std::atan2(y + 0.5 - centre.y(), x + 0.5 - centre.x()),
                                  QPoint(x, y));
    // Sorting by angle puts the pixels in drawing order: y grows downwards, so the walk begins at
    // the left and runs clockwise over the top. The dashes then count pixels, not distance.
    std::sort(walk.begin(), walk.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const Dasher dasher(pen.style);
    int64_t position = 0;
    for (const auto& [angle, p] : walk) {
        if (dasher.on(position++))
            plot(p.x(), p.y(), pen.color);
        else if (state_.bkMode == OPAQUE)
            plot(p.x(), p.y(), state_.bkColor);
    }
}

// Needs at least one corner. The closing segment ends on the first corner without painting it, so
// that corner is not painted again.
void DC::strokeClosed(const std::vector<POINT>& corners) {
    std::vector<POINT> loop = corners;
    loop.push_back(corners.front());
    strokeThin(loop);
}

bool DC::Rectangle(int left, int top, int right, int bottom) {
    const QRect r = normalisedRect(left, top, right, bottom);
    const Pen& pen = state_.pen;
    if (pen.style == PS_NULL) {
        // Without a pen the brush covers one pixel less on the right and at the bottom.
        paintFigure(QRegion(), r.adjusted(0, 0, -1, -1));
        return true;
    }
    if (pen.width <= 1) {
        // The fill stays one pixel inside, leaving the border pixels to the pen alone.
        if (!state_.brush.isHollow())
            paintArea(r.adjusted(1, 1, -1, -1), state_.brush.color, state_.rop2);
        if (r.width() > 0 && r.height() > 0)
            strokeClosed({{r.left(), r.top()},
                          {r.right(), r.top()},
                          {r.right(), r.bottom()},
                          {r.left(), r.bottom()}});
        return true;
    }
    // For columns 0 to 9 and a centred pen 3 wide, the outer box spans -1 to 10 and the inside 2
    // to 7. When the pen is too wide for any inside to remain, it covers the whole outer box.
    const QRect outer = figureBox(r, pen);
    paintFigure(outer, outer.adjusted(pen.width, pen.width, -pen.width, -pen.width));
    return true;
}

bool DC::Ellipse(int left, int top, int right, int bottom) {
    QRect r = normalisedRect(left, top, right, bottom);
    // Without a pen the brush covers one pixel less on the right and at the bottom.
    if (state_.pen.style == PS_NULL) r.adjust(0, 0, -1, -1);
    if (r.isEmpty()) return true;
    const auto [full, outline] =
        rasteriseFigure(r, state_.pen, paintable(bounds()).boundingRect(),
                        [](QPainter& p, const QRectF& path) { p.drawEllipse(path); });
    // Taking the outline away from the full shape leaves the brush's part, so paintFigure gets
    // back exactly the outline as its ring.
    paintFigure(full, full - outline, QRectF(r).center());
    return true;
}

bool DC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    QRect r = normalisedRect(left, top, right, bottom);
    if (state_.pen.style == PS_NULL) r.adjust(0, 0, -1, -1);
    if (r.isEmpty()) return true;
    // The arguments are the full width and height of the corner ellipse, their sign ignored. They
    // are capped at the rectangle and halved: 20 on a rectangle 12 wide gives a radius of 6.
    const double rx = std::min(std::abs(ellipseWidth), r.width()) / 2.0;
    const double ry = std::min(std::abs(ellipseHeight), r.height()) / 2.0;
    const auto [full, outline] = rasteriseFigure(
        r, state_.pen, paintable(bounds()).boundingRect(),
        [rx, ry](QPainter& p, const QRectF& path) { p.drawRoundedRect(path, rx, ry); });
    paintFigure(full, full - outline, QRectF(r).center());
    return true;
}

bool DC::Polygon(std::span<const POINT> points) {
    if (points.size() < 2) return false;
    if (!state_.brush.isHollow()) {
        const QRect surface = paintable(bounds()).boundingRect();
        if (!surface.isEmpty()) {
            QPolygon polygon;
            for (const POINT& p : points)
                polygon << QPoint(p.x, p.y);
            // The mask is sized by the visible surface, not by the polygon, so distant corners do
            // not enlarge it.
            QImage mask(surface.size(), QImage::Format_ARGB32_Premultiplied);
            mask.fill(Qt::transparent);
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.translate(-surface.left(), -surface.top());
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawPolygon(polygon,
                                state_.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
            painter.end();
            paintMask(mask, surface.topLeft(), state_.brush.color, state_.rop2);
        }
    }
    // The outline comes after the fill, so it lies on top where they meet.
    if (state_.pen.style == PS_NULL) return true;
    if (state_.pen.width > 1) {
        strokeWide(points, true);
    } else {
        strokeClosed(std::vector<POINT>(points.begin(), points.end()));
    }
    return true;
}

bool DC::FillRect(const RECT& rect, const Brush& brush) {
    fillArea(QRegion(rect.toQRect()), brush);
    return true;
}

bool DC::FrameRect(const RECT& rect, const Brush& brush) {
    const QRect r = rect.toQRect();
    if (r.isEmpty()) return false;
    // Subtracting the inner rectangle leaves a frame one pixel thick. A rectangle at most 2 pixels
    // wide or high has no inside and is painted whole.
    fillArea(QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1)), brush);
    return true;
}

}  // namespace gdi
