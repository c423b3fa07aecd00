/*
 * Checks that the layered attributes are accepted only while a top-level window has WS_EX_LAYERED,
 * that its opacity follows their alpha, and that turning a shown window into a tool window leaves
 * it visible. The first test waits until its window is exposed, since it reads the opacity from
 * the native window handle.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "window/layered.h"

using namespace wnd;

TEST(LayeredWindow, OpacityFollowsTheAttributesWhileLayered) {
    QWidget top;
    top.setGeometry(60, 60, 120, 80);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));

    // Not layered yet: the attributes are refused.
    EXPECT_FALSE(SetLayeredWindowAttributes(&top, 0, 128, LWA_ALPHA));
    EXPECT_EQ(SetWindowLong(&top, GWL_EXSTYLE, GetWindowLong(&top, GWL_EXSTYLE) | WS_EX_LAYERED),
              0);
    EXPECT_TRUE(SetLayeredWindowAttributes(&top, 0, 51, LWA_ALPHA));
    // Alpha 51 of 255 is an opacity of 0.2.
    EXPECT_DOUBLE_EQ(top.windowHandle()->opacity(), 51 / 255.0);
    uint8_t alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(&top, nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 51);
    EXPECT_FALSE(SetLayeredWindowAttributes(&top, 0x00FF00, 200, LWA_COLORKEY));
    EXPECT_EQ(alpha, 51);

    // Removing the style makes the window opaque and forgets the attributes.
    SetWindowLong(&top, GWL_EXSTYLE, GetWindowLong(&top, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    EXPECT_DOUBLE_EQ(top.windowHandle()->opacity(), 1.0);
    EXPECT_FALSE(GetLayeredWindowAttributes(&top, nullptr, &alpha, nullptr));
    EXPECT_FALSE(SetLayeredWindowAttributes(&top, 0, 0, LWA_ALPHA));
}

TEST(LayeredWindow, ToolWindowStyleKeepsAShownWindowShown) {
    QWidget top;
    top.show();
    // Qt hides a widget when its window flags are changed, so the style change has to show it
    // again.
    SetWindowLong(&top, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    EXPECT_TRUE(top.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(top.isVisible());
    EXPECT_EQ(GetWindowLong(&top, GWL_EXSTYLE), WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindowLong(&top, -16), 0);  // only the extended style is kept
}
