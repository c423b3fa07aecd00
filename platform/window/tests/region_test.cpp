#include <gtest/gtest.h>

#include <QWidget>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/handle.h"
#include "window/region.h"

using namespace wnd;

// A window whose region is its left half: the right half belongs to the window underneath.
TEST(WindowRegion, PointerOutsideTheRegionReachesTheWindowUnderneath) {
    testsupport::HostWindow host;
    QWidget* under = host.add<QWidget>(QRect{0, 0, 200, 200});
    QWidget* shaped = host.add<QWidget>(QRect{20, 20, 100, 60});
    ASSERT_TRUE(SetWindowRgn(shaped, QRegion(0, 0, 50, 60)));
    EXPECT_EQ(GetWindowRgn(shaped), QRegion(0, 0, 50, 60));

    const QPoint origin = shaped->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(WindowFromPoint(origin + QPoint(10, 10)), shaped);
    EXPECT_EQ(WindowFromPoint(origin + QPoint(70, 10)), under);

    tests::MessageLog onShaped(shaped), onUnder(under);
    testsupport::mouseClick(shaped, {70, 10});
    EXPECT_TRUE(onShaped.of(WM_LBUTTONDOWN).empty());
    ASSERT_EQ(onUnder.of(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(pointFromLParam(onUnder.of(WM_LBUTTONDOWN)[0].lParam), QPoint(90, 30));
    testsupport::mouseClick(shaped, {10, 10});
    EXPECT_EQ(onShaped.of(WM_LBUTTONDOWN).size(), 1u);

    // An empty region leaves nothing of the window; no region gives it all back.
    SetWindowRgn(shaped, QRegion());
    EXPECT_EQ(WindowFromPoint(origin + QPoint(10, 10)), under);
    SetWindowRgn(shaped, std::nullopt);
    EXPECT_EQ(GetWindowRgn(shaped), std::nullopt);
    EXPECT_EQ(WindowFromPoint(origin + QPoint(70, 10)), shaped);
}
