/*
 * Draws button faces, check boxes and focus rectangles pixel by pixel on a DC. DrawFrameControl
 * picks the button kind and hands over to a helper, which lays nested one-pixel rings from the
 * outside in and then fills the rectangle left inside them. A ticked check box gets its mark last,
 * over that fill. Nothing is kept between calls: the state bits alone choose rings and colours,
 * and the DC's clip limits what is painted.
 */
#include "gdi/frame_control.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace gdi {

namespace {

void fill(DC& dc, int l, int t, int r, int b, COLORREF c) {
    dc.FillRect(RECT{l, t, r, b}, CreateSolidBrush(c));
}

// A one-pixel bevel: the top and left sides in one colour, the bottom and right sides (with
// the corners they share with the others) in the other.
void bevel(DC& dc, QRect r, int topLeft, int bottomRight) {
    // QRect's own right() and bottom() name the last pixel inside, while FillRect wants edges just
    // outside, so both are rebuilt from left plus width and top plus height. For a 10 × 10
    // rectangle at 0,0 the top strip covers columns 0 to 8 and the bottom strip columns 0 to 9,
    // which leaves the shared corners to the bottom-right colour.
    const int l = r.left(), t = r.top(), right = r.left() + r.width(), b = r.top() + r.height();
    fill(dc, l, t, right - 1, t + 1, GetSysColor(topLeft));
    fill(dc, l, t, l + 1, b - 1, GetSysColor(topLeft));
    fill(dc, l, b - 1, right, b, GetSysColor(bottomRight));
    fill(dc, right - 1, t, right, b, GetSysColor(bottomRight));
}

using Ring = std::pair<int, int>;  // system colours of the top-left and bottom-right sides

// Draws nested one-pixel bevels from the outside in; returns what is left inside them.
QRect bevels(DC& dc, QRect r, std::initializer_list<Ring> rings) {
    for (const auto& [topLeft, bottomRight] : rings) {
        bevel(dc, r, topLeft, bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

constexpr Ring kFlatRing = {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
constexpr std::initializer_list<Ring> kSunken = {{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
                                                 {COLOR_3DDKSHADOW, COLOR_3DLIGHT}};

void drawPushButton(DC& dc, const QRect& r, uint32_t state) {
    // A hot flat button counts as not flat, so it takes the two-ring branches, raised or pushed.
    const bool flat = (state & DFCS_FLAT) && !(state & DFCS_HOT);
    QRect face;
    if (state & DFCS_PUSHED)
        face = flat ? bevels(dc, r, {kFlatRing}) : bevels(dc, r, kSunken);
    else if (flat)
        face = bevels(dc, r, {{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}});
    else
        face = bevels(dc, r,
                      {{COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW}, {COLOR_3DLIGHT, COLOR_BTNSHADOW}});
    dc.paintArea(QRegion(face), GetSysColor(COLOR_BTNFACE));
}

void drawCheckBox(DC& dc, const QRect& area, uint32_t state) {
    const int side = std::min(area.width(), area.height());
    // The spare length is halved: in a 20 × 13 area the side is 13 and the box starts (20 - 13) /
    // 2 = 3 pixels from the left.
    const QRect box(area.left() + (area.width() - side) / 2,
                    area.top() + (area.height() - side) / 2, side, side);
    const QRect inside =
        (state & DFCS_FLAT) ? bevels(dc, box, {kFlatRing}) : bevels(dc, box, kSunken);
    const bool greyed = state & (DFCS_PUSHED | DFCS_INACTIVE);
    dc.paintArea(QRegion(inside), GetSysColor(greyed ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state & DFCS_CHECKED)
        drawCheckMark(dc, inside,
                      GetSysColor((state & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
}

}  // namespace

bool DrawFrameControl(DC& dc, const RECT& rect, uint32_t type, uint32_t state) {
    if (type != DFC_BUTTON || rect.isEmpty()) return false;
    const QRect r = rect.toQRect();
    // The low byte holds the button kind and the flags start at 0x0100, so they are masked off
    // before comparing. DFCS_BUTTONCHECK is 0, which means a state with flags alone draws a check
    // box.
    const uint32_t kind = state & 0xFF;
    if (kind == DFCS_BUTTONPUSH) {
        drawPushButton(dc, r, state);
        return true;
    }
    if (kind == DFCS_BUTTONCHECK) {
        drawCheckBox(dc, r, state);
        return true;
    }
    return false;
}

void drawCheckMark(DC& dc, const QRect& box, COLORREF color) {
    // Seven columns, each three pixels tall, going down and then up.
    static constexpr std::array<int, 7> columnTop = {2, 3, 4, 3, 2, 1, 0};
    // A 13-pixel sunken box leaves 9 pixels inside its two rings, so the mark starts (9 - 7) / 2 =
    // 1 pixel in. In a box under 7 pixels the offset can go negative, and the intersection with
    // the box below trims the overhang.
    const int x0 = box.left() + (box.width() - 7) / 2;
    const int y0 = box.top() + (box.height() - 7) / 2;
    for (int c = 0; c < 7; ++c)
        dc.paintArea(QRegion(box) & QRect(x0 + c, y0 + columnTop[size_t(c)], 1, 3), color);
}

bool DrawFocusRect(DC& dc, const RECT& rect) {
    const QRect r = rect.toQRect();
    if (r.isEmpty()) return false;
    // When the rectangle is at most two pixels wide or high the inner part is empty, so the whole
    // rectangle counts as border.
    const QRegion border = QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1));
    for (const QRect& part : dc.paintable(border))
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                // Parity is taken from surface coordinates, not from the rectangle's corner, so
                // redrawing under a different clip hits the same dots and still cancels them.
                if ((x + y) % 2 != 0) continue;
                // The logical pixel is inverted one device pixel at a time, since its device
                // pixels may differ in colour and each must get its own colour back on the second
                // call.
                const QRect block = dc.toDevice(QRect(x, y, 1, 1));
                for (int dy = block.top(); dy <= block.bottom(); ++dy)
                    for (int dx = block.left(); dx <= block.right(); ++dx)
                        dc.putDevicePixel(dx, dy, dc.devicePixel(dx, dy) ^ 0x00FFFFFF);
            }
    return true;
}

}  // namespace gdi
