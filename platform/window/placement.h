#pragma once
// Where windows are: their rectangles on the screen and in their parents, moving and sizing
// them, and converting points between client and screen pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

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
// Moves a top-level window about to open onto the work area of the screen it is placed on:
// all of it where it fits, else its title bar's end (top and left) on the screen, so that
// the user can reach its title bar and move it.
void FitOnScreen(HWND hwnd);
// Notes the frame the window manager drew around a shown window, for the windows that open
// after it has gone.
void RememberFrame(HWND hwnd);
// The largest client size with which a top-level window, framed, fits the work area of the
// screen it is placed on; empty for no window.
QSize ClientRoomOnScreen(HWND hwnd);

}  // namespace wnd
