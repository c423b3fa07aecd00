#include "window/handle.h"

#include <QApplication>
#include <QWidget>

#include "window/layered.h"

namespace wnd {

bool IsWindow(HWND hwnd) {
    return hwnd && QApplication::allWidgets().contains(hwnd);
}

HWND WindowFromPoint(QPoint screenPoint) {
    return QApplication::widgetAt(screenPoint);
}

HWND GetParent(HWND hwnd) {
    return hwnd ? hwnd->parentWidget() : nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent) {
    if (!hwnd) return nullptr;
    HWND former = hwnd->parentWidget();
    const bool visible = !hwnd->isHidden();
    const QPoint position = hwnd->pos();
    if (newParent) {
        hwnd->setParent(newParent, Qt::Widget);
    } else {
        // A child window keeps its look on the desktop: no frame, and the tool-window style
        // when it has one.
        Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
        if (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) flags |= Qt::Tool;
        hwnd->setParent(nullptr, flags);
    }
    hwnd->move(position);
    if (visible) hwnd->show();
    return former;
}

}  // namespace wnd
