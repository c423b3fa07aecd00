#pragma once
// Mouse capture: while a window holds it, every mouse message goes to that window, wherever
// the pointer is, with coordinates in that window's client pixels.
//
// The window losing the capture is sent WM_CAPTURECHANGED (lParam: the window gaining it, 0 for
// none). The mouse work under way (an explicit capture, or the press a window is receiving
// until its release) is cancelled when a modal window blocks its window or the window is
// disabled: the window is sent WM_CANCELMODE, whose default handling ends the capture and tells
// the widget with a QEvent::UngrabMouse that the press it had will not be released to it.

#include "window/handle.h"

namespace wnd {

// Gives the capture to a shown window and returns the window that held it before.
HWND SetCapture(HWND hwnd);
// Ends the capture; a window tracking mouse leave that the pointer has left learns of it now.
bool ReleaseCapture();
// The window holding the capture, or nullptr.
HWND GetCapture();

}  // namespace wnd
