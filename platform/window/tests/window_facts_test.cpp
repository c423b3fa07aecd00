/*
 * Pins down how the window layer's calls behave on real Qt widgets: properties, pointer shapes,
 * screen metrics, coordinates and reparenting. Within a case the steps build on each other, so a
 * refused call is checked against what the step before it left behind. Expected positions are sums
 * of the offsets given when the widgets are built.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "testsupport/host_window.h"
#include "window/cursor.h"
#include "window/handle.h"
#include "window/layered.h"
#include "window/metrics.h"
#include "window/placement.h"
#include "window/props.h"

using namespace wnd;

TEST(WindowProps, NamesIgnoreCaseAndValuesGoWithTheWindow) {
    QWidget window;
    EXPECT_FALSE(GetProp(&window, "sb_OptCount").isValid());
    EXPECT_TRUE(SetProp(&window, "sb_OptCount", 2));
    // One property is set, read and removed under three spellings, so a lookup that compared case
    // would fail here.
    EXPECT_EQ(GetProp(&window, "SB_OPTCOUNT").toInt(), 2);
    EXPECT_EQ(RemoveProp(&window, "sb_optcount").toInt(), 2);
    EXPECT_FALSE(GetProp(&window, "sb_OptCount").isValid());
    EXPECT_FALSE(SetProp(nullptr, "x", 1));
}

TEST(WindowPointer, CodesShowTheirShapesAndTheHandHasAPicture) {
    QWidget window;
    EXPECT_TRUE(SetWindowPointer(&window, vbSizeNS));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeVerCursor);
    EXPECT_TRUE(SetWindowPointer(&window, vbSizeWE));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_FALSE(SetWindowPointer(&window, 16));
    // The refused code must leave the previous shape in place, not fall back to the arrow.
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);

    const auto hand = LoadCursor(IDC_HAND);
    ASSERT_TRUE(hand.has_value());
    EXPECT_EQ(hand->image.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(hand->image.pixel(hand->hotSpot)), 255);  // the fingertip
    // A picture that had lost its transparency would be opaque in this corner too.
    EXPECT_EQ(qAlpha(hand->image.pixel(31, 31)), 0);
    EXPECT_TRUE(
        SetWindowPointer(&window, vbCustom, QCursor(QPixmap::fromImage(hand->image), 5, 0)));
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(SetWindowPointer(&window, vbDefault));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(LoadCursor(1).has_value());
}

TEST(ScreenMetrics, ClassicValuesThatTestsCanPin) {
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
    {
        ScopedMetrics screen({{SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}}, 5u);
        EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
        EXPECT_EQ(WheelScrollLines(), 5u);
        ScopedMetrics inner(std::map<int, int>{{SM_CYSCREEN, 600}});
        EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
        // The inner override names the height alone, so the width still comes from the outer one:
        // 1024 beside 600.
        EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    }
    // The overrides end with their block, so the wheel lines go from 5 back to 3.
    EXPECT_EQ(WheelScrollLines(), 3u);
}

TEST(WindowPlacement, MovingAndConvertingPoints) {
    testsupport::HostWindow host({300, 200}, {40, 40});
    QWidget* child = host.add<QWidget>(QRect{10, 20, 80, 24});
    // A nudge by one pixel to the right and down, size kept.
    const QRect onScreen = GetWindowRect(child);
    const QPoint inParent = ScreenToClient(host.widget(), onScreen.topLeft());
    EXPECT_EQ(inParent, QPoint(10, 20));
    EXPECT_TRUE(
        MoveWindow(child, inParent.x() + 1, inParent.y() + 1, onScreen.width(), onScreen.height()));
    // The host at (40, 40), the child at (10, 20) and the nudge of one pixel add up to (51, 61).
    EXPECT_EQ(GetWindowRect(child), QRect(51, 61, 80, 24));
    EXPECT_EQ(ClientToScreen(child, {0, 0}), QPoint(51, 61));
}

TEST(WindowParent, ChildMovedToTheDesktopFloatsAsAToolWindow) {
    testsupport::HostWindow host;
    QWidget* tip = host.add<QWidget>(QRect{10, 20, 60, 16});
    SetWindowLong(tip, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    // The style by itself must not detach the child; that takes the SetParent call.
    EXPECT_FALSE(tip->isWindow());
    EXPECT_EQ(SetParent(tip, nullptr), host.widget());
    EXPECT_TRUE(tip->isWindow());
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Nor does a window manager frame it, whose frame input would not pass through.
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(tip->isVisible());
    // The numbers are kept, not converted: the host's own position is not added to them.
    EXPECT_EQ(tip->pos(), QPoint(10, 20));  // now screen pixels
    EXPECT_EQ(GetParent(tip), nullptr);
    // With no parent left, the host's destruction would not delete the widget, so the test has to.
    delete tip;
}
