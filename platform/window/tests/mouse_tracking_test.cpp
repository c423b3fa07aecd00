#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>
#include <QWindow>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/capture.h"
#include "window/mouse_tracking.h"

using namespace wnd;

namespace {

// A window with a child window inside it that asks for the leave notice at every mouse move,
// as our controls do on their first move.
struct LeaveTracked {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{10, 10, 100, 100});
    QWidget* child = new QWidget(window);
    tests::MessageLog messages{window};
    HookId tracker = SetWindowHook(window, [](bool before, bool&, int64_t&, const Message& m) {
        if (before && m.msg == WM_MOUSEMOVE) TrackMouseEvent({16, TME_LEAVE, m.hwnd, 0});
    });

    LeaveTracked() {
        child->setGeometry(50, 50, 40, 40);
        child->show();
    }
    size_t leaves() const { return messages.of(WM_MOUSELEAVE).size(); }
};

struct MouseLeave : ::testing::Test, LeaveTracked {};

// The same under a window of another program, made first so that it lies above ours: a window
// manager's frame.
struct MouseLeaveUnderAFrame : ::testing::Test {
    QWindow frame;
    LeaveTracked tracked;
};

}  // namespace

TEST_F(MouseLeave, EnteringAChildWindowIsLeavingTheParentOnce) {
    testsupport::mouseMove(window, {10, 10});
    testsupport::mouseMove(window, {20, 30});
    EXPECT_EQ(leaves(), 0u);
    ASSERT_EQ(messages.of(WM_MOUSEMOVE).size(), 2u);
    EXPECT_EQ(pointFromLParam(messages.of(WM_MOUSEMOVE)[1].lParam), QPoint(20, 30));

    testsupport::mouseMove(child, {5, 5});
    EXPECT_EQ(leaves(), 1u);
    testsupport::mouseMove(child, {10, 10});
    EXPECT_EQ(leaves(), 1u);                          // one notice per request
    EXPECT_EQ(messages.of(WM_MOUSEMOVE).size(), 2u);  // the child's moves are the child's
}

TEST_F(MouseLeave, LeavingToTheOutsideAndAskingWhenAlreadyOutside) {
    testsupport::mouseMove(window, {10, 10});
    testsupport::mouseMove(host.widget(), {300, 250});
    EXPECT_EQ(leaves(), 1u);
    // The pointer is not over the window: the notice comes at once.
    TrackMouseEvent({16, TME_LEAVE, window, 0});
    testsupport::processPending();
    EXPECT_EQ(leaves(), 2u);
}

TEST_F(MouseLeave, CancelledRequestGivesNoNotice) {
    testsupport::mouseMove(window, {10, 10});
    RemoveWindowHook(window, tracker);
    TrackMouseEvent({16, TME_LEAVE | TME_CANCEL, window, 0});
    testsupport::mouseMove(host.widget(), {300, 250});
    EXPECT_EQ(leaves(), 0u);
}

TEST_F(MouseLeave, CaptureHoldsTheNoticeUntilReleased) {
    testsupport::mouseMove(window, {10, 10});
    SetCapture(window);
    EXPECT_EQ(GetCapture(), window);
    testsupport::mouseMove(host.widget(), {300, 250});
    EXPECT_EQ(leaves(), 0u);
    // While captured, the moves outside come to the window in its own client pixels.
    ASSERT_FALSE(messages.of(WM_MOUSEMOVE).empty());
    EXPECT_EQ(pointFromLParam(messages.of(WM_MOUSEMOVE).back().lParam), QPoint(290, 240));

    ReleaseCapture();
    testsupport::processPending();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(leaves(), 1u);
}

// A window that input passes through (a tool tip), which a window manager puts in a frame of
// its own: the frame is not ours, so over it the program gets no events of its own windows.
TEST_F(MouseLeaveUnderAFrame, LeavingFromOverAFramedPassThroughWindowIsNoticed) {
    QWidget* window = tracked.window;
    QWidget tip;
    tip.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    tip.setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), QSize(40, 20)));
    tip.show();
    frame.setGeometry(tip.geometry());
    frame.show();
    testsupport::processPending();

    testsupport::mouseMove(window, {30, 30});
    // The user's moves, which the program learns of only through the window system.
    const auto userMove = [](QWidget* widget, QPoint pos) {
        QCursor::setPos(widget->mapToGlobal(pos));
        testsupport::processPending();
    };
    userMove(window, {10, 10});  // over the tip in its frame
    testsupport::runEventsFor(200);
    EXPECT_EQ(tracked.leaves(), 0u) << "the window lies under the tip";

    // One jump to the desktop: the frame sees the pointer go, the program nothing.
    userMove(tracked.host.widget(), {-30, -30});
    testsupport::runEventsFor(200);
    EXPECT_EQ(tracked.leaves(), 1u);
}
