/*
 * Small wrappers that build the pen, brush or vertex pair a drawing call needs and issue it on the
 * caller's device context. They keep no state between calls.
 */
#include "grid/paint/primitives.h"

#include <array>

#include "gdi/gradient.h"
#include "gdi/objects.h"
#include "gdi/text.h"
#include "gdi/visual_styles.h"

namespace grid {

void GridDrawLine(gdi::DC& dc, int x1, int y1, int x2, int y2, int32_t colour, int width) {
    // SelectObject hands back the pen it replaces, which is selected again at the end so the
    // caller's context keeps its own.
    const gdi::Pen old =
        dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, width, gdi::COLORREF(colour)));
    dc.MoveToEx(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(old);
}

void DrawRect(gdi::DC& dc, const gdi::RECT& rect, int32_t colour, bool fill) {
    const gdi::Brush brush = gdi::CreateSolidBrush(gdi::COLORREF(colour));
    if (fill)
        dc.FillRect(rect, brush);
    else
        dc.FrameRect(rect, brush);
}

void DrawString(gdi::DC& dc, QStringView text, gdi::RECT& rect, uint32_t format,
                uint32_t extraFlags) {
    gdi::DrawText(dc, text, rect, format | extraFlags | gdi::DT_NOPREFIX);
}

bool DrawThemePart(gdi::DC& dc, QStringView classList, int part, int state, const gdi::RECT& rect) {
    const std::optional<gdi::Theme> theme = gdi::OpenThemeData(classList);
    if (!theme) return false;
    // The rectangle is passed twice: as the area to draw and as the clip that keeps the part
    // inside it.
    return gdi::DrawThemeBackground(*theme, dc, part, state, rect, &rect) == gdi::S_OK;
}

void GradientRect(gdi::DC& dc, const gdi::RECT& rect, int32_t from, int32_t to, bool vertical) {
    const std::array<gdi::TRIVERTEX, 2> v{gdi::vertex(rect.left, rect.top, gdi::COLORREF(from)),
                                          gdi::vertex(rect.right, rect.bottom, gdi::COLORREF(to))};
    // One rectangle spanned by vertices 0 and 1, the corners holding the start and end colours.
    const std::array<gdi::GRADIENT_RECT, 1> r{gdi::GRADIENT_RECT{0, 1}};
    gdi::GradientFill(dc, v, r, vertical ? gdi::GRADIENT_FILL_RECT_V : gdi::GRADIENT_FILL_RECT_H);
}

}  // namespace grid
