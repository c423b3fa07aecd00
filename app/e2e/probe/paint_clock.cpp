#include "probe/paint_clock.h"

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace probe {
namespace {

// The widget a window of the platform shows, if it shows one.
QWidget* widgetOf(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

}  // namespace

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

PaintClock::PaintClock(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

QString PaintClock::keyOf(const QWidget* window) {
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// A window draws its widgets into its back buffer and copies that to the screen while it
// handles an update request or an expose: that event is handled here, so the time noted is
// when the copy ended. A widget painted on its own (a repaint) notes when its paint began.
bool PaintClock::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && watched->isWidgetType()) {
        drawn_ = true;
        last_[keyOf(static_cast<QWidget*>(watched)->window())] = monotonicNs();
        return false;
    }
    if (type == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        shown_.insert(keyOf(static_cast<QWidget*>(watched)));
        return false;
    }
    if (type == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !event->spontaneous()) {
        hidden_[keyOf(static_cast<QWidget*>(watched))] = monotonicNs();
        return false;
    }
    if (type != QEvent::UpdateRequest && type != QEvent::Expose) return false;
    if (event == dispatching_) return false;  // on its way, through the window's own filters
    const QWidget* window = nullptr;
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        window = static_cast<QWidget*>(watched);
    else if (watched->isWindowType())
        window = widgetOf(static_cast<QWindow*>(watched));
    if (!window) return false;
    const QString key = keyOf(window);
    const bool drawnBefore = std::exchange(drawn_, false);
    // Dispatched whole, the program's own filters of the window included (what waits for the
    // window's expose), not handed to the window alone.
    QEvent* const outer = std::exchange(dispatching_, event);
    QCoreApplication::instance()->notify(watched, event);
    dispatching_ = outer;
    if (drawn_) {
        last_[key] = monotonicNs();
        if (shown_.remove(key)) first_[key] = last_[key];
    }
    drawn_ = drawnBefore || drawn_;
    return true;
}

}  // namespace probe
