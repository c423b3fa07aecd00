// When the memory let go is given back: once the program has been quiet, a short step at a
// time, and never while the user does something.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <limits>

#include "forms/form.h"
#include "forms/freed_memory.h"
#include "testsupport/events.h"

namespace forms::test {
namespace {

constexpr qint64 kQuietMs = 1500;  // the program's quiet moment
// What the return waits at least after the moment that started the wait: a coarse timer may
// fire up to 5 % early.
constexpr qint64 kLeastWaitMs = kQuietMs * 95 / 100;
constexpr int kWaitMs = 20000;  // long enough for the slowest machine

// Records when the return's first step ran, and how many ran, in place of the return itself.
class ReturnWatch {
  public:
    ReturnWatch() {
        clock_.start();
        setMemoryReturnStepForTest([this] {
            if (ranAtMs_ < 0) ranAtMs_ = clock_.elapsed();
            ++steps_;
            return steps_ < stepsWanted_;
        });
    }
    ~ReturnWatch() { setMemoryReturnStepForTest({}); }
    ReturnWatch(const ReturnWatch&) = delete;
    ReturnWatch& operator=(const ReturnWatch&) = delete;

    qint64 now() const { return clock_.elapsed(); }
    bool waitUntilRan() {
        QElapsedTimer waited;
        waited.start();
        while (ranAtMs_ < 0 && waited.elapsed() < kWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return ranAtMs_ >= 0;
    }
    qint64 ranAtMs() const { return ranAtMs_; }
    int steps() const { return steps_; }
    void forget() { ranAtMs_ = -1; }
    void wantSteps(int steps) { stepsWanted_ = steps; }

  private:
    QElapsedTimer clock_;
    qint64 ranAtMs_ = -1;
    int steps_ = 0;
    int stepsWanted_ = 1;
};

TEST(FreedMemoryReturn, StartsOnceTheProgramIsQuiet) {
    ReturnWatch watch;
    const qint64 asked = watch.now();
    returnFreedMemoryWhenQuiet();
    ASSERT_TRUE(watch.waitUntilRan());
    EXPECT_GE(watch.ranAtMs() - asked, kLeastWaitMs);
}

// A key during a return ends it: no step runs until the program has been quiet again.
TEST(FreedMemoryReturn, AKeyEndsAReturnUnderWay) {
    QWidget target;
    ReturnWatch watch;
    watch.wantSteps(std::numeric_limits<int>::max());
    returnFreedMemoryWhenQuiet();
    ASSERT_TRUE(watch.waitUntilRan());
    testsupport::runEventsFor(20);
    ASSERT_GT(watch.steps(), 1) << "the return does not go on between events";
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &key);
    const qint64 keyed = watch.now();
    const int stepsBeforeTheKey = watch.steps();
    watch.forget();
    testsupport::runEventsFor(kQuietMs / 2);
    EXPECT_EQ(watch.steps(), stepsBeforeTheKey);
    ASSERT_TRUE(watch.waitUntilRan());
    EXPECT_GE(watch.ranAtMs() - keyed, kLeastWaitMs);
    watch.wantSteps(0);  // the return ends before the next test
    testsupport::runEventsFor(20);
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
        testsupport::runEventsFor(kQuietMs / 2);
        step.act();
        const qint64 acted = watch.now();
        ASSERT_TRUE(watch.waitUntilRan()) << step.what;
        EXPECT_GE(watch.ranAtMs() - acted, kLeastWaitMs - kActing) << step.what;
    }
}

}  // namespace
}  // namespace forms::test
