#pragma once
// Classic frames: DrawFrameControl for push buttons and check boxes, and the dotted focus
// rectangle. Colours come from the system colour table.

#include <cstdint>

#include "gdi/dc.h"

namespace gdi {

enum FrameControlType : uint32_t { DFC_BUTTON = 4 };

enum FrameControlState : uint32_t {
    DFCS_BUTTONCHECK = 0x0000,
    DFCS_BUTTONPUSH = 0x0010,
    DFCS_INACTIVE = 0x0100,
    DFCS_PUSHED = 0x0200,
    DFCS_CHECKED = 0x0400,
    DFCS_HOT = 0x1000,
    DFCS_FLAT = 0x4000,
};

// DFC_BUTTON with DFCS_BUTTONPUSH: a push button face over the whole rectangle, raised with a
// two-pixel bevel (white and dark shadow outside, light and shadow inside); DFCS_FLAT makes
// the bevel one pixel (white and shadow); DFCS_PUSHED sinks it (shadow and dark shadow at the
// top left, white and light at the bottom right; one shadow pixel when flat). DFCS_HOT raises
// a flat face to the full bevel, as when the pointer is over it.
// DFC_BUTTON with DFCS_BUTTONCHECK: a square box (the rectangle's smaller side) centred in the
// rectangle, sunken with a two-pixel bevel or, DFCS_FLAT, framed with one shadow pixel; the
// inside is window-coloured (button face when DFCS_PUSHED or DFCS_INACTIVE) and DFCS_CHECKED
// draws the 7 × 7 check mark in the window-text colour (shadow when inactive).
// Other types and buttons are refused (false).
bool DrawFrameControl(DC& dc, const RECT& rect, uint32_t type, uint32_t state);

// The classic 7 × 7 check mark centred in the box (and cut to it).
void drawCheckMark(DC& dc, const QRect& box, COLORREF color);

// Inverts every other pixel of the rectangle's one-pixel border (those whose x + y is even),
// so drawing it twice removes it. ROP2 and the colours do not apply; the clip does.
bool DrawFocusRect(DC& dc, const RECT& rect);

}  // namespace gdi
