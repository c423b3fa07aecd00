#include "window/placement.h"

#include <QWidget>

#include "window/metrics.h"
#include "window/scrollbar.h"

namespace wnd {

QRect GetWindowRect(HWND hwnd) {
    if (!hwnd) return {};
    if (hwnd->isWindow()) return hwnd->frameGeometry();
    return QRect(hwnd->mapToGlobal(QPoint(0, 0)), hwnd->size());
}

QRect GetClientRect(HWND hwnd) {
    if (!hwnd) return {};
    const int cx = IsScrollBarShown(hwnd, SB_VERT) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int cy = IsScrollBarShown(hwnd, SB_HORZ) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    return QRect(0, 0, std::max(0, hwnd->width() - cx), std::max(0, hwnd->height() - cy));
}

bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint) {
    if (!hwnd) return false;
    hwnd->setGeometry(x, y, std::max(0, width), std::max(0, height));
    if (repaint) hwnd->update();
    return true;
}

QPoint ScreenToClient(HWND hwnd, QPoint screenPoint) {
    return hwnd ? hwnd->mapFromGlobal(screenPoint) : screenPoint;
}

QPoint ClientToScreen(HWND hwnd, QPoint clientPoint) {
    return hwnd ? hwnd->mapToGlobal(clientPoint) : clientPoint;
}

}  // namespace wnd
