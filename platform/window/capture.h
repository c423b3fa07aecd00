#pragma once
// Mouse capture: while a window holds it, every mouse message goes to that window, wherever
// the pointer is, with coordinates in that window's client pixels.

#include "window/handle.h"

namespace wnd {

// Gives the capture to a shown window and returns the window that held it before.
HWND SetCapture(HWND hwnd);
// Ends the capture; a window tracking mouse leave that the pointer has left learns of it now.
bool ReleaseCapture();
// The window holding the capture, or nullptr.
HWND GetCapture();

}  // namespace wnd
