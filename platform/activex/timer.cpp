/*
 * Keeps one window timer on the owner in step with two settings: both setters store their value
 * and go through restart(), and the destructor stops a timer still running.
 */
#include "activex/timer.h"

#include <QWidget>

#include "runtime/error.h"
#include "window/timers.h"

namespace ax {
namespace {
// Element timers take ids of their own, away from the ids controls choose for theirs.
uintptr_t nextTimerId() {
    // Shared by every element and raised before use, so the first id is 0x7A000001.
    static uintptr_t next = 0x7A000000;
    return ++next;
}
}  // namespace

TimerControl::TimerControl(QWidget* owner, const QString& name)
    : QObject(owner), owner_(owner), id_(nextTimerId()) {
    setObjectName(name);
}

TimerControl::~TimerControl() {
    if (running_ && owner_) wnd::KillTimer(owner_, id_);
}

void TimerControl::setInterval(int milliseconds) {
    if (milliseconds < 0 || milliseconds > 65535) rt::raise(rt::err::InvalidPropertyValue);
    interval_ = milliseconds;
    restart();
}

void TimerControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

// Setting either property, even to its present value, starts a fresh interval; interval 0 stops
// the ticks but leaves enabled_ as it was.
void TimerControl::restart() {
    if (!owner_) return;
    if (running_) wnd::KillTimer(owner_, id_);
    running_ = enabled_ && interval_ > 0;
    if (running_)
        wnd::SetTimer(owner_, id_, uint32_t(interval_),
                      [this](wnd::HWND, uint32_t, uintptr_t, uint32_t) { emit Timer(); });
}

}  // namespace ax
