// Layered-window opacity and the timed fades, stepped by a manual clock on a real
// (offscreen) top-level window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <thread>
#include <vector>

#include "classlib/fade/cls_kestrova.h"
#include "classlib/fade/frm_base.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/layered.h"

namespace kestrova {
namespace {

// Steps fades on a real window with a manual clock and reads the layered opacity after each timer
// tick. Starting a fade creates a timer window that is gone once the fade has ended, and the tests
// count these windows. The fade belongs to the thread and not to an instance, so one left running
// would reach into the next test; the fixture lets it end first. An unlayered window is given as
// -1, outside the opacities 0 to 255, so it cannot be mistaken for a fully transparent one.
constexpr int kNotLayered = -1;

// The window's layered opacity, kNotLayered when it is not layered.
int layeredAlpha(QWidget* window) {
    uint8_t alpha = 0;
    return wnd::GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr) ? alpha : kNotLayered;
}

int timerWindows() {
    // A widget released with deleteLater is still listed until its deferred deletion is delivered,
    // so pending deletions are carried out before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<frmBase*>(widget) != nullptr;
    return count;
}

std::vector<int> steps(int from, int to, int by) {
    std::vector<int> values;
    // Both ends are included and the sign of the step picks the direction. The step must not be
    // zero, or the loop may never end.
    for (int v = from; by > 0 ? v <= to : v >= to; v += by)
        values.push_back(v);
    return values;
}

class WindowFade : public ::testing::Test {
  protected:
    // The loop is bounded, so a fade that does not end shows up in the timer-window count instead
    // of hanging the run.
    void TearDown() override {
        // The thread's fade outlives the test: let a running one end.
        for (int i = 0; i < 30 && fader.fading(); ++i)
            time.advance(100);
        time.advance(100);
        EXPECT_EQ(timerWindows(), 0);
    }

    // The opacity after each of `ticks` timer ticks.
    std::vector<int> tick(int ticks) {
        std::vector<int> alphas;
        for (int i = 0; i < ticks; ++i) {
            time.advance(frmBase::kFadeIntervalMs);
            alphas.push_back(layeredAlpha(window));
        }
        return alphas;
    }

