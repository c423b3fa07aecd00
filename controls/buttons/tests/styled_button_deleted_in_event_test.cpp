// A host may destroy the button in any of its event handlers (a Click that closes the window,
// a MouseOnButton that rebuilds the toolbar): the button stops at that event and touches
// nothing of itself after, whatever the input that raised it. Run under the sanitizers, a
// touch of the freed button fails the case.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>

#include "button_host.h"
#include "buttons/button_enums.h"

namespace buttons {
namespace {

// Pairs one event with an input that raises it. The two are kept apart so that the same event can
// be tried with different inputs, such as a Click from the mouse and one from Space.
struct Case {
    const char* name;
    // Connects the deleting handler to the event.
    std::function<void(StyledButton*, std::function<void()>)> connect;
    std::function<void(testing::ButtonHost&, StyledButton*)> act;
    // Set only by the cases that need a check button.
    int mode = sb_CommandButton;
};

// Turns a pointer to one of the button's signals into a function that connects a plain callback to
// it. The signal's arguments are dropped, so signals with different signatures fit into the same
// table. The button is also the context object, so the connection ends with it.
template <typename... Args>
std::function<void(StyledButton*, std::function<void()>)> on(void (StyledButton::*event)(Args...)) {
    return [event](StyledButton* b, std::function<void()> unload) {
        QObject::connect(b, event, b, [unload = std::move(unload)](Args...) { unload(); });
    };
}

// In window coordinates, because the mouse input goes to the window and not to the button. The
// rest of a click or double click can then still be delivered after the button is gone.
QPoint centre(StyledButton* b) {
    return b->mapTo(b->window(), b->rect().center());
}
// Sent to the window's handle, which passes it on to the widget with the focus, so a key release
// has somewhere to go when the key press has already deleted the button.
void key(testing::ButtonHost& host, Qt::Key k) {
    QTest::keyClick(host.window()->windowHandle(), k);
    testsupport::processPending();
}

struct DeletedInEach : ::testing::TestWithParam<Case> {};

TEST_P(DeletedInEach, TheButtonStopsAtTheEventThatDeletedIt) {
    testing::ButtonHost host;
    StyledButton* b = host.button();
    b->setMode(GetParam().mode);
    b->setFocus();
    // Starts the pointer away from the button, so that the move made by act counts as an arrival
    // and raises MouseOnButton.
    testsupport::mouseMove(host.window(), QPoint(2, 2));
    // Turns null when the button is destroyed, which allows the check below without touching the
    // raw pointer.
    const QPointer<StyledButton> alive(b);
    int raised = 0;
    GetParam().connect(b, [b, &raised] {
        // The counter belongs to the test and not to the button, so it can still be read after the
        // delete.
        ++raised;
        delete b;
    });
    GetParam().act(host, b);
    // Shows that the input did raise the event; without this a case whose handler did not run
    // would have nothing to say about the deletion.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(alive.isNull());
    // The window goes on taking input.
    testsupport::mouseClick(host.window(), QPoint(2, 2));
    // The deleted button had the focus, so this key checks that the window no longer routes input
    // to it.
    QTest::keyClick(host.window()->windowHandle(), Qt::Key_Space);
    testsupport::processPending();
}

// The names are used unchanged as test names, so they must be unique and hold letters, digits or
// underscores only. The key cases ignore the button pointer, since the key reaches the button
// through the focus set in the test body.
const Case kCases[] = {
    {"MouseOnButtonOfThePointerArriving", on(&StyledButton::MouseOnButton),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseMove(h.window(), centre(b));
     }},
    {"MouseMove", on(&StyledButton::MouseMove),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseMove(h.window(), centre(b));
     }},
    {"MouseDown", on(&StyledButton::MouseDown),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseClick(h.window(), centre(b));
     }},
    {"MouseDownOfTheRightButton", on(&StyledButton::MouseDown),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseClick(h.window(), centre(b), Qt::RightButton);
     }},
    {"MouseUp", on(&StyledButton::MouseUp),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseClick(h.window(), centre(b));
     }},
    {"Click", on(&StyledButton::Click),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseClick(h.window(), centre(b));
     }},
    {"ClickOfACheckButton", on(&StyledButton::Click),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseClick(h.window(), centre(b));
     },
     sb_CheckBox},
    {"DoubleClick", on(&StyledButton::DoubleClick),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseDoubleClick(h.window(), centre(b));
     }},
    {"MouseDownOfADoubleClick", on(&StyledButton::MouseDown),
     [](testing::ButtonHost& h, StyledButton* b) {
         testsupport::mouseDoubleClick(h.window(), centre(b));
     }},
    {"KeyDown", on(&StyledButton::KeyDown),
     [](testing::ButtonHost& h, StyledButton*) { key(h, Qt::Key_Space); }},
    {"KeyPress", on(&StyledButton::KeyPress),
     [](testing::ButtonHost& h, StyledButton*) { key(h, Qt::Key_Q); }},
    {"KeyUp", on(&StyledButton::KeyUp),
     [](testing::ButtonHost& h, StyledButton*) { key(h, Qt::Key_Q); }},
    {"KeyUpOfSpaceOnACheckButton", on(&StyledButton::KeyUp),
     [](testing::ButtonHost& h, StyledButton*) { key(h, Qt::Key_Space); }, sb_CheckBox},
    {"ClickOfSpace", on(&StyledButton::Click),
     [](testing::ButtonHost& h, StyledButton*) { key(h, Qt::Key_Space); }},
};

INSTANTIATE_TEST_SUITE_P(Events, DeletedInEach, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace buttons
