#include "forms/freed_memory.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <atomic>

#include "runtime/unhandled_error.h"

namespace forms {
namespace {

// Longer than the pause between closing one window and opening the next.
constexpr int kQuietMs = 1500;
// The highest threshold the C library would come to on its own for a block of its own mapping,
// and a heap top kept free up to the size of a large site's due list.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
constexpr int kKeptTop = 256 * 1024 * 1024;

std::function<void()>& returnWork() {
    static std::function<void()> work;
    return work;
}

// One return at a time, on the application's pool of threads, which is waited for as the
// application ends.
void returnOffTheWindowThread() {
    static std::atomic<bool> returning = false;
    if (returning.exchange(true)) return;
    std::function<void()> work =
        returnWork() ? returnWork() : std::function<void()>([] { malloc_trim(0); });
    QThreadPool::globalInstance()->start([work = std::move(work)] {
        work();
        returning = false;
    });
}

// The user's input while a return waits: the program is not quiet.
class InputWatch final : public QObject {
  public:
    explicit InputWatch(QTimer* timer) : QObject(timer), timer_(timer) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::Wheel:
                if (timer_->isActive()) timer_->start();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QTimer* timer_;
};

QTimer* returnTimer() {
    static QTimer* timer = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kQuietMs);
        QObject::connect(timer, &QTimer::timeout, app,
                         rt::handlerForQt([] { returnOffTheWindowThread(); }));
        QObject::connect(app, &QObject::destroyed, rt::handlerForQt([] { timer = nullptr; }));
        app->installEventFilter(new InputWatch(timer));
    }
    return timer;
}

}  // namespace

void keepFreedMemoryUntilQuiet() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
}

void returnFreedMemoryWhenQuiet() {
    if (QTimer* timer = returnTimer()) timer->start();
}

void postponeReturningMemory() {
    QTimer* timer = returnTimer();
    if (timer && timer->isActive()) timer->start();
}

void setMemoryReturnForTest(std::function<void()> work) {
    returnWork() = std::move(work);
}

}  // namespace forms
