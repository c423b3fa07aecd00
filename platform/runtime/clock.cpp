#include "runtime/clock.h"

#include <QElapsedTimer>
#include <vector>

namespace rt {
namespace {

class SystemClock final : public Clock {
  public:
    // Milliseconds of the monotonic clock (since boot on Linux), as the system tick count.
    uint32_t tickCount() const override {
        QElapsedTimer t;
        t.start();
        return static_cast<uint32_t>(t.msecsSinceReference());
    }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

Clock* installed = nullptr;

}  // namespace

ManualClock::ManualClock(QDateTime start, uint32_t startTick)
    : tick_(startTick), now_(std::move(start)) {}

void ManualClock::advance(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
        ++tick_;
        now_ = now_.addMSecs(1);
        // A subscriber may subscribe or unsubscribe while it runs: call a snapshot of those
        // still subscribed.
        std::vector<int> ids;
        for (const auto& [id, fn] : subscribers_)
            ids.push_back(id);
        for (int id : ids) {
            auto it = subscribers_.find(id);
            if (it != subscribers_.end()) {
                auto fn = it->second;
                fn();
            }
        }
    }
}

int ManualClock::subscribe(std::function<void()> onStep) {
    subscribers_.emplace(nextId_, std::move(onStep));
    return nextId_++;
}

void ManualClock::unsubscribe(int id) {
    subscribers_.erase(id);
}

Clock& clock() {
    static SystemClock system;
    return installed ? *installed : system;
}

void setClock(Clock* c) {
    installed = c;
}

ManualClock* manualClock() {
    return dynamic_cast<ManualClock*>(installed);
}

uint32_t GetTickCount() {
    return clock().tickCount();
}

QDateTime Now() {
    return clock().now();
}

}  // namespace rt
