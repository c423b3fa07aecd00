/*
 * Checks window timers. The fixture steps a clock by hand, so its tests can name the exact ticks
 * at which a timer procedure runs, while the last test waits out real intervals in an event loop.
 * A timer repeats until it is killed or its window is destroyed, and setting an id again replaces
 * the timer that had it.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/timers.h"

using namespace wnd;

namespace {

struct WindowTimers : ::testing::Test {
    testsupport::SteppedClock time;  // before the window: its timers need the clock
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{0, 0, 50, 50});
    std::vector<uint32_t> ticks;  // tick counts at which the procedure ran

    // The procedure accepts only id 237 on the fixture's window, so tests that use it must set
    // their timer with that id.
    TimerProc recorder() {
        return [this](HWND hwnd, uint32_t msg, uintptr_t id, uint32_t now) {
            EXPECT_EQ(hwnd, window);
            EXPECT_EQ(msg, WM_TIMER);
            EXPECT_EQ(id, 237u);
            ticks.push_back(now);
        };
    }
    // Read when the fixture is built, before any step of the clock; expected ticks are given
    // relative to it.
    uint32_t start = time.clock().tickCount();
};

}  // namespace

TEST_F(WindowTimers, FireEveryIntervalAsTheClockAdvances) {
    EXPECT_EQ(SetTimer(window, 237, 50, recorder()), 237u);
    time.advance(49);
    EXPECT_TRUE(ticks.empty());
    time.advance(101);
    // A single step of 101 ms passes two further due times, and each call gets the tick at which
    // it was due rather than the end of the step.
    EXPECT_EQ(ticks, (std::vector<uint32_t>{start + 50, start + 100, start + 150}));
}

TEST_F(WindowTimers, SettingTheSameIdRestartsAndShortIntervalsAreRaisedToTheMinimum) {
    SetTimer(window, 237, 50, recorder());
    time.advance(30);
    SetTimer(window, 237, 1, recorder());  // 1 ms becomes USER_TIMER_MINIMUM
    time.advance(25);
    // Restarted at 30 with 10 ms, it is due at 40 and 50, and the clock stops at 55. Had the first
    // timer lived on, it would have added a second tick at 50.
    EXPECT_EQ(ticks, (std::vector<uint32_t>{start + 40, start + 50}));
}

TEST_F(WindowTimers, KilledFromItsOwnProcedureAndGoneWithItsWindow) {
    SetTimer(window, 237, 50, [&](HWND hwnd, uint32_t, uintptr_t id, uint32_t now) {
        ticks.push_back(now);
        EXPECT_TRUE(KillTimer(hwnd, id));
    });
    time.advance(200);
    // 200 ms would hold four ticks; killing the timer inside the first leaves one.
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(KillTimer(window, 237));

    QPointer<QWidget> doomed = host.add<QWidget>(QRect{0, 0, 10, 10});
    int fired = 0;
    SetTimer(doomed, 1, 10, [&](HWND hwnd, uint32_t, uintptr_t, uint32_t) {
        ++fired;
        // The window goes while its own timer procedure is running, and its timer must end with
        // it.
        delete hwnd;
    });
    time.advance(100);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(WindowTimers, WithoutAProcedureTheWindowGetsWmTimer) {
    tests::MessageLog messages(window);
    SetTimer(window, 7, 100);
    time.advance(250);
    const auto timers = messages.of(WM_TIMER);
    // Due at 100 and 200; the third would come at 300.
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0].wParam, 7u);
}

// On the system's clock, as the program runs: a timer never fires before its interval has
// passed (later only on a busy machine).
TEST(WindowTimersOnTheSystemClock, NeverFireBeforeTheirInterval) {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{0, 0, 50, 50});
    for (const uint32_t interval : {230u, 1000u, 230u, 230u, 1000u, 230u}) {
        QEventLoop loop;
        QElapsedTimer elapsed;
        qint64 firedAfter = -1;
        // Started before the timer is set, so the measured time cannot come out shorter than the
        // timer's real wait.
        elapsed.start();
        SetTimer(window, 5, interval, [&](HWND hwnd, uint32_t, uintptr_t id, uint32_t) {
            firedAfter = elapsed.elapsed();
            KillTimer(hwnd, id);
            loop.quit();
        });
        loop.exec();
        EXPECT_GE(firedAfter, qint64(interval));
    }
}
