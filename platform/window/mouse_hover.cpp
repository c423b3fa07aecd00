/*
 * Keeps a list of hover requests, each with a timer on its window and the point where its wait
 * began. An application-wide event filter watches mouse moves: a small one leaves the wait
 * running, a larger one restarts it, and one over another window drops the request. When the timer
 * fires, the request is removed and, if the pointer is still over the window, WM_MOUSEHOVER is
 * posted.
 */
#include "window/mouse_hover.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "window/cursor.h"
#include "window/messages.h"
#include "window/mouse_tracking.h"
#include "window/placement.h"
#include "window/subclass.h"
#include "window/timers.h"

namespace wnd::detail {
namespace {

// A timer id of the window module's own, out of the range controls number their timers in.
constexpr uintptr_t kHoverTimerId = 0x7FFF'4801;

uint64_t mouseKeyState() {
    const Qt::MouseButtons buttons = QApplication::mouseButtons();
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    uint64_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (mods & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

}  // namespace

HoverTracker& HoverTracker::instance() {
    return applicationObject<HoverTracker>();
}

HoverTracker::HoverTracker() {
    QCoreApplication::instance()->installEventFilter(this);
}

HoverTracker::Request* HoverTracker::find(HWND hwnd) {
    // Destroyed windows have turned their QPointer null, so they are swept out here first. The
    // sweep can shift the elements: a Request pointer from an earlier call must not be kept across
    // this one.
    std::erase_if(requests_, [](const Request& r) { return !r.window; });
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [hwnd](const Request& r) { return r.window == hwnd; });
    return it == requests_.end() ? nullptr : &*it;
}

void HoverTracker::track(HWND hwnd, uint32_t hoverTimeMs) {
    Request* r = find(hwnd);
    if (!r) {
        requests_.push_back({hwnd, hoverTimeMs, {}});
        r = &requests_.back();
    }
    // A repeated call reuses the window's request, taking the new time and starting the wait
    // afresh from the present pointer position.
    r->hoverTime = hoverTimeMs;
    startWait(*r, GetCursorPos());
}

void HoverTracker::cancel(HWND hwnd) {
    if (find(hwnd)) KillTimer(hwnd, kHoverTimerId);
    std::erase_if(requests_, [hwnd](const Request& r) { return !r.window || r.window == hwnd; });
}

void HoverTracker::startWait(Request& request, QPoint screenPoint) {
    request.anchor = screenPoint;
    HWND hwnd = request.window;
    SetTimer(hwnd, kHoverTimerId, request.hoverTime,
             [this](HWND w, uint32_t, uintptr_t, uint32_t) { timeUp(w); });
}

void HoverTracker::timeUp(HWND hwnd) {
    KillTimer(hwnd, kHoverTimerId);
    if (!find(hwnd)) return;
    const QPoint screen = GetCursorPos();
    // The pointer over a child window fails this test, as the child is then the window found.
    const bool over = WindowFromPoint(screen) == hwnd;
    cancel(hwnd);  // one notice per request, or none once the pointer has gone
    if (over) {
        const QPoint client = ScreenToClient(hwnd, screen);
        PostMessage(hwnd, WM_MOUSEHOVER, mouseKeyState(), MAKELPARAM(client.x(), client.y()));
    }
}

bool HoverTracker::eventFilter(QObject* watched, QEvent* event) {
    // Qt hands a move to the native window object as well as to the widget; only the widget's
    // delivery is handled.
    if (event->type() != QEvent::MouseMove || requests_.empty() || !watched->isWidgetType())
        return false;
    const QPoint screen = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    const HWND under = WindowFromPoint(screen);
    std::vector<HWND> left;
    // With a hover width of 4, an anchor at x = 100 keeps its wait from 98 to 102; 103 restarts it
    // with 103 as the new anchor.
    for (Request& r : requests_) {
        if (!r.window) continue;
        if (r.window != under)
            left.push_back(r.window);  // off the window: the request ends without a notice
        else if (std::abs(screen.x() - r.anchor.x()) > kHoverWidth / 2 ||
                 std::abs(screen.y() - r.anchor.y()) > kHoverHeight / 2)
            startWait(r, screen);
    }
    // Cancelled only after the loop, because cancel erases from requests_ and would invalidate the
    // loop's iterators.
    for (HWND w : left)
        cancel(w);
    return false;
}

}  // namespace wnd::detail
