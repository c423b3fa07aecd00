#include "window/watcher.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "window/app_object.h"
#include "window/capture.h"
#include "window/subclass.h"

namespace wnd::detail {

Watcher& Watcher::instance() {
    return applicationObject<Watcher>();
}

Watcher::Watcher() {
    QCoreApplication::instance()->installEventFilter(this);
}

void Watcher::trackLeave(HWND hwnd) {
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
    std::erase_if(leaveTracked_, [&](const QPointer<QWidget>& w) {
        if (!w) return true;
        if (w == under || w == capture) return false;
        left.push_back(w);
        return true;
    });
    for (HWND w : left)
        PostMessage(w, WM_MOUSELEAVE, 0, 0);
}

bool Watcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (watched->isWidgetType()) {
                lastPointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                checkLeaves(*lastPointer_);
            }
            break;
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
