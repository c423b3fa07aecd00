// Mouse input with real pointer events: hover, header clicks, item clicks, events, sounds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <functional>

#include "bar_fixture.h"
#include "sound/play_sound.h"
#include "testsupport/events.h"
#include "testsupport/paint_count.h"

namespace explorerbar::test {
namespace {

using testsupport::mouseClick;
using testsupport::mouseMove;

// Sends mouse events to a hosted bar and checks what comes back: item and header states, tool
// tips, pointer values, drawn images, sounds and the order of the bar's events. The fixture
// connects handlers that append one line of text per event to a shared list, and a recorder
// collects the sound requests, so a test can compare a whole sequence at once. Tests clear the
// list after their own setup, act through the mouse helpers, and run pending events where a leave
// or a repaint has to take effect first. Handlers that delete groups or the whole bar in the
// middle of a click are covered too.
class InputTest : public ::testing::Test, public BarFixture {
  protected:
    InputTest() {
        // Without animation a toggle is complete when the click returns, so the tests read the
        // state and the panel's visibility straight away.
        bar->setAnimation(int32_t(Animations::None));
        QObject::connect(bar, &ExplorerBar::MouseUp, [this](int16_t& b, int16_t&, float&, float&) {
            events << QStringLiteral("MouseUp %1").arg(b);
        });
        // The number of sounds requested so far is written into the line, which fixes the order of
        // the two: "sounds 0" means the handler ran before the click's sound was requested.
        QObject::connect(bar, &ExplorerBar::ItemClick, [this](int16_t& g, int16_t& i) {
            events << QStringLiteral("ItemClick %1 %2 sounds %3")
                          .arg(g)
                          .arg(i)
                          .arg(sounds.requests().size());
        });
        // The state arrives by reference as a number: 0 is expanded, 1 collapsed and 2 fixed in
        // the lines the tests expect.
        QObject::connect(bar, &ExplorerBar::GroupClick, [this](int16_t& g, int32_t& s) {
            events << QStringLiteral("GroupClick %1 %2").arg(g).arg(s);
        });
        QObject::connect(bar, &ExplorerBar::Expand,
                         [this](int16_t& g) { events << QStringLiteral("Expand %1").arg(g); });
        QObject::connect(bar, &ExplorerBar::Collapse,
                         [this](int16_t& g) { events << QStringLiteral("Collapse %1").arg(g); });
        // Group 0 carries one link (item 0) and one item that is no link (item 1, added with
        // false). Both the group's tip and the link's tip contain a tab, which the hover tests
        // expect to see as a blank.
        bar->AddNormalGroup(QStringLiteral("File"), QStringLiteral("File\tmenu"));
        bar->AddItem(0, QStringLiteral("Open"), {}, QStringLiteral("Open\ta file"));
        bar->AddItem(0, QStringLiteral("Plain"), {}, {}, false);
        bar->SetToolTipText(0, 1, QStringLiteral("not a link"));
        // Whatever the setup calls raised is dropped, so each test starts from an empty list.
        events.clear();
    }

