#pragma once
// Extended window styles and layered windows: a top-level window with the layered style shows
// with the opacity given by SetLayeredWindowAttributes; the tool-window style makes a window
// float as a tool window.

#include <cstdint>

#include "window/handle.h"

namespace wnd {

constexpr int GWL_EXSTYLE = -20;

constexpr int32_t WS_EX_TOOLWINDOW = 0x00000080;
constexpr int32_t WS_EX_LAYERED = 0x00080000;

constexpr uint32_t LWA_COLORKEY = 0x1;
constexpr uint32_t LWA_ALPHA = 0x2;

// The extended style (index GWL_EXSTYLE); 0 for another index or no window.
int32_t GetWindowLong(HWND hwnd, int index);
// Replaces the extended style and returns the former one; 0 and no change for another index
// or no window. Removing WS_EX_LAYERED makes the window opaque and forgets its attributes.
int32_t SetWindowLong(HWND hwnd, int index, int32_t value);

// Sets a layered window's opacity (flags LWA_ALPHA; alpha 0 transparent .. 255 opaque).
// Fails, changing nothing, when the window is not layered or a colour key is asked for.
// Opacity shows on top-level windows.
bool SetLayeredWindowAttributes(HWND hwnd, uint32_t colorKey, uint8_t alpha, uint32_t flags);
// The attributes last set; fails when the window is not layered or has none set.
bool GetLayeredWindowAttributes(HWND hwnd, uint32_t* colorKey, uint8_t* alpha, uint32_t* flags);

}  // namespace wnd
