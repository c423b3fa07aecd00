#pragma once
// A window's own scroll bars: a horizontal bar along the bottom and a vertical bar along the
// right edge, each with the system's range, page and position rules, shown as QScrollBars
// over the window (GetClientRect leaves them out). Using a bar sends WM_HSCROLL or WM_VSCROLL
// to the window with the request code in the low word (and the thumb position in the high
// word for SB_THUMBTRACK and SB_THUMBPOSITION); the bar moves only when the window sets its
// position, except that the thumb follows the pointer while it is dragged.

#include <cstdint>

#include "window/handle.h"

namespace wnd {

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_BOTH = 3;

constexpr uint32_t SIF_RANGE = 0x01;
constexpr uint32_t SIF_PAGE = 0x02;
constexpr uint32_t SIF_POS = 0x04;
constexpr uint32_t SIF_DISABLENOSCROLL = 0x08;
constexpr uint32_t SIF_TRACKPOS = 0x10;
constexpr uint32_t SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    uint32_t cbSize = 28;
    uint32_t fMask = 0;
    int32_t nMin = 0;
    int32_t nMax = 0;
    uint32_t nPage = 0;
    int32_t nPos = 0;
    int32_t nTrackPos = 0;
};

// Sets the parts of a bar that fMask names and returns the bar's position afterwards:
// - a range with nMin > nMax, or spanning 2^31 or more, becomes 0..0;
// - the page is at most the range's size, nMax - nMin + 1;
// - the position is kept within nMin .. nMax - max(nPage - 1, 0);
// - when the range or page leaves nothing to scroll the bar is hidden (disabled instead with
//   SIF_DISABLENOSCROLL); when a change of the range leaves something to scroll it is shown.
// 0 for no window or another bar.
int32_t SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw = true);
// Fills the parts that fMask names (SIF_TRACKPOS: the thumb's position while it is dragged,
// the bar's position otherwise). False for no window, another bar or nothing asked.
bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info);
// Shows or hides SB_HORZ, SB_VERT or SB_BOTH.
bool ShowScrollBar(HWND hwnd, int bar, bool show);
bool IsScrollBarShown(HWND hwnd, int bar);

// Flat scroll bars: the same bars, drawn flat. FlatSB_GetScrollInfo, FlatSB_SetScrollInfo
// and FlatSB_ShowScrollBar are the functions above.
constexpr int WSB_PROP_VSTYLE = 0x100;
constexpr int WSB_PROP_HSTYLE = 0x200;
constexpr int FSB_REGULAR_MODE = 0;
constexpr int FSB_ENCARTA_MODE = 1;
constexpr int FSB_FLAT_MODE = 2;

bool InitializeFlatSB(HWND hwnd);
// Back to the regular look; false when the window's bars were not flat.
bool UninitializeFlatSB(HWND hwnd);
// Sets WSB_PROP_HSTYLE or WSB_PROP_VSTYLE to one of the FSB_* modes; false when the window's
// bars are not flat or for another property or mode.
bool FlatSB_SetScrollProp(HWND hwnd, int property, int value, bool redraw = true);
bool FlatSB_GetScrollProp(HWND hwnd, int property, int* value);

}  // namespace wnd
