/*
 * Paints two-colour gradients as one-pixel strips, each a solid area in an interpolated colour.
 * Each rectangle names two vertices by index; their corners may come in either order, and the one
 * with the smaller coordinate along the gradient supplies the starting colour. Strips are cut to
 * what the DC may paint, but their colours are counted from the full rectangle.
 */
#include "gdi/gradient.h"

namespace gdi {

TRIVERTEX vertex(int x, int y, COLORREF color) {
    return TRIVERTEX{x,
                     y,
                     uint16_t(GetRValue(color) << 8),
                     uint16_t(GetGValue(color) << 8),
                     uint16_t(GetBValue(color) << 8),
                     0};
}

bool GradientFill(DC& dc, std::span<const TRIVERTEX> vertices, std::span<const GRADIENT_RECT> rects,
                  uint32_t mode) {
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return false;
    // All indices are checked before anything is painted, so a refused call leaves the surface
    // untouched.
    for (const GRADIENT_RECT& g : rects) {
        if (g.UpperLeft >= vertices.size() || g.LowerRight >= vertices.size()) return false;
    }
    const bool horizontal = mode == GRADIENT_FILL_RECT_H;
    for (const GRADIENT_RECT& g : rects) {
        const TRIVERTEX& a = vertices[g.UpperLeft];
        const TRIVERTEX& b = vertices[g.LowerRight];
        const QRect box =
            RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
                .toQRect();
        // Skipping empty boxes also keeps steps, the divisor below, above zero.
        if (box.isEmpty()) continue;
        // The colour runs from the vertex at the start of the gradient's direction.
        const bool aFirst = horizontal ? a.x <= b.x : a.y <= b.y;
        const TRIVERTEX& from = aFirst ? a : b;
        const TRIVERTEX& to = aFirst ? b : a;
        const int steps = horizontal ? box.width() : box.height();
        auto colourAt = [&](int i) {
            auto channel = [&](uint16_t c0, uint16_t c1) {
                // The 64-bit product cannot overflow on long gradients. From 0 to 0xFF00 over 4
                // steps the results are 0, 63, 127 and 191; 255 would fall on the edge outside.
                return int((int64_t(c0) + (int64_t(c1) - int64_t(c0)) * i / steps) >> 8);
            };
            return RGB(channel(from.Red, to.Red), channel(from.Green, to.Green),
                       channel(from.Blue, to.Blue));
        };
        // Subtracting the box's edge rather than the strip's keeps colours in place when the clip
        // splits or trims the box.
        for (const QRect& r : dc.paintable(box)) {
            if (horizontal) {
                // Every row is the same run of colours: one strip a pixel high, then its rows.
                for (int x = r.left(); x <= r.right(); ++x)
                    dc.paintArea(QRect(x, r.top(), 1, r.height()), colourAt(x - box.left()));
            } else {
                for (int y = r.top(); y <= r.bottom(); ++y)
                    dc.paintArea(QRect(r.left(), y, r.width(), 1), colourAt(y - box.top()));
            }
        }
    }
    return true;
}

}  // namespace gdi
