#pragma once
// Where windows are: their rectangles on the screen and in their parents, moving and sizing
// them, and converting points between client and screen pixels.

#include <QPoint>
#include <QRect>

#include "window/handle.h"

namespace wnd {

// The window's rectangle in screen pixels (a top-level window with its frame).
QRect GetWindowRect(HWND hwnd);
// The client area, at (0, 0), without the window's shown scroll bars.
QRect GetClientRect(HWND hwnd);
// Moves and sizes a window; x and y are in its parent's client pixels (screen pixels for a
// top-level window). False for no window.
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint = true);
QPoint ScreenToClient(HWND hwnd, QPoint screenPoint);
QPoint ClientToScreen(HWND hwnd, QPoint clientPoint);

}  // namespace wnd
