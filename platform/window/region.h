#pragma once
// Window regions: the part of a window that exists on the screen. Outside its region a window
// neither paints nor takes the mouse; the pointer there goes to the window underneath.

#include <QRegion>
#include <optional>

#include "window/handle.h"

namespace wnd {

// Gives the window a region in its own pixels (nullopt: the whole window again; an empty
// region: nothing of it). Returns false for no window.
bool SetWindowRgn(HWND hwnd, const std::optional<QRegion>& region, bool redraw = true);
// The window's region; nullopt when it has none.
std::optional<QRegion> GetWindowRgn(HWND hwnd);

}  // namespace wnd
