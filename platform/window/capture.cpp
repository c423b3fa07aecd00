#include "window/capture.h"

#include <QWidget>

#include "window/cursor.h"
#include "window/watcher.h"

namespace wnd {

HWND SetCapture(HWND hwnd) {
    HWND former = GetCapture();
    if (hwnd && hwnd->isVisible()) hwnd->grabMouse();
    return former;
}

bool ReleaseCapture() {
    if (HWND holder = GetCapture()) holder->releaseMouse();
    detail::Watcher::instance().checkLeaves(GetCursorPos());
    return true;
}

HWND GetCapture() {
    return QWidget::mouseGrabber();
}

}  // namespace wnd
