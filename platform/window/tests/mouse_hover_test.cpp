/*
 * Checks the hover notice asked for with TrackMouseEvent, on a clock that the tests step by hand
 * so that the waits are exact. Each test puts the pointer over the window, makes a request, then
 * moves the clock or the pointer and counts the WM_MOUSEHOVER messages in the log. A request is
 * used up by its notice, so a test that wants a second one asks again.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/mouse_tracking.h"

using namespace wnd;

namespace {

struct MouseHover : ::testing::Test {
    testsupport::SteppedClock clock;
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{10, 10, 100, 100});
    tests::MessageLog messages{window};

    size_t hovers() const { return messages.of(WM_MOUSEHOVER).size(); }
};

}  // namespace

TEST_F(MouseHover, NoticeComesOnceAfterTheHoverTimeAtRest) {
    testsupport::mouseMove(window, {20, 30});
    ASSERT_TRUE(TrackMouseEvent({16, TME_HOVER, window, HOVER_DEFAULT}));
    // One millisecond short of the default time gives nothing; the next one completes the wait.
    clock.advance(kSystemHoverTime - 1);
    EXPECT_EQ(hovers(), 0u);
    clock.advance(1);
    ASSERT_EQ(hovers(), 1u);
    EXPECT_EQ(pointFromLParam(messages.of(WM_MOUSEHOVER)[0].lParam), QPoint(20, 30));
    clock.advance(2 * kSystemHoverTime);
    EXPECT_EQ(hovers(), 1u);  // one notice per request
}

TEST_F(MouseHover, MovingOutOfTheHoverRectangleStartsTheWaitAgain) {
    testsupport::mouseMove(window, {20, 30});
    TrackMouseEvent({16, TME_HOVER, window, 100});
    clock.advance(60);
    testsupport::mouseMove(window, {21, 31});  // inside the rectangle: the wait goes on
    clock.advance(40);
    EXPECT_EQ(hovers(), 1u);

    TrackMouseEvent({16, TME_HOVER, window, 100});
    clock.advance(60);
    testsupport::mouseMove(window, {40, 30});  // out of it: the wait starts again
    // This is 120 ms after the request but only 60 after the move, so an unrestarted wait would
    // have ended.
    clock.advance(60);
    EXPECT_EQ(hovers(), 1u);
    clock.advance(40);
    EXPECT_EQ(hovers(), 2u);
}

TEST_F(MouseHover, LeavingOrCancellingEndsTheRequestWithoutNotice) {
    testsupport::mouseMove(window, {20, 30});
    TrackMouseEvent({16, TME_HOVER, window, 100});
    testsupport::mouseMove(host.widget(), {300, 250});
    clock.advance(200);
    EXPECT_EQ(hovers(), 0u);

    testsupport::mouseMove(window, {20, 30});
    TrackMouseEvent({16, TME_HOVER, window, 100});
    TrackMouseEvent({16, TME_HOVER | TME_CANCEL, window, 0});
    clock.advance(200);
    EXPECT_EQ(hovers(), 0u);
}