    snd::ScopedSoundRecorder sounds;
    QStringList events;
};

TEST_F(InputTest, LeftReleaseOnALinkRaisesMouseUpItemClickThenTheSound) {
    bar->setSoundItemClicked(true);
    mouseClick(panel(0), itemPoint(0, 0));
    // The left button is reported as 1. ItemClick follows MouseUp, and no sound has been requested
    // at that point.
    EXPECT_EQ(events, QStringList({"MouseUp 1", "ItemClick 0 0 sounds 0"}));
    ASSERT_EQ(sounds.requests().size(), 1);
    // The request must not block the click (async), must stay silent if the wave can't be played
    // (no default sound), and passes the wave as memory, not as a file name. A WAV image begins
    // with the bytes "RIFF".
    EXPECT_EQ(sounds.requests()[0].flags, snd::SND_ASYNC | snd::SND_NODEFAULT | snd::SND_MEMORY);
    EXPECT_EQ(sounds.requests()[0].wave, bar->clickSound());
    EXPECT_TRUE(sounds.requests()[0].wave.startsWith("RIFF"));
}

TEST_F(InputTest, RightReleaseOnALinkRaisesMouseUpOnly) {
    mouseClick(panel(0), itemPoint(0, 0), Qt::RightButton);
    // The right button is reported as 2, and the release ends there: no ItemClick follows.
    EXPECT_EQ(events, QStringList({"MouseUp 2"}));
}

TEST_F(InputTest, LinkTurnsHotUnderThePointerAndShowsItsTipWithoutTabs) {
    // The items start 10 pixels in and 8 down, so (2, 2) is bare panel. The pointer enters the
    // panel first and reaches the link with a second move.
    mouseMove(panel(0), QPoint(2, 2));
    mouseMove(panel(0), itemPoint(0, 0));
    EXPECT_EQ(bar->group(0).Items[0].ItemState, ItemHot);
    EXPECT_EQ(panel(0)->ToolTipText(), QStringLiteral("Open a file"));
    EXPECT_EQ(panel(0)->MousePointer(), 99);
    // Moving on to the plain item must cool the link, swap the tip and put the pointer back from
    // 99 to 0, although the pointer never left the panel.
    mouseMove(panel(0), itemPoint(0, 1));
    EXPECT_EQ(bar->group(0).Items[0].ItemState, ItemNormal);
    EXPECT_EQ(bar->group(0).Items[1].ItemState, ItemNormal);  // never hot
    EXPECT_EQ(panel(0)->ToolTipText(), QStringLiteral("not a link"));
    EXPECT_EQ(panel(0)->MousePointer(), 0);
    mouseClick(panel(0), itemPoint(0, 1));
    // Only ItemClick is ruled out here; the click may still raise its MouseUp.
    EXPECT_FALSE(events.join(',').contains(QStringLiteral("ItemClick")));
}

TEST_F(InputTest, HeaderHoverShowsTheTipAndTheHand) {
    mouseMove(header(0), headerPoint());
    EXPECT_EQ(bar->group(0).HeaderState, HeaderHot);
    EXPECT_EQ(header(0)->ToolTipText(), QStringLiteral("File menu"));
    EXPECT_EQ(header(0)->MousePointer(), 99);
}

TEST_F(InputTest, HeaderClicksCollapseAndExpand) {
    bar->setSoundGroupClicked(true);
    mouseClick(header(0), headerPoint());
    EXPECT_EQ(bar->GetWindowState(0), Collapsed);
    EXPECT_TRUE(panel(0)->isHidden());
    // The press repaints and reports the state before the toggle; no Collapse afterwards.
    EXPECT_EQ(events, QStringList({"Expand 0", "MouseUp 1", "GroupClick 0 1"}));
    // The second click starts from a collapsed group, so the press reports "Collapse 0". The
    // release then toggles to 0, and this time the opened group is reported once more with "Expand
    // 0" at the end.
    events.clear();
    mouseClick(header(0), headerPoint());
    EXPECT_EQ(bar->GetWindowState(0), Expanded);
    EXPECT_FALSE(panel(0)->isHidden());
    EXPECT_EQ(events, QStringList({"Collapse 0", "MouseUp 1", "GroupClick 0 0", "Expand 0"}));
    // One request for each of the two clicks, whether the group closes or opens.
    EXPECT_EQ(sounds.requests().size(), 2);
}

TEST_F(InputTest, HeaderOfAGroupWithoutItemsTakesNoClick) {
    bar->AddNormalGroup(QStringLiteral("Empty"));
    events.clear();
    // Only the release is sent, so the empty list speaks for the release alone, without lines that
    // a press might add.
    testsupport::mouseRelease(header(1), headerPoint());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(InputTest, FixedGroupReportsFixedAndStaysOpenWithoutSound) {
    bar->setSoundGroupClicked(true);
    bar->AddNormalGroup(QStringLiteral("Fixed"), {}, Fixed);
    bar->AddItem(1, QStringLiteral("Always"));
    events.clear();
    mouseClick(header(1), headerPoint());
    // GroupClick is still raised for a fixed group, with its unchanged state 2. The sound is
    // switched on above, so the empty request list shows that a click which toggles nothing stays
    // silent.
    EXPECT_TRUE(events.contains(QStringLiteral("GroupClick 1 2")));
    EXPECT_EQ(bar->GetWindowState(1), Fixed);
    EXPECT_TRUE(sounds.requests().isEmpty());
}

TEST_F(InputTest, GroupClickHandlerCanSetTheGroupsState) {
    // The handler writes through the reference. The click on the open group would collapse it
    // (state 1), but the value left behind by the last handler is the one the bar takes over.
    // Slots run in the order they were connected, so the fixture's handler has already noted the
    // state by then.
    QObject::connect(bar, &ExplorerBar::GroupClick, [](int16_t&, int32_t& s) { s = Fixed; });
    mouseClick(header(0), headerPoint());
    EXPECT_EQ(bar->GetWindowState(0), Fixed);
}

TEST_F(InputTest, ItemClickHandlerMayDeleteTheGroupWhosePanelWasClicked) {
    bar->AddNormalGroup(QStringLiteral("Second"));
    bar->AddItem(1, QStringLiteral("Close all"));
    bar->setSoundItemClicked(true);
    // A QPointer turns null when its object is destroyed, so it can tell later whether the clicked
    // panel is really gone.
    QPointer<ax::PictureBox> clicked = panel(1);
    QObject::connect(bar, &ExplorerBar::ItemClick,
                     [this](int16_t&, int16_t&) { bar->ClearAllGroups(); });
    mouseClick(panel(1), itemPoint(1, 0));
    EXPECT_EQ(bar->GetGroupCount(), 0);
    EXPECT_EQ(sounds.requests().size(), 1);  // the click went on to its sound
    testsupport::processPending();
    // Qt holds back deletions requested with deleteLater until control returns to a suitable event
    // loop, which a plain test body doesn't have. Asking for this event type delivers them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clicked.isNull());
    EXPECT_EQ(bar->boxCount(), 1);
}

// A handler that deletes the bar at once inside one of its events, raised by real input
// through the host window: the bar stops at that event (run under the sanitizers, a touch of
// it after fails the case).
TEST(ExplorerBarInput, AHandlerMayDeleteTheBarInsideEachOfItsEvents) {
    using Connect = std::function<void(ExplorerBar*, std::function<void()>)>;
    // The events have different signatures, so each case stores a function that makes the
    // connection instead of the event itself.
    struct Case {
        const char* name;
        Connect connect;
        bool onTheLink;  // else on the header
    };
    // Wraps a pointer to any of the bar's events in one common type. The slot takes no arguments,
    // which Qt allows for every signal, and the bar is the context object, so the connection ends
    // with it.
    const auto on = [](auto event) -> Connect {
        return [event](ExplorerBar* b, std::function<void()> unload) {
            QObject::connect(b, event, b, [unload = std::move(unload)] { unload(); });
        };
    };
    const Case cases[] = {
        {"MouseDownOnTheHeader", on(&ExplorerBar::MouseDown), false},
        {"MouseUpOnTheHeader", on(&ExplorerBar::MouseUp), false},
        {"GroupClick", on(&ExplorerBar::GroupClick), false},
        {"MouseDownOnALink", on(&ExplorerBar::MouseDown), true},
        {"MouseUpOnALink", on(&ExplorerBar::MouseUp), true},
        {"ItemClick", on(&ExplorerBar::ItemClick), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case destroys its bar, so each needs a fixture of its own.
        BarFixture f;
        f.bar->setAnimation(int32_t(Animations::None));
        f.bar->AddNormalGroup(QStringLiteral("File"));
        f.bar->AddItem(0, QStringLiteral("Open"));
        testsupport::processPending();
        QWidget* window = f.bar->window();
        // The point is mapped to the host window because the window outlives the bar. A press may
        // already delete the box under the pointer, and the release still needs a live widget to
        // go to.
        const QPoint at = c.onTheLink ? f.panel(0)->mapTo(window, f.itemPoint(0, 0))
                                      : f.header(0)->mapTo(window, f.headerPoint());
        ExplorerBar* b = f.bar;
        int raised = 0;
        // The plain pointer is captured by value, so the handler doesn't depend on the fixture's
        // guarded pointer, which becomes null during the delete.
        c.connect(b, [b, &raised] {
            ++raised;
            delete b;
        });
        testsupport::mouseMove(window, at);
        mouseClick(window, at);
        // Exactly one call: after a delete on the press, the release must not raise the event
        // again, and the bar must not carry on with the rest of the click.
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(f.bar.isNull());
        // One more click shows that the window still handles input after the bar has gone.
        mouseClick(window, QPoint(300, 300));
    }
}

TEST_F(InputTest, LeavingTheSurfaceResetsTheHeadersLeftLitButNotTheOneUnderThePointer) {
    for (int g = 1; g <= 3; ++g) {
        bar->AddNormalGroup(QStringLiteral("Group %1").arg(g));
        bar->AddItem(int16_t(g), QStringLiteral("item"));
    }
    mouseMove(header(2), headerPoint());
    bar->SetItemCaption(0, 0, QStringLiteral("Open it"));  // a repaint: header 2 stays lit
    ASSERT_EQ(bar->group(2).HeaderState, HeaderHot);
    // The first exit finds header 2 lit and resets it, and that repaint reports "Expand 2". The
    // second finds it normal already, so nothing is drawn or reported.
    for (int exit = 0; exit < 2; ++exit) {
        events.clear();
        // The boxes start at x = 10, so x = 5 is bare surface; 16 is half the height of a 32-pixel
        // header.
        mouseMove(bar, QPoint(5, header(2)->y() + 16));  // the bare surface beside the header
        mouseMove(host.widget(), QPoint(350, 450));
        testsupport::processPending();
        EXPECT_EQ(bar->group(2).HeaderState, HeaderNormal) << exit;
        EXPECT_EQ(events, exit == 0 ? QStringList({"Expand 2"}) : QStringList()) << exit;
        EXPECT_FALSE(bar->MouseTracking());
    }

    // From the surface onto a header: the pointer leaves the surface for the header's box.
    events.clear();
    // No header is lit before this move, so leaving the surface has nothing to reset, and it must
    // not undo header 1, which the pointer has just entered.
    mouseMove(bar, QPoint(5, header(1)->y() + 16));
    mouseMove(header(1), headerPoint());
    testsupport::processPending();
    EXPECT_EQ(bar->group(1).HeaderState, HeaderHot);
    EXPECT_EQ(bar->group(0).HeaderState, HeaderNormal);
    EXPECT_TRUE(events.isEmpty());
}

// The pointer goes from a link straight out of the bar, as a quick hand does, or onto another
// group's panel: no move over the bare surface comes in between.
TEST_F(InputTest, LinkLeftByThePointerIsDrawnNormalAgain) {
    bar->AddNormalGroup(QStringLiteral("Second"));
    bar->AddItem(1, QStringLiteral("Save"));
    // The pointer is parked outside the bar first, so the reference image holds no hover effect.
    mouseMove(host.widget(), QPoint(350, 450));
    const QImage cold = panel(0)->grab().toImage();
    for (const bool toOtherPanel : {false, true}) {
        mouseMove(panel(0), itemPoint(0, 0));
        ASSERT_EQ(bar->group(0).Items[0].ItemState, ItemHot);
        // Guards the comparison below: if hot and cold looked alike, finding the cold image again
        // would prove nothing.
        ASSERT_TRUE(panel(0)->grab().toImage() != cold);
        if (toOtherPanel)
            mouseMove(panel(1), itemPoint(1, 0));
        else
            mouseMove(host.widget(), QPoint(350, 450));
        // Pending events are run before the check, so a reset or repaint that was only queued
        // still counts.
        testsupport::processPending();
        EXPECT_EQ(bar->group(0).Items[0].ItemState, ItemNormal) << toOtherPanel;
        EXPECT_TRUE(panel(0)->grab().toImage() == cold)
            << "drawn hot; to another panel: " << toOtherPanel;
    }
    // The link the pointer went to stays hot.
    EXPECT_EQ(bar->group(1).Items[0].ItemState, ItemHot);
    // The last pass ended on the second panel, so resetting the first link must not have taken the
    // pointer value from the new one.
    EXPECT_EQ(panel(1)->MousePointer(), 99);
}

TEST_F(InputTest, HeaderLeftStraightOutOfTheBarIsDrawnNormalAgain) {
    mouseMove(host.widget(), QPoint(350, 450));
    // The same check as for links, with the header's own picture as reference: the state alone
    // could be normal while the box still shows the hot drawing.
    const QImage cold = header(0)->grab().toImage();
    mouseMove(header(0), headerPoint());
    ASSERT_EQ(bar->group(0).HeaderState, HeaderHot);
    mouseMove(host.widget(), QPoint(350, 450));
    testsupport::processPending();
    EXPECT_EQ(bar->group(0).HeaderState, HeaderNormal);
    EXPECT_TRUE(header(0)->grab().toImage() == cold) << "drawn hot";
}

// Each move over the links resets the group's header; one drawn normal already is not drawn
// again, and one left lit by the pointer is.
TEST_F(InputTest, MovesOverTheLinksDrawTheHeaderOnlyWhenItWasLit) {
    mouseMove(host.widget(), QPoint(350, 450));
    const QImage cold = header(0)->grab().toImage();
    // Counts the header's paints from here on, after the grab above, which draws the box itself.
    testsupport::PaintCount paints(header(0));
    for (int move = 0; move < 3; ++move) {
        // The moves go to items 0, 1 and 0, so the pointer changes between link and plain item
        // each time and the header is reset on every move.
        mouseMove(panel(0), itemPoint(0, move % 2));
        testsupport::processPending();
    }
    EXPECT_EQ(paints.count, 0);
    mouseMove(header(0), headerPoint());
    ASSERT_EQ(bar->group(0).HeaderState, HeaderHot);
    // Now the header is lit when the pointer goes to the link, so the reset has to draw it. The
    // image check would catch a state changed without a repaint.
    mouseMove(panel(0), itemPoint(0, 0));
    testsupport::processPending();
    EXPECT_EQ(bar->group(0).HeaderState, HeaderNormal);
    EXPECT_TRUE(header(0)->grab().toImage() == cold) << "left drawn hot";
}

TEST_F(InputTest, WheelOverTheBoxesOfABarThatFitsChangesNothing) {
    const QRect before = header(0)->geometry();
    // The wheel is turned both ways, over a panel and over a header. One group with two items
    // fits, so there is nothing to scroll and the header must stay where it is.
    testsupport::turnWheel(panel(0), itemPoint(0, 0), -3);
    testsupport::turnWheel(header(0), headerPoint(), 2);
    EXPECT_EQ(header(0)->geometry(), before);
    EXPECT_TRUE(events.isEmpty());
}

}  // namespace
}  // namespace explorerbar::test
