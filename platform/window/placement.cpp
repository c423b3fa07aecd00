#include "window/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "window/metrics.h"
#include "window/scrollbar.h"

namespace wnd {
namespace {

QMargins frameMargins(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame the window manager will draw around the window: the one it has once it was
// shown, else the one another framed window of the program has or had last (the window
// manager frames its windows alike).
// The frame of the framed window seen last.
QMargins lastSeen;

QMargins expectedFrame(const QWidget* window) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    const QMargins own = frameMargins(window);
    if (!own.isNull()) return lastSeen = own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() != Qt::Window) continue;
        const QMargins frame = frameMargins(other);
        if (!frame.isNull()) return lastSeen = frame;
    }
    return lastSeen;
}

// The start of a span of `length` within [low, high]; `low` when it does not fit.
int fitSpan(int start, int length, int low, int high) {
    return length > high - low + 1 ? low : std::clamp(start, low, high + 1 - length);
}

// The work area of the screen the window (framed as `frame`) is placed on; empty for none.
QRect workAreaOf(const QWidget* window, QMargins frame) {
    // A top-level window's position is its frame's.
    const QRect outer(window->pos(), window->size().grownBy(frame));
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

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

void RememberFrame(HWND hwnd) {
    if (hwnd && hwnd->isWindow() && !hwnd->windowFlags().testFlag(Qt::FramelessWindowHint))
        expectedFrame(hwnd);
}

QSize ClientRoomOnScreen(HWND hwnd) {
    if (!hwnd || !hwnd->isWindow()) return {};
    const QMargins frame = expectedFrame(hwnd);
    return workAreaOf(hwnd, frame).size().shrunkBy(frame);
}

void FitOnScreen(HWND hwnd) {
    if (!hwnd || !hwnd->isWindow()) return;
    const QMargins frame = expectedFrame(hwnd);
    const QRect area = workAreaOf(hwnd, frame);
    if (area.isEmpty()) return;
    const QRect outer(hwnd->pos(), hwnd->size().grownBy(frame));
    const QPoint fitted(fitSpan(outer.left(), outer.width(), area.left(), area.right()),
                        fitSpan(outer.top(), outer.height(), area.top(), area.bottom()));
    if (fitted != outer.topLeft()) hwnd->move(fitted);
}

QPoint ScreenToClient(HWND hwnd, QPoint screenPoint) {
    return hwnd ? hwnd->mapFromGlobal(screenPoint) : screenPoint;
}

QPoint ClientToScreen(HWND hwnd, QPoint clientPoint) {
    return hwnd ? hwnd->mapToGlobal(clientPoint) : clientPoint;
}

}  // namespace wnd
