#pragma once
// The grid's drawing primitives over a device context: lines, rectangles, text with the
// grid's extra format bits, visual-style parts with their fallbacks, push buttons and
// two-colour gradients. Colours are RGB values (0x00BBGGRR) already translated by the
// caller; rectangles leave out their right and bottom edges.

#include <QStringView>
#include <cstdint>

#include "gdi/dc.h"
#include "gdi/types.h"

namespace grid {

void GridDrawLine(gdi::DC& dc, int x1, int y1, int x2, int y2, int32_t colour, int width);
// A filled rectangle, or a 1-pixel frame inside it.
void DrawRect(gdi::DC& dc, const gdi::RECT& rect, int32_t colour, bool fill);
// DrawText with `extraFlags` (the metrics' TextFlags) and DT_NOPREFIX added: an ampersand
// always shows. A DT_CALCRECT format returns the measured rectangle.
void DrawString(gdi::DC& dc, QStringView text, gdi::RECT& rect, uint32_t format,
                uint32_t extraFlags);
// A visual-style part; false when no style is active or the part is not drawn.
bool DrawThemePart(gdi::DC& dc, QStringView classList, int part, int state, const gdi::RECT& rect);
void GradientRect(gdi::DC& dc, const gdi::RECT& rect, int32_t from, int32_t to, bool vertical);

}  // namespace grid
