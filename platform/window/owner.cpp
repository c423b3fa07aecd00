#include "window/owner.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace wnd {

// Qt's X11 layer names a window's transient parent (WM_TRANSIENT_FOR) only for dialog-type
// windows and clears it on every show of any other; an ordinary window shown with an owner
// then stacks freely, and the window manager raises the owner over it.
void KeepAboveOwner(HWND hwnd) {
    // Other platforms (the off-screen one included, which answers as X11 without a
    // connection) keep no such relation.
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !hwnd || !hwnd->isWindow() || !hwnd->parentWidget()) return;
    const QWidget* owner = hwnd->parentWidget()->window();
    const auto window = xcb_window_t(hwnd->internalWinId());
    const auto ownerWindow = xcb_window_t(owner->internalWinId());
    if (!window || !ownerWindow) return;
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
    xcb_flush(x11->connection());
}

}  // namespace wnd
