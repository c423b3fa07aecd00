#pragma once
// The eight looks of the grid's caption bar, header cells and totals line (ThemeStyle), each
// in its normal (1), hot (2) and pressed (3) state, the sort arrows and the cell push button.
// Light and Dark are the theme's two custom colours.

#include <cstdint>

#include "gdi/dc.h"
#include "gdi/types.h"

namespace grid {

enum class LookForm { Caption, Header, Totals };

struct LookColors {
    uint32_t Light = 0;  // ThemeCustomColorFrom
    uint32_t Dark = 0;   // ThemeCustomColorTo
};

// The look of `themeStyle` in `state` over the rectangle.
void DrawLook(gdi::DC& dc, const gdi::RECT& rect, int32_t themeStyle, int state, LookForm form,
              const LookColors& colors);

// lgTSCustom3D (vista False) and lgTSVista (True).
void DrawHeaderBack(gdi::DC& dc, const gdi::RECT& r, int state, bool caption, bool vista,
                    const LookColors& colors);
// lgTSWindowsXP (custom False) and lgTSCustom (True).
void DrawHeaderStyle(gdi::DC& dc, const gdi::RECT& r, int state, bool caption, bool custom,
                     const LookColors& colors);
// lgTSOfficeXP.
void DrawHeaderBorder(gdi::DC& dc, const gdi::RECT& r, int state, const LookColors& colors);
// A sort arrow: `rows` lines, each 2 pixels shorter; direction 1 points down, 2 up, 0 none.
void DrawHeaderArrow(gdi::DC& dc, int x, int y, int width, int rows, int direction);
// A push button, themed or in the lgTSOfficeXP header look; the rectangle grows by one
// pixel to the right and downwards.
void DrawThemedButton(gdi::DC& dc, gdi::RECT& rect, int state, const LookColors& colors);

}  // namespace grid
