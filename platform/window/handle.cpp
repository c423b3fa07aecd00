#include "window/handle.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "window/layered.h"

namespace wnd {

bool IsWindow(HWND hwnd) {
    return hwnd && QApplication::allWidgets().contains(hwnd);
}

namespace {

// Input passes through the window to what lies under it (a tool tip over the cell it shows).
bool passesInput(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowTransparentForInput) ||
           window->testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool showsAt(const QWidget* window, QPoint screenPoint) {
    return window->isVisible() && window->frameGeometry().contains(screenPoint);
}

}  // namespace

// Over a window that input passes through, the pointer is over what lies under it. Not every
// window system tells what that is (the offscreen one names the window itself), so the
// program's own windows there are asked: the active one first.
HWND WindowFromPoint(QPoint screenPoint) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool overPassThrough = std::any_of(windows.begin(), windows.end(), [&](QWidget* w) {
        return passesInput(w) && showsAt(w, screenPoint);
    });
    if (!overPassThrough) return QApplication::widgetAt(screenPoint);
    QWidget* under = nullptr;
    for (QWidget* w : windows)
        if (!passesInput(w) && showsAt(w, screenPoint) && (!under || w->isActiveWindow()))
            under = w;
    if (!under) return nullptr;
    QWidget* child = under->childAt(under->mapFromGlobal(screenPoint));
    return child ? child : under;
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
        // when it has one. Nor does a window manager take it over: the desktop's children
        // are neither framed nor activated (input that passes through the window would
        // otherwise land on the manager's frame around it).
        Qt::WindowFlags flags =
            Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;
        if (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) flags |= Qt::Tool;
        hwnd->setParent(nullptr, flags);
    }
    hwnd->move(position);
    if (visible) hwnd->show();
    return former;
}

}  // namespace wnd
