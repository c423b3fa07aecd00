// When the memory let go is given back: once the program has been quiet, and never on the
// window thread.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <atomic>

#include "forms/form.h"
#include "forms/freed_memory.h"

namespace forms::test {
namespace {

constexpr qint64 kQuietMs = 1500;  // the program's quiet moment
// What the return waits at least after the moment that started the wait: a coarse timer may
// fire up to 5 % early.
constexpr qint64 kLeastWaitMs = kQuietMs * 95 / 100;
constexpr int kWaitMs = 20000;  // long enough for the slowest machine

// Records where and when the return ran, in place of the return itself.
class ReturnWatch {
  public:
    ReturnWatch() {
        clock_.start();
        setMemoryReturnForTest([this] {
            onWindowThread_ = QThread::currentThread() == qApp->thread();
            ranAtMs_ = clock_.elapsed();
        });
    }
    ~ReturnWatch() {
        waitUntilRan();  // a return still on its way would record into a gone watch
        setMemoryReturnForTest({});
    }
    ReturnWatch(const ReturnWatch&) = delete;
    ReturnWatch& operator=(const ReturnWatch&) = delete;

    qint64 now() const { return clock_.elapsed(); }
    bool waitUntilRan() {
        QElapsedTimer waited;
        waited.start();
        while (ranAtMs_ < 0 && waited.elapsed() < kWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return ranAtMs_ >= 0;
    }
    qint64 ranAtMs() const { return ranAtMs_; }
    bool onWindowThread() const { return onWindowThread_; }

  private:
    QElapsedTimer clock_;
    std::atomic<qint64> ranAtMs_ = -1;
    std::atomic<bool> onWindowThread_ = true;
};

// Runs the window thread's events for a while.
void runEventsFor(qint64 ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(FreedMemoryReturn, RunsOffTheWindowThreadOnceTheProgramIsQuiet) {
    ReturnWatch watch;
    const qint64 asked = watch.now();
    returnFreedMemoryWhenQuiet();
    ASSERT_TRUE(watch.waitUntilRan());
    EXPECT_FALSE(watch.onWindowThread());
    EXPECT_GE(watch.ranAtMs() - asked, kLeastWaitMs);
}

// A window whose load takes longer than the quiet moment.
class SlowLoad final : public Form {
  public:
    SlowLoad() : Form(QStringLiteral("frmSlowLoad")) {}

  protected:
    void Form_Load() override { QThread::msleep(kQuietMs + 200); }
};

// A key, a click, a window made or loaded while the return waits: the program is not quiet,
// and the return waits a whole quiet moment after it.
TEST(FreedMemoryReturn, WaitsAQuietMomentAfterTheLastInputOrWindow) {
    QWidget target;
    SlowLoad slow;
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"a key",
         [&] {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
             QCoreApplication::sendEvent(&target, &key);
         }},
        {"a click",
         [&] {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&target, &press);
         }},
        {"a window made", [] { Form made(QStringLiteral("frmMade")); }},
        {"a window loaded", [&] { slow.Load(); }},
    };
    constexpr qint64 kActing = 50;  // between the input's effect and the step's return
    for (const Step& step : steps) {
        ReturnWatch watch;
        returnFreedMemoryWhenQuiet();
        runEventsFor(kQuietMs / 2);
        step.act();
        const qint64 acted = watch.now();
        ASSERT_TRUE(watch.waitUntilRan()) << step.what;
        EXPECT_GE(watch.ranAtMs() - acted, kLeastWaitMs - kActing) << step.what;
    }
}

}  // namespace
}  // namespace forms::test
