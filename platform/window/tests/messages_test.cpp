/*
 * Sends mouse, wheel, key and focus input to a real widget and checks the messages made from it:
 * their numbers, wParam and lParam. RealInput puts a widget into a host window with a MessageLog
 * on it; tests that involve a second window give that one a log of its own. The logs record after
 * the default handling, so the widget has had its event before the message is written down.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "message_log.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "window/capture.h"
#include "window/translate.h"

using namespace wnd;

namespace {

struct RealInput : ::testing::Test {
    testsupport::HostWindow host;
    QWidget* window = host.add<QWidget>(QRect{30, 20, 120, 100});
    // Declared last and so destroyed first: the hook is removed while the window still exists.
    tests::MessageLog messages{window};
};

}  // namespace

TEST_F(RealInput, WheelPacksKeyStateAndTurnWithScreenCoordinates) {
    testsupport::turnWheel(window, {10, 15}, 1, Qt::ControlModifier);
    testsupport::turnWheel(window, {10, 15}, -2);
    const auto wheel = messages.of(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].wParam, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA));
    // The turn of 120 is 0x78 in the high word, and the Ctrl flag, 8, is in the low word.
    EXPECT_EQ(wheel[0].wParam, 0x00780008u);
    EXPECT_EQ(pointFromLParam(wheel[0].lParam), window->mapToGlobal(QPoint(10, 15)));
    // Two notches back are -240, which in 16 bits is 0x10000 - 0xF0 = 0xFF10.
    EXPECT_EQ(HIWORD(wheel[1].wParam), 0xFF10);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[1].wParam), -2 * WHEEL_DELTA);
}

TEST_F(RealInput, ButtonsComeWithTheirFlagsAndClientCoordinates) {
    testsupport::mousePress(window, {7, 9}, Qt::RightButton, Qt::ShiftModifier);
    testsupport::mouseRelease(window, {7, 9}, Qt::RightButton, Qt::ShiftModifier);
    const auto down = messages.of(WM_RBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    // A press counts its own button among the flags: 2 for the right button and 4 for Shift give
    // 6.
    EXPECT_EQ(down[0].wParam, MK_RBUTTON | MK_SHIFT);
    EXPECT_EQ(down[0].lParam, MAKELPARAM(7, 9));
    ASSERT_EQ(messages.of(WM_RBUTTONUP).size(), 1u);
    EXPECT_EQ(messages.of(WM_RBUTTONUP)[0].wParam, MK_SHIFT);  // the button is up by then

    messages.clear();
    testsupport::mouseDoubleClick(window, {7, 9});
    std::vector<uint32_t> buttons;
    // Moves are left out so that the list shows just the order of the buttons; the second press
    // arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN.
    for (uint32_t n : messages.numbers())
        if (n != WM_MOUSEMOVE) buttons.push_back(n);
    EXPECT_EQ(buttons, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                              WM_LBUTTONUP}));
}

TEST_F(RealInput, KeysCarryVirtualKeyScanCodeAndCharacters) {
    testsupport::keyClick(window, Qt::Key_Left);
    testsupport::keyClick(window, Qt::Key_A);
    const auto down = messages.of(WM_KEYDOWN);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].wParam, 0x25u);
    EXPECT_EQ(down[0].lParam, 0x014B0001);  // extended key, scan code 0x4B, one stroke
    // A release adds bits 30 (the key was down) and 31 (it goes up) to the press value: 0xC0000000
    // + 0x014B0001. The result stays positive in the 64-bit lParam.
    EXPECT_EQ(messages.of(WM_KEYUP)[0].lParam, 0xC14B0001);
    EXPECT_EQ(down[1].wParam, uint64_t('A'));
    // The arrow key makes no WM_CHAR. The virtual key of the letter is 'A' even without Shift,
    // while its character is 'a'.
    ASSERT_EQ(messages.of(WM_CHAR).size(), 1u);
    EXPECT_EQ(messages.of(WM_CHAR)[0].wParam, uint64_t('a'));
}

// The characters of a key press as the keyboard gives them on X: keys that type nothing on
// the window system make no WM_CHAR even with text.
TEST_F(RealInput, OnlyCharacterKeysMakeCharacterMessages) {
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        std::vector<uint64_t> characters;
    };
    const Case cases[] = {
        {"letter", Qt::Key_B, QStringLiteral("b"), {'b'}},
        {"backspace", Qt::Key_Backspace, QStringLiteral("\b"), {8}},
        {"escape", Qt::Key_Escape, QStringLiteral("\x1b"), {27}},
        {"enter", Qt::Key_Return, QStringLiteral("\r"), {13}},
        {"delete", Qt::Key_Delete, QStringLiteral("\x7f"), {}},
        {"insert", Qt::Key_Insert, QString(), {}},
        {"home", Qt::Key_Home, QString(), {}},
        {"f5", Qt::Key_F5, QString(), {}},
    };
    window->setFocusPolicy(Qt::StrongFocus);
    window->setFocus(Qt::OtherFocusReason);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // The text is passed explicitly to stand for what the keyboard gives: Delete carries 0x7F
        // and must still make no character.
        QTest::sendKeyEvent(QTest::Press, window, c.key, c.text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, c.key, c.text, Qt::NoModifier);
        std::vector<uint64_t> characters;
        for (const Message& m : messages.of(WM_CHAR))
            characters.push_back(m.wParam);
        EXPECT_EQ(characters, c.characters);
        EXPECT_EQ(messages.of(WM_KEYDOWN).size(), 1u);
    }
}

TEST_F(RealInput, FocusMessagesNameTheOtherWindow) {
    QWidget* other = host.add<QWidget>(QRect{200, 20, 50, 50});
    window->setFocusPolicy(Qt::StrongFocus);
    other->setFocusPolicy(Qt::StrongFocus);
    tests::MessageLog onOther(other);
    window->setFocus(Qt::OtherFocusReason);
    other->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(messages.of(WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(messages.of(WM_KILLFOCUS)[0].wParam, handleParam(other));
    ASSERT_EQ(onOther.of(WM_SETFOCUS).size(), 1u);
    EXPECT_EQ(onOther.of(WM_SETFOCUS)[0].wParam, handleParam(window));
}

TEST_F(RealInput, CaptureTakesThePointerOverAnotherWindow) {
    QWidget* sibling = host.add<QWidget>(QRect{200, 20, 80, 80});
    tests::MessageLog onSibling(sibling);
    testsupport::mouseMove(window, {5, 5});
    EXPECT_EQ(SetCapture(window), nullptr);
    testsupport::mouseClick(sibling, {10, 10});
    EXPECT_TRUE(onSibling.of(WM_LBUTTONDOWN).empty());
    ASSERT_EQ(messages.of(WM_LBUTTONDOWN).size(), 1u);
    // The point is in the capturing window's coordinates: sibling starts at x 200 and window at
    // 30, so x is 200 + 10 - 30 = 180; both start at y 20, so y stays 10.
    EXPECT_EQ(pointFromLParam(messages.of(WM_LBUTTONDOWN)[0].lParam), QPoint(180, 10));

    EXPECT_EQ(SetCapture(sibling), window);
    EXPECT_TRUE(ReleaseCapture());
    testsupport::mouseClick(sibling, {12, 10});
    EXPECT_EQ(onSibling.of(WM_LBUTTONDOWN).size(), 1u);
    // Still the one press made during the capture.
    EXPECT_EQ(messages.of(WM_LBUTTONDOWN).size(), 1u);
}
