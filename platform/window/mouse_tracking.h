#pragma once
// Mouse-leave tracking: a window asks to be told once when the pointer leaves it. Moving into
// one of its child windows counts as leaving, as the pointer is then over the child.

#include <cstdint>

#include "window/handle.h"

namespace wnd {

constexpr uint32_t TME_HOVER = 0x00000001;
constexpr uint32_t TME_LEAVE = 0x00000002;
constexpr uint32_t TME_CANCEL = 0x80000000;

// The system's hover time (milliseconds) and hover rectangle (pixels around the pointer).
constexpr uint32_t HOVER_DEFAULT = 0xFFFFFFFF;
constexpr uint32_t kSystemHoverTime = 400;
constexpr int kHoverWidth = 4;
constexpr int kHoverHeight = 4;

struct TRACKMOUSEEVENT {
    uint32_t cbSize = 16;
    uint32_t dwFlags = 0;
    HWND hwndTrack = nullptr;
    uint32_t dwHoverTime = 0;
};

// TME_LEAVE: WM_MOUSELEAVE is posted to the window once the pointer leaves it (at once when
// it is not over the window now; not while the window holds the capture). TME_HOVER:
// WM_MOUSEHOVER is posted once the pointer has rested over the window, within the hover
// rectangle, for dwHoverTime (HOVER_DEFAULT: the system's time). With TME_CANCEL the
// requests named are withdrawn. False for no window or for other requests.
bool TrackMouseEvent(const TRACKMOUSEEVENT& request);

}  // namespace wnd
