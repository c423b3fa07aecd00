/*
 * Maps the capture onto Qt's mouse grab, so the holder is whichever widget Qt reports as grabber,
 * and adds the WM_CAPTURECHANGED notices.
 */
#include "window/capture.h"

#include <QWidget>

#include "window/cursor.h"
#include "window/subclass.h"
#include "window/translate.h"
#include "window/watcher.h"

namespace wnd {

HWND SetCapture(HWND hwnd) {
    const HWND former = GetCapture();
    if (!hwnd || !hwnd->isVisible()) return former;
    detail::Watcher::instance();  // cancels the capture when a modal window blocks the holder
    hwnd->grabMouse();
    // Sent after the grab has moved, so a handler that calls GetCapture finds the new holder; a
    // window taking the capture again is not notified.
    if (former && former != hwnd)
        SendMessage(former, WM_CAPTURECHANGED, 0, static_cast<int64_t>(handleParam(hwnd)));
    return former;
}

bool ReleaseCapture() {
    if (HWND holder = GetCapture()) {
        holder->releaseMouse();
        SendMessage(holder, WM_CAPTURECHANGED, 0, 0);
    }
    detail::Watcher::instance().checkLeaves(GetCursorPos());
    return true;
}

HWND GetCapture() {
    return QWidget::mouseGrabber();
}

}  // namespace wnd
