/*
 * Drives StyledButton objects in a ButtonHost window with simulated mouse, key, focus and
 * access-key input, then checks the order of the events raised and the Value, position and group
 * state that result. Most tests take a button from the host, finish its set-up, attach an EventLog
 * and compare the recorded strings after the input. Option groups are checked both through Value
 * and through the sb_OptCount and sb_Obj window properties of the container. Attaching a log
 * earlier or later changes what it records, so its place among the set-up calls is part of a test.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <array>

#include "button_host.h"
#include "buttons/button_enums.h"
#include "window/props.h"
#include "window/subclass.h"

using namespace buttons;
using buttons::testing::ButtonHost;

namespace {

// Records the events a button raises, with the Pressed bit as each handler sees it.
class EventLog {
  public:
    // The handlers capture this and use the button as context, so they stay connected as long as
    // the button lives. The log must keep its address, and no event may reach it after its scope
    // ends.
    explicit EventLog(StyledButton* b) {
        // Reads the state when a handler runs, not when it is connected, so the star tells whether
        // Pressed was set at that very event.
        const auto pressed = [b] { return (b->buttonState() & StyledButton::Pressed) ? "*" : ""; };
        QObject::connect(b, &StyledButton::MouseDown, b,
                         [this, pressed](int16_t& button, int16_t&, float&, float&) {
                             // A left press seen with Pressed set is stored as MouseDown1*, and
                             // without it as MouseDown1.
                             events << QStringLiteral("MouseDown%1%2").arg(button).arg(pressed());
                         });
        QObject::connect(b, &StyledButton::MouseUp, b,
                         [this, pressed](int16_t& button, int16_t&, float&, float&) {
                             events << QStringLiteral("MouseUp%1%2").arg(button).arg(pressed());
                         });
        QObject::connect(b, &StyledButton::Click, b, [this] { events << QStringLiteral("Click"); });
        QObject::connect(b, &StyledButton::DoubleClick, b, [this](int16_t& button) {
            events << QStringLiteral("DoubleClick%1").arg(button);
        });
        QObject::connect(b, &StyledButton::KeyDown, b, [this](int16_t& key, int16_t&) {
            events << QStringLiteral("KeyDown%1").arg(key);
        });
        QObject::connect(b, &StyledButton::KeyUp, b, [this](int16_t& key, int16_t&) {
            events << QStringLiteral("KeyUp%1").arg(key);
        });
        QObject::connect(b, &StyledButton::MouseOnButton, b, [this](bool& on) {
            events << QStringLiteral("MouseOnButton%1").arg(on ? 1 : 0);
        });
    }
    // Entries stand in the order the events arrive. A test may clear the list to look at a later
    // input alone.
    QStringList events;
};

// Three option buttons A, B and C on one container, joined in that order.
std::array<StyledButton*, 3> optionGroup(ButtonHost& host) {
    std::array<StyledButton*, 3> group{};
    // The tops are 10, 50 and 90. With a height of 30, that leaves 10 pixels between neighbours,
    // so a click inside one button cannot land on the next.
    for (int i = 0; i < 3; ++i) {
        group[size_t(i)] = host.button({10, 10 + 40 * i, 80, 30}, QString(QChar('A' + i)));
        group[size_t(i)]->setMode(sb_OptionButton);
    }
    return group;
}

// Works on a copy, so the log keeps its hover entries. Dropping both MouseOnButton1 and
// MouseOnButton0 leaves click and key checks independent of when the pointer is noticed entering
// or leaving.
QStringList withoutMoves(QStringList events) {
    events.removeIf([](const QString& e) { return e.startsWith(QLatin1String("MouseOnButton")); });
    return events;
}

}  // namespace

TEST(StyledButtonInput, LeftClickPressesBeforeMouseDownAndReleasesBeforeMouseUp) {
    ButtonHost host;
    StyledButton* b = host.button();
    EventLog log(b);
    testsupport::mouseClick(b, {60, 18});
    // The star on MouseDown1 and its absence on MouseUp1 show the Pressed bit set before the first
    // event and cleared before the second. Click comes last.
    EXPECT_EQ(withoutMoves(log.events), (QStringList{"MouseDown1*", "MouseUp1", "Click"}));
}

TEST(StyledButtonInput, RightClickRaisesOnlyMouseDownAndUp) {
    ButtonHost host;
    StyledButton* b = host.button();
    EventLog log(b);
    testsupport::mouseClick(b, {60, 18}, Qt::RightButton);
    // Without a star, the right press has not set Pressed by the time of its MouseDown, and no
    // Click follows the release.
    EXPECT_EQ(withoutMoves(log.events), (QStringList{"MouseDown2", "MouseUp2"}));
}

TEST(StyledButtonInput, DoubleClickReplaysTheSecondPress) {
    ButtonHost host;
    StyledButton* b = host.button();
    EventLog log(b);
    testsupport::mouseDoubleClick(b, {60, 18});
    // The second press raises DoubleClick1 and then a MouseDown of its own with Pressed set. Its
    // release raises MouseUp but no second Click.
    EXPECT_EQ(withoutMoves(log.events), (QStringList{"MouseDown1*", "MouseUp1", "Click",
                                                     "DoubleClick1", "MouseDown1*", "MouseUp1"}));
}

// One button mode with the full event order expected for a space key press and the Value it leaves
// behind, starting from False.
struct SpaceCase {
    int mode;
    QStringList expected;
    bool valueAfter;
};

class SpaceKey : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(SpaceKey, ClicksWithKeyUpBeforeOrAfterTheClick) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setMode(GetParam().mode);
    b->setFocus();
    // Lets the focus change take effect first. If it ran later, it could press the option button
    // again after Value is reset below.
    testsupport::processPending();
    b->setValue(false);  // focus presses an option button of a group without a pressed member
    // Attached after the reset, so whatever mode, focus and Value raise during set-up stays out of
    // the comparison.
    EventLog log(b);
    testsupport::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(withoutMoves(log.events), GetParam().expected);
    EXPECT_EQ(b->Value(), GetParam().valueAfter);
}

// The mode value is used directly as the array index. The names must follow the order of the enum
// values, and a new mode needs its name here, or the read runs past the array.
static std::string spaceCaseName(const ::testing::TestParamInfo<SpaceCase>& test) {
    const char* modes[] = {"CommandButton", "CheckBox", "OptionButton"};
    return modes[test.param.mode];
}

// The command button clicks before KeyUp and ends with Value False. The other two click after
// KeyUp and go from False to True.
INSTANTIATE_TEST_SUITE_P(
    Modes, SpaceKey,
    ::testing::Values(SpaceCase{sb_CommandButton, {"KeyDown32", "Click", "KeyUp32"}, false},
                      SpaceCase{sb_CheckBox, {"KeyDown32", "KeyUp32", "Click"}, true},
                      SpaceCase{sb_OptionButton, {"KeyDown32", "KeyUp32", "Click"}, true}),
    spaceCaseName);

TEST(StyledButtonInput, EnterAndEscapeClickOnlyCommandButtons) {
    ButtonHost host;
    StyledButton* command = host.button({10, 10, 80, 30});
    StyledButton* check = host.button({10, 50, 80, 30}, QStringLiteral("Check1"));
    check->setMode(sb_CheckBox);
    EventLog commandLog(command), checkLog(check);
    // 13 is Enter and 27 is Escape. Both buttons receive both keys, so two Clicks are expected
    // from the command button and none from the check box.
    for (int key : {13, 27}) {
        command->AccessKeyPressed(key);
        check->AccessKeyPressed(key);
    }
    EXPECT_EQ(commandLog.events, (QStringList{"Click", "Click"}));
    EXPECT_TRUE(checkLog.events.isEmpty());
    EXPECT_FALSE(check->Value());
    check->AccessKeyPressed('c');  // its access key clicks it
    EXPECT_TRUE(check->Value());
}

TEST(StyledButtonInput, ArrowKeysGoToTheContainerAndPressAnOptionButton) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setMode(sb_OptionButton);
    b->setFocus();
    testsupport::processPending();
    QList<std::pair<uint64_t, int64_t>> posted;
    // Records the key messages that reach the container, taking just the calls with before set.
    wnd::SetWindowHook(host.window(),
                       [&posted](bool before, bool&, int64_t&, const wnd::Message& m) {
                           if (before && m.msg == wnd::WM_KEYDOWN)
                               posted.append({m.wParam, m.lParam});
                       });
    EventLog log(b);
    // Focus has already pressed this sole option button, so Value goes back to False to make the
    // press by the arrow key visible. The log is attached by now, so this assignment must not
    // raise a Click either.
    b->setValue(false);
    testsupport::keyClick(b, Qt::Key_Right);
    testsupport::processPending();
    // The arrow key shows up as a Click without KeyDown or KeyUp, because the key itself goes to
    // the container.
    EXPECT_EQ(withoutMoves(log.events), QStringList{"Click"});
    EXPECT_TRUE(b->Value());
    // Stops the test here when nothing was recorded, since front() needs a list that is not empty.
    ASSERT_FALSE(posted.isEmpty());
    // 39 is the right arrow's key code. In a WM_KEYDOWN lParam the low word holds the repeat
    // count, here 1, and bits 16 to 23 the scan code, here 0x4D.
    EXPECT_EQ(posted.front(), (std::pair<uint64_t, int64_t>{39, 0x4D0001}));
}

TEST(StyledButtonInput, OptionGroupKeepsOneMemberPressed) {
    ButtonHost host;
    auto [a, b, c] = optionGroup(host);
    a->setValue(true);
    EventLog logA(a), logB(b);
    testsupport::mouseClick(b, {40, 15});
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    // The member that loses its Value to another raises no click, mouse or key event of its own.
    EXPECT_TRUE(withoutMoves(logA.events).isEmpty());
    EXPECT_TRUE(withoutMoves(logB.events).contains(QStringLiteral("Click")));
    // Cleared so that the Click of the first press cannot be mistaken for one from the second.
    // Clicking a member that is already pressed must raise none.
    logB.events.clear();
    testsupport::mouseClick(b, {40, 15});
    EXPECT_FALSE(withoutMoves(logB.events).contains(QStringLiteral("Click")));
    // Setting Value from code releases the pressed member just as a click does.
    c->setValue(true);
    EXPECT_FALSE(b->Value());
}

TEST(StyledButtonInput, LeavingTheGroupKeepsTheOthersInOrder) {
    ButtonHost host;
    auto [a, b, c] = optionGroup(host);
    QWidget* w = host.window();
    EXPECT_EQ(wnd::GetProp(w, QStringLiteral("sb_OptCount")).toInt(), 3);
    b->setMode(sb_CommandButton);
    EXPECT_EQ(wnd::GetProp(w, QStringLiteral("sb_OptCount")).toInt(), 2);
    // Entries are numbered from 1 without gaps. When B leaves slot 2, C moves down from slot 3,
    // and the freed last property is removed.
    EXPECT_EQ(wnd::GetProp(w, QStringLiteral("sb_Obj1")).toLongLong(), a->identity());
    EXPECT_EQ(wnd::GetProp(w, QStringLiteral("sb_Obj2")).toLongLong(), c->identity());
    EXPECT_FALSE(wnd::GetProp(w, QStringLiteral("sb_Obj3")).isValid());
    a->setMode(sb_CommandButton);
    c->setMode(sb_CommandButton);
    // The last member to leave removes the count property altogether instead of leaving a zero.
    EXPECT_FALSE(wnd::GetProp(w, QStringLiteral("sb_OptCount")).isValid());
}

TEST(StyledButtonInput, ADestroyedMemberLeavesItsGroup) {
    ButtonHost host;
    StyledButton* a = host.button({10, 10, 80, 30}, QStringLiteral("A"));
    StyledButton* b = host.button({10, 50, 80, 30}, QStringLiteral("B"));
    a->setMode(sb_OptionButton);
    b->setMode(sb_OptionButton);
    b->setValue(true);
    // B is the pressed member when it is destroyed. Its entry must go too, because the group finds
    // its members through these properties.
    delete b;
    EXPECT_EQ(wnd::GetProp(host.window(), QStringLiteral("sb_OptCount")).toInt(), 1);
    a->setValue(true);  // reaches no destroyed member
    EXPECT_TRUE(a->Value());
}

TEST(StyledButtonInput, LeavingAGroupNeverJoinedTakesNoOtherEntry) {
    ButtonHost host;
    StyledButton* a = host.button({10, 10, 80, 30}, QStringLiteral("A"));
    a->setMode(sb_OptionButton);
    auto* loose = new StyledButton;  // option mode before it has a container: joins nothing
    loose->setMode(sb_OptionButton);
    host.host.place(loose, {10, 50, 80, 30});
    // The button has a container now but no entry in its group. Leaving must not lower the count
    // or remove the entry of A.
    loose->setMode(sb_CommandButton);
    EXPECT_EQ(wnd::GetProp(host.window(), QStringLiteral("sb_OptCount")).toInt(), 1);
    EXPECT_EQ(wnd::GetProp(host.window(), QStringLiteral("sb_Obj1")).toLongLong(), a->identity());
}

TEST(StyledButtonInput, FocusPressesAnOptionButtonOnlyWhenNoMemberIs) {
    ButtonHost host;
    StyledButton* a = host.button({10, 10, 80, 30}, QStringLiteral("A"));
    StyledButton* b = host.button({10, 50, 80, 30}, QStringLiteral("B"));
    a->setMode(sb_OptionButton);
    b->setMode(sb_OptionButton);
    a->setFocus();
    testsupport::processPending();
    EXPECT_TRUE(a->Value());
    b->setFocus();
    testsupport::processPending();
    // B has the focus but stays unpressed, because A already holds the group's Value.
    EXPECT_FALSE(b->Value());
    EXPECT_TRUE(a->Value());
}

TEST(StyledButtonInput, HoverStartsOnceAndEndsAtTheNextTimerTick) {
    ButtonHost host;
    // Time moves when the test calls advance, so the state between leaving the button and the next
    // tick can be checked reliably.
    testsupport::SteppedClock clock;
    StyledButton* b = host.button({10, 10, 120, 36});
    EventLog log(b);
    // A second record beside the log, which does not listen to MouseMove, to show the order of the
    // two events.
    QStringList order;
    QObject::connect(b, &StyledButton::MouseMove, b,
                     [&order](int16_t&, int16_t&, float&, float&) { order << "MouseMove"; });
    QObject::connect(b, &StyledButton::MouseOnButton, b,
                     [&order](bool&) { order << "MouseOnButton"; });
    testsupport::mouseMove(b, {30, 10});
    testsupport::mouseMove(b, {40, 12});
    EXPECT_EQ(log.events, QStringList{"MouseOnButton1"});
    // Looks at the first two entries alone, since the second move adds a further MouseMove.
    EXPECT_EQ(order.mid(0, 2), (QStringList{"MouseOnButton", "MouseMove"}));
    EXPECT_TRUE(b->hoverTracking());
    EXPECT_TRUE(b->buttonState() & StyledButton::Hovered);

    testsupport::mouseMove(host.window(), {300, 250});
    EXPECT_TRUE(b->hoverTracking());  // until the timer looks
    clock.advance(50);
    EXPECT_EQ(log.events, (QStringList{"MouseOnButton1", "MouseOnButton0"}));
    EXPECT_FALSE(b->hoverTracking());
    EXPECT_FALSE(b->buttonState() & StyledButton::Hovered);
}

TEST(StyledButtonInput, PressNudgeMovesACommandButtonAndBack) {
    ButtonHost host;
    StyledButton* b = host.button({20, 20, 100, 30});
    b->setCustomClick(sb_cSouthEast);
    testsupport::mouseMove(b, {50, 15});
    testsupport::mousePress(b, {50, 15});
    // The south-east nudge adds one pixel each way, from 20,20 to 21,21, and leaves the size
    // unchanged.
    EXPECT_EQ(b->pos(), QPoint(21, 21));
    EXPECT_EQ(b->size(), QSize(100, 30));
    // The button has moved by 1,1 under a resting pointer, so the same window point is now 49,14
    // in its coordinates: 20 + 50 = 21 + 49 and 20 + 15 = 21 + 14.
    testsupport::mouseRelease(b, {49, 14});
    EXPECT_EQ(b->pos(), QPoint(20, 20));

    b->setMode(sb_CheckBox);
    testsupport::mousePress(b, {50, 15});
    // The custom click setting is still in force, but a check box stays where it is when pressed.
    EXPECT_EQ(b->pos(), QPoint(20, 20));
    testsupport::mouseRelease(b, {50, 15});
}

TEST(StyledButtonInput, CheckButtonTogglesBeforeItsClick) {
    ButtonHost host;
    StyledButton* b = host.button();
    b->setMode(sb_CheckBox);
    QList<bool> seen;
    // Reads Value inside the handler, so the list shows what a host sees during Click: True for
    // the first click, False for the second.
    QObject::connect(b, &StyledButton::Click, b, [&seen, b] { seen << b->Value(); });
    testsupport::mouseClick(b, {60, 18});
    testsupport::mouseMove(host.window(), {300, 250});
    testsupport::mouseClick(b, {60, 18});
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    b->setValue(true);
    b->setMode(sb_CommandButton);  // a command button keeps Value False
    EXPECT_FALSE(b->Value());
}

// The container hears of the Value a click toggles before the click's event: a host that
// deletes the button there ends the click, and no event comes from a destroyed button.
TEST(StyledButtonInput, AClickEndsWhereTheContainerDeletesTheButtonAsItsValueChanges) {
    ButtonHost host;
    // Becomes null when the button is deleted, which lets the test check for that without touching
    // a dead object.
    QPointer<StyledButton> b = host.button();
    b->setMode(sb_CheckBox);
    int clicks = 0;
    QObject::connect(b, &StyledButton::Click, host.window(), [&clicks] { ++clicks; });
    QObject::connect(b, &ax::UserControl::propertyChanged, host.window(),
                     [&b](const QString& name) {
                         if (name == QLatin1String("Value")) delete b.data();
                     });
    // The click goes to the window, which outlives the button, and its point is computed before
    // the button can be deleted.
    testsupport::mouseClick(host.window(), b->geometry().center());
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(clicks, 0);
}

// A greyed button, or one on a greyed frame, takes no mouse or key input: it raises no event
// and a check box keeps its value.
namespace {

struct GreyedCase {
    const char* name;
    int mode;
    bool frameGreyed;  // the frame holding the button is disabled, not the button
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GreyedCase. Failures then print the case name instead of raw bytes.
void PrintTo(const GreyedCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class GreyedButton : public ::testing::TestWithParam<GreyedCase> {};

TEST_P(GreyedButton, RaisesNothingForMouseOrKeys) {
    ButtonHost host;
    StyledButton* b = host.button({10, 10, 200, 100});
    auto* frame = new QWidget(host.window());
    frame->setGeometry(0, 0, 300, 200);
    frame->show();
    b->setParent(frame);
    // Qt hides a widget when its parent changes, so it has to be shown again to be a real target
    // for the input.
    b->show();
    b->setMode(GetParam().mode);
    b->setValue(false);
    EventLog log(b);
    // Disabling a frame in Qt also disables its children, so both branches leave the button
    // disabled. The log is already attached, so the change itself must raise nothing it records.
    if (GetParam().frameGreyed)
        frame->setEnabled(false);
    else
        b->setEnabled(false);
    testsupport::mouseClick(b, {60, 18});
    testsupport::mouseDoubleClick(b, {60, 18});
    testsupport::keyClick(b, Qt::Key_Space);
    testsupport::keyClick(b, Qt::Key_Return);
    // Compares the whole log without withoutMoves, so a hover event from a disabled button fails
    // the test too.
    EXPECT_EQ(log.events, QStringList());
    EXPECT_FALSE(b->Value());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GreyedButton,
    ::testing::Values(GreyedCase{"Command", sb_CommandButton, false},
                      GreyedCase{"CommandOnGreyedFrame", sb_CommandButton, true},
                      GreyedCase{"CheckBox", sb_CheckBox, false},
                      GreyedCase{"CheckBoxOnGreyedFrame", sb_CheckBox, true}),
    [](const ::testing::TestParamInfo<GreyedCase>& test) { return std::string(test.param.name); });
