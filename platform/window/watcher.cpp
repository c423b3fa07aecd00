/*
 * Filters the events of the whole application and keeps the pointer position, the pressed window
 * and the last window to lose the focus. Mouse, enter and leave events update the position and
 * then run checkLeaves, which posts the leave messages that are due. Blocked and disabled windows
 * lead through mouseOwner to cancelMouseWork. The filter lets every event go on to its receiver.
 */
#include "window/watcher.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "runtime/unhandled_error.h"
#include "window/app_object.h"
#include "window/capture.h"
#include "window/subclass.h"

namespace wnd::detail {

Watcher& Watcher::instance() {
    return applicationObject<Watcher>();
}

// The application object must exist before the first use, since the filter is installed on it
// here.
Watcher::Watcher() {
    QCoreApplication::instance()->installEventFilter(this);
}

void Watcher::trackLeave(HWND hwnd) {
    // A second request for the same window adds no entry, so one leave gives one message.
    if (std::find(leaveTracked_.begin(), leaveTracked_.end(), hwnd) == leaveTracked_.end())
        leaveTracked_.emplace_back(hwnd);
}

void Watcher::cancelLeave(HWND hwnd) {
    std::erase_if(leaveTracked_, [hwnd](const QPointer<QWidget>& w) { return !w || w == hwnd; });
}

void Watcher::checkLeaves(QPoint screenPoint) {
    if (leaveTracked_.empty()) return;
    const HWND under = WindowFromPoint(screenPoint);
    const HWND capture = GetCapture();
    std::vector<HWND> left;
    // An entry is dropped before its message is posted, so the window has to ask again for the
    // next leave. Entries of destroyed windows go without a message.
    std::erase_if(leaveTracked_, [&](const QPointer<QWidget>& w) {
        if (!w) return true;
        if (w == under || w == capture) return false;
        left.push_back(w);
        return true;
    });
    for (HWND w : left)
        PostMessage(w, WM_MOUSELEAVE, 0, 0);
}

HWND Watcher::mouseOwner() const {
    if (HWND capture = GetCapture()) return capture;
    return pressTarget_;
}

void Watcher::cancelMouseWork(HWND owner) {
    // Cleared before the message is sent, so that events arriving while the handlers run no longer
    // find this window through its press.
    pressTarget_ = nullptr;
    // Sent from the event filter: the window's handlers run here.
    rt::callFromQt([owner] { SendMessage(owner, WM_CANCELMODE, 0, 0); });
}

bool Watcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (watched->isWidgetType()) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                lastPointer_ = mouse->globalPosition().toPoint();
                // A press reaches the widget under the pointer first, then its parents.
                const bool press = event->type() == QEvent::MouseButtonPress ||
                                   event->type() == QEvent::MouseButtonDblClick;
                // A second button pressed while the first is held does not change the target
                // either.
                if (press && !pressTarget_) pressTarget_ = static_cast<QWidget*>(watched);
                // With two buttons down, the first release keeps the target; it is given up when
                // none is left.
                if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
                    pressTarget_ = nullptr;
                checkLeaves(*lastPointer_);
            }
            break;
        case QEvent::WindowBlocked: {
            // Sent to each window that a modal window, just shown, blocks.
            const HWND owner = mouseOwner();
            if (!owner) break;
            // The event may arrive at the widget or at its native QWindow, so the owner's
            // top-level window is compared in the form that matches the receiver.
            const bool blocked = watched->isWidgetType()
                                     ? owner->window() == watched
                                     : owner->window()->windowHandle() == watched;
            if (blocked) cancelMouseWork(owner);
            break;
        }
        case QEvent::EnabledChange: {
            const HWND owner = mouseOwner();
            // The same event also reports a window being enabled again, which must not cancel
            // anything.
            if (owner && owner == watched && !owner->isEnabled()) cancelMouseWork(owner);
            break;
        }
        case QEvent::Enter:
            if (watched->isWidgetType()) {
                lastPointer_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
                checkLeaves(*lastPointer_);
            }
            break;
        case QEvent::Leave:
            if (watched->isWidgetType()) {
                // Off a top-level window the pointer may be anywhere: ask the system from now on.
                if (static_cast<QWidget*>(watched)->isWindow()) lastPointer_.reset();
                // Leaving a child widget keeps the stored position; after leaving a top-level
                // window it is empty and the cursor's real position is used.
                checkLeaves(lastPointer_.value_or(QCursor::pos()));
            }
            break;
        case QEvent::FocusOut:
            if (watched->isWidgetType()) lastFocusLost_ = static_cast<QWidget*>(watched);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace wnd::detail