    testsupport::SteppedClock time;
    testsupport::HostWindow host;
    // Borrowed from the host, which must be declared before it because the initializer calls into
    // it.
    QWidget* window = host.widget();
    clsKestrova fader;
};

TEST_F(WindowFade, MakeTransparentTakesOnlyOpacitiesInRange) {
    struct Case {
        int16_t perc;
        int32_t result;
        int alpha;
    } const cases[] = {{0, 0, 0}, {255, 0, 255}, {128, 0, 128}, {-1, 1, 128}, {256, 1, 128}};
    for (const auto& c : cases) {
        EXPECT_EQ(fader.MakeTransparent(window, c.perc), c.result) << c.perc;
        EXPECT_EQ(layeredAlpha(window), c.alpha) << c.perc;
    }
    EXPECT_TRUE(fader.isTransparent(window));
    EXPECT_NEAR(window->windowOpacity(), 128 / 255.0, 1e-3);

    EXPECT_EQ(fader.MakeOpaque(window), 0);
    EXPECT_FALSE(fader.isTransparent(window));
    EXPECT_EQ(layeredAlpha(window), kNotLayered);
    EXPECT_EQ(window->windowOpacity(), 1.0);
    // A refused value must not make an opaque window layered either.
    EXPECT_EQ(fader.MakeTransparent(window, 300), 1);
    EXPECT_FALSE(fader.isTransparent(window));
}

TEST_F(WindowFade, FadeInRisesFrom50To250In21Ticks) {
    fader.FadeIn(window);
    EXPECT_EQ(layeredAlpha(window), 50);
    EXPECT_FALSE(fader.fading());  // until the first tick
    EXPECT_FALSE(fader.finishedFadingIn());
    EXPECT_EQ(timerWindows(), 1);

    std::vector<int> expected = steps(60, 250, 10);
    expected.push_back(250);  // the 21st tick computes 260, which is refused
    // Twenty ticks cover 60 to 250. The repeated 250 at the end of the list is left for the next
    // check.
    EXPECT_EQ(tick(20), std::vector<int>(expected.begin(), expected.end() - 1));
    EXPECT_TRUE(fader.fading());
    EXPECT_FALSE(fader.finishedFadingIn());
    // The refused step leaves the opacity alone and is what ends the fade.
    EXPECT_EQ(tick(1), std::vector<int>{250});
    EXPECT_FALSE(fader.fading());
    EXPECT_TRUE(fader.finishedFadingIn());
    EXPECT_NEAR(window->windowOpacity(), 250 / 255.0, 1e-3);
    EXPECT_EQ(timerWindows(), 0);
    EXPECT_EQ(tick(3), (std::vector<int>{250, 250, 250}));
}

TEST_F(WindowFade, FadeOutFallsFrom245To5In26Ticks) {
    fader.MakeTransparent(window, 100);
    // Fading out drops the opacity of 100 set before, so the first tick gives 245 whatever the
    // window had.
    fader.FadeOut(window);
    EXPECT_EQ(layeredAlpha(window), kNotLayered);  // opaque until the first tick
    EXPECT_FALSE(fader.finishedFadingOut());

    // 245 down to 5 in steps of 10 makes 25 values, and the refused step adds the 26th.
    std::vector<int> expected = steps(245, 5, -10);
    expected.push_back(5);  // the 26th tick computes -5, which is refused
    EXPECT_EQ(tick(26), expected);
    EXPECT_TRUE(fader.finishedFadingOut());
    EXPECT_FALSE(fader.fading());
    EXPECT_NEAR(window->windowOpacity(), 5 / 255.0, 1e-3);
}

TEST_F(WindowFade, InstancesOfAThreadShareOneFade) {
    clsKestrova other;
    fader.FadeOut(window);
    tick(26);
    ASSERT_TRUE(other.finishedFadingOut());

    fader.FadeIn(window);
    tick(1);
    EXPECT_TRUE(other.fading());
    other.FadeOut(window);  // ignored while the fade in runs
    // Still true from the completed fade out, because starting the fade in has not cleared it.
    EXPECT_TRUE(other.finishedFadingOut());
    EXPECT_EQ(tick(2), (std::vector<int>{70, 80}));
    // 1 + 2 + 18 makes the 21 ticks of a whole fade in.
    tick(18);
    EXPECT_TRUE(other.finishedFadingIn());
}

TEST_F(WindowFade, AFadeOutBeforeTheFirstTickReplacesTheFadeIn) {
    fader.FadeIn(window);
    // Less than one interval, so the fade in has not ticked yet and can still be replaced.
    time.advance(50);
    fader.FadeOut(window);
    EXPECT_EQ(tick(3), (std::vector<int>{245, 235, 225}));
    tick(23);
    EXPECT_TRUE(fader.finishedFadingOut());
    EXPECT_FALSE(fader.finishedFadingIn());
    EXPECT_EQ(timerWindows(), 0);
}

TEST_F(WindowFade, AWindowClosedDuringItsFadeEndsTheFadeQuietly) {
    auto doomed = std::make_unique<QWidget>();
    doomed->show();
    fader.FadeOut(doomed.get());
    tick(3);
    doomed.reset();
    // The remaining ticks run without a window. The fade still counts to 26 and reports that it
    // has finished.
    tick(23);
    EXPECT_TRUE(fader.finishedFadingOut());
}

TEST_F(WindowFade, EveryThreadHasItsOwnFade) {
    fader.FadeIn(window);
    tick(1);
    ASSERT_TRUE(fader.fading());
    // Starts as true so that the check passes only if the thread really ran and wrote its answer.
    // The join makes that write visible here.
    bool seenElsewhere = true;
    std::thread([&] {
        const clsKestrova elsewhere;
        seenElsewhere =
            elsewhere.fading() || elsewhere.finishedFadingIn() || elsewhere.finishedFadingOut();
    }).join();
    EXPECT_FALSE(seenElsewhere);
}

}  // namespace
}  // namespace kestrova
