/*
 * Drives a tab control with simulated keys, clicks, an access key and a raw window message, and
 * checks which tab ends up active. A TabHost supplies a shown control with three tabs, the first
 * one active; the test sets captions or enabled flags, sends the input and reads ActiveTab() back.
 * Where handlers matter, they are connected before the input is sent, because the control raises
 * its events while it handles that input.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "tab_host.h"
#include "window/subclass.h"

using namespace tabs;
using tabs::testing::centreOf;
using tabs::testing::TabHost;

TEST(TabDeckInput, ArrowAndCtrlPageKeysMoveWithoutSkippingDisabledTabs) {
    struct Case {
        int16_t from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int16_t disabled;  // -1: none
        int16_t expected;
    };
    const Case cases[] = {
        {0, Qt::Key_Right, Qt::NoModifier, -1, 1},
        {2, Qt::Key_Right, Qt::NoModifier, -1, 0},    // wraps to the first tab
        {2, Qt::Key_Right, Qt::NoModifier, 0, 2},     // ... unless it is disabled
        {0, Qt::Key_Right, Qt::NoModifier, 1, 0},     // no skipping
        {0, Qt::Key_Left, Qt::NoModifier, -1, 2},     // wraps to the last tab
        {1, Qt::Key_Left, Qt::ShiftModifier, -1, 0},  // other shift bits do not matter
        {2, Qt::Key_PageDown, Qt::ControlModifier, -1, 0},
        {1, Qt::Key_PageUp, Qt::ControlModifier, -1, 0},
        {0, Qt::Key_PageDown, Qt::NoModifier, -1, 0},  // Page Down without Ctrl
    };
    // Cases change the active tab and the enabled flags, so a new host keeps one case from leaking
    // into the next.
    for (const Case& c : cases) {
        TabHost host;
        TabDeck* d = host.deck();
        d->setActiveTab(c.from);
        if (c.disabled >= 0) d->setTabEnabled(c.disabled, false);
        d->setFocus();
        testsupport::keyClick(d, c.key, c.mods);
        EXPECT_EQ(d->ActiveTab(), c.expected) << c.from << " key " << c.key;
    }
}

TEST(TabDeckInput, AKeyDownHandlerThatClearsTheKeyStopsNavigation) {
    TabHost host;
    TabDeck* d = host.deck();
    // The key code comes by reference: once the handler writes 0, the control no longer sees
    // Right, which would have moved it from tab 0 to tab 1.
    QObject::connect(d, &TabDeck::KeyDown, d, [](int16_t& code, int16_t&) { code = 0; });
    d->setFocus();
    testsupport::keyClick(d, Qt::Key_Right);
    EXPECT_EQ(d->ActiveTab(), 0);
}

TEST(TabDeckInput, LeftClickOnATabSwitchesAndOtherButtonsOnlyRaiseEvents) {
    TabHost host;
    TabDeck* d = host.deck();
    QStringList events;
    QObject::connect(d, &TabDeck::MouseDown, d, [&](int16_t& b, int16_t&, float&, float&) {
        events << QStringLiteral("Down%1").arg(b);
    });
    QObject::connect(d, &TabDeck::MouseUp, d, [&](int16_t& b, int16_t&, float&, float&) {
        events << QStringLiteral("Up%1").arg(b);
    });
    // The right click goes first, so that the later switch to tab 2 can only come from the left
    // button.
    testsupport::mouseClick(d, centreOf(d, 2), Qt::RightButton);
    EXPECT_EQ(d->ActiveTab(), 0);
    testsupport::mouseClick(d, centreOf(d, 2));
    EXPECT_EQ(d->ActiveTab(), 2);
    EXPECT_EQ(events, (QStringList{"Down2", "Up2", "Down1", "Up1"}));
}

TEST(TabDeckInput, HitTestTakesEdgesPassesDisabledTabsAndIgnoresBelowTheStrip) {
    TabHost host;
    TabDeck* d = host.deck();  // 300 wide: tabs 0-100, 100-200, 200-299
    const TabInfo second = d->GetTabInfo(1);
    EXPECT_EQ(second.Left, 100);
    EXPECT_EQ(second.Right, 200);
    testsupport::mouseClick(d, {second.Right, second.Bottom});  // shared edge: tab 1 first
    EXPECT_EQ(d->ActiveTab(), 1);
    d->setTabEnabled(1, false);
    d->setActiveTab(0);
    // The same x of 200 as before, now with tab 0 active: a disabled tab does not swallow the
    // click, the search goes on to the next tab.
    testsupport::mouseClick(d, {second.Right, 10});  // tab 1 disabled: tab 2 takes the edge
    EXPECT_EQ(d->ActiveTab(), 2);
    testsupport::mouseClick(d, {50, 30});  // below the strip
    EXPECT_EQ(d->ActiveTab(), 2);
}

TEST(TabDeckInput, AccessKeyActivatesTheFirstEnabledInactiveTabWithIt) {
    TabHost host;
    TabDeck* d = host.deck();
    d->setTabCaption(0, QStringLiteral("&Alpha"));
    d->setTabCaption(1, QStringLiteral("&Apple"));
    d->setTabCaption(2, QStringLiteral("&Avocado"));
    d->setTabEnabled(1, false);
    // The lower-case letter matches the captions' capital A. Tab 0 is passed over as already
    // active and tab 1 as disabled, which leaves tab 2.
    d->AccessKeyPressed('a');
    EXPECT_EQ(d->ActiveTab(), 2);
}

TEST(TabDeckInput, DesignerPressOnATabSwitchesThroughTheWindowProcedure) {
    TabHost host(true);
    TabDeck* d = host.deck();
    ASSERT_TRUE(d->designSubclassed());
    QStringList reported;
    QObject::connect(d, &ax::UserControl::propertyChanged, d,
                     [&](const QString& name) { reported << name; });
    const QPoint p = centreOf(d, 1);
    // The position travels packed in the message's last argument. No button-up follows, so the
    // press alone has to switch the tab.
    wnd::SendMessage(d, wnd::WM_LBUTTONDOWN, wnd::MK_LBUTTON, wnd::MAKELPARAM(p.x(), p.y()));
    EXPECT_EQ(d->ActiveTab(), 1);
    EXPECT_TRUE(reported.contains(QStringLiteral("ActiveTab")));
}
