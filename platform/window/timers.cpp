#include "window/timers.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "runtime/clock.h"
#include "runtime/unhandled_error.h"
#include "window/messages.h"
#include "window/per_window.h"
#include "window/subclass.h"

namespace wnd {
namespace {

// One running timer, driven by a QTimer or by the manual clock it subscribed to.
struct WindowTimer {
    uint64_t serial = 0;  // tells a restarted timer from the one it replaced
    uint32_t interval = 0;
    TimerProc proc;
    std::unique_ptr<QTimer> qtimer;
    rt::ManualClock* clock = nullptr;
    int subscription = 0;
    uint32_t dueTick = 0;

    WindowTimer() = default;
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;
    ~WindowTimer() {
        // The clock may have been replaced since; only the installed one is still alive.
        if (clock && rt::manualClock() == clock) clock->unsubscribe(subscription);
        // A timer killed from its own timeout goes once the signal is over.
        if (qtimer) {
            qtimer->stop();
            qtimer.release()->deleteLater();
        }
    }
};

using WindowTimers = std::map<uintptr_t, std::unique_ptr<WindowTimer>>;

PerWindow<WindowTimers>& timers() {
    static PerWindow<WindowTimers> registry;
    return registry;
}

WindowTimer* findTimer(HWND hwnd, uintptr_t id, uint64_t serial) {
    WindowTimers* all = timers().find(hwnd);
    if (!all) return nullptr;
    auto it = all->find(id);
    return it != all->end() && it->second->serial == serial ? it->second.get() : nullptr;
}

void fire(const QPointer<QWidget>& hwnd, uintptr_t id, uint64_t serial) {
    WindowTimer* timer = hwnd ? findTimer(hwnd, id, serial) : nullptr;
    if (!timer) return;
    // The procedure may kill or restart this timer or destroy the window: call a copy.
    const TimerProc proc = timer->proc;
    const uint32_t now = rt::GetTickCount();
    rt::callFromQt([&] {
        if (proc)
            proc(hwnd, WM_TIMER, id, now);
        else
            SendMessage(hwnd, WM_TIMER, id, 0);
    });
}

}  // namespace

uintptr_t SetTimer(HWND hwnd, uintptr_t id, uint32_t elapseMs, TimerProc proc) {
    static uint64_t nextSerial = 1;
    if (!hwnd || id == 0) return 0;
    auto timer = std::make_unique<WindowTimer>();
    timer->serial = nextSerial++;
    timer->interval = std::clamp(elapseMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    timer->proc = std::move(proc);
    QPointer<QWidget> window(hwnd);  // not const, so that the handlers holding it can be moved
    const uint64_t serial = timer->serial;
    if (rt::ManualClock* clock = rt::manualClock()) {
        timer->clock = clock;
        timer->dueTick = clock->tickCount() + timer->interval;
        timer->subscription = clock->subscribe([window, id, serial] {
            WindowTimer* t = window ? findTimer(window, id, serial) : nullptr;
            if (!t || static_cast<int32_t>(rt::GetTickCount() - t->dueTick) < 0) return;
            t->dueTick += t->interval;
            fire(window, id, serial);
        });
    } else {
        timer->qtimer = std::make_unique<QTimer>();
        // A window's timer never fires before its interval; Qt's default coarse timers may
        // fire up to 5 % early (or late), so a one-second timer came as soon as 950 ms.
        timer->qtimer->setTimerType(Qt::PreciseTimer);
        timer->qtimer->setInterval(static_cast<int>(timer->interval));
        QObject::connect(timer->qtimer.get(), &QTimer::timeout,
                         rt::handlerForQt([window, id, serial] { fire(window, id, serial); }));
        timer->qtimer->start();
    }
    timers().at(hwnd)[id] = std::move(timer);
    return id;
}

bool KillTimer(HWND hwnd, uintptr_t id) {
    WindowTimers* all = hwnd ? timers().find(hwnd) : nullptr;
    return all && all->erase(id) > 0;
}

}  // namespace wnd
