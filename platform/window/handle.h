#pragma once
// Window handles. A window is one of our widgets; the handle is the widget itself, held as a
// QPointer wherever it may outlive the widget. The desktop is the null handle.

#include <QPoint>

class QWidget;

namespace wnd {

using HWND = QWidget*;

// True while the handle names a live widget of this program.
bool IsWindow(HWND hwnd);

// The window that takes the mouse at a screen point: the innermost visible widget there
// whose region contains the point, or nullptr over no window of ours. A window that input
// passes through (a tool tip) is seen through.
HWND WindowFromPoint(QPoint screenPoint);

// The parent window; nullptr for a top-level window.
HWND GetParent(HWND hwnd);
// Moves the window into another parent, keeping its position numbers (so a child moved to the
// desktop, newParent nullptr, keeps x and y as screen coordinates) and its visibility. On the
// desktop no window manager manages it. Returns the former parent.
HWND SetParent(HWND hwnd, HWND newParent);

}  // namespace wnd
