#pragma once
// Owned windows: a top-level window with an owner stays above it whatever raises the owner
// (a click on it, its activation when another window closes) and is minimised with it.

#include "window/handle.h"

namespace wnd {

// Tells the window system that the shown top-level `hwnd` is owned by the top-level window
// of its parent widget. Nothing for a window without one. Showing a window again makes the
// window system forget its owner, so this follows every show.
void KeepAboveOwner(HWND hwnd);

}  // namespace wnd
