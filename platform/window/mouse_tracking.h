#pragma once
// Mouse-leave tracking: a window asks to be told once when the pointer leaves it. Moving into
// one of its child windows counts as leaving, as the pointer is then over the child.

#include <cstdint>

#include "window/handle.h"

namespace wnd {

constexpr uint32_t TME_LEAVE = 0x00000002;
constexpr uint32_t TME_CANCEL = 0x80000000;

struct TRACKMOUSEEVENT {
    uint32_t cbSize = 16;
    uint32_t dwFlags = 0;
    HWND hwndTrack = nullptr;
    uint32_t dwHoverTime = 0;
};

// TME_LEAVE: WM_MOUSELEAVE is posted to the window once the pointer leaves it (at once when
// it is not over the window now; not while the window holds the capture). With TME_CANCEL the
// request is withdrawn. False for no window or for other requests.
bool TrackMouseEvent(const TRACKMOUSEEVENT& request);

}  // namespace wnd
