#include <gtest/gtest.h>

#include <QWidget>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/capture.h"
#include "window/mouse_tracking.h"

using namespace wnd;

namespace {

// A window with a child window inside it that asks for the leave notice at every mouse move,
// as our controls do on their first move.
struct MouseLeave : ::testing::Test {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{10, 10, 100, 100});
    QWidget* child = new QWidget(window);
    tests::MessageLog messages{window};
    HookId tracker = SetWindowHook(window, [](bool before, bool&, int64_t&, const Message& m) {
        if (before && m.msg == WM_MOUSEMOVE) TrackMouseEvent({16, TME_LEAVE, m.hwnd, 0});
    });

    MouseLeave() {
        child->setGeometry(50, 50, 40, 40);
        child->show();
    }
    size_t leaves() const { return messages.of(WM_MOUSELEAVE).size(); }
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
