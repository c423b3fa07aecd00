#pragma once
// The tick count and the time of day, through a clock that tests replace with a manual one.

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <map>

namespace rt {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps at 2^32 like the system tick count.
    virtual uint32_t tickCount() const = 0;
    virtual QDateTime now() const = 0;
};

// A clock that moves only when told to. While it is installed, window timers and other
// time-driven work subscribe to it and run as it advances.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2011, 3, 9), QTime(9, 0)),
                         uint32_t startTick = 1000);
    uint32_t tickCount() const override { return tick_; }
    QDateTime now() const override { return now_; }

    // Moves time on one millisecond at a time, calling every subscriber after each step.
    void advance(uint32_t ms);
    void setNow(const QDateTime& now) { now_ = now; }

    int subscribe(std::function<void()> onStep);
    void unsubscribe(int id);

  private:
    uint32_t tick_;
    QDateTime now_;
    int nextId_ = 1;
    std::map<int, std::function<void()>> subscribers_;
};

// The clock in use: the system's unless another is installed; nullptr restores it.
Clock& clock();
void setClock(Clock* clock);
// The installed manual clock, or nullptr while the system clock runs.
ManualClock* manualClock();

uint32_t GetTickCount();
QDateTime Now();

}  // namespace rt
