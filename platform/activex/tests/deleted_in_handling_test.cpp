// A host that deletes a control inside the control's own handling of a show, a hide, a resize, a
// paint or a focus change, which Qt's code goes on with after the handling: under the sanitizers
// nothing touches freed memory, the raise in the handling answers that the control is gone, the
// control is gone once the events run, and the window goes on taking input.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "activex/raise_event.h"
#include "activex/user_control.h"
#include "sample_control.h"
#include "testsupport/events.h"

namespace ax {
namespace {

enum class Handling { Show, Hide, Resize, Paint, GotFocus, LostFocus, EnterFocus, ExitFocus };

// What the handling saw, kept outside the control that its host deletes.
struct Seen {
    int handlings = 0;
    QList<AfterHost> answers;
};

// Raises Handled in one of its handlings.
class HandlingControl final : public UserControl {
    Q_OBJECT

  public:
    HandlingControl(QWidget* parent, Handling at, Seen& seen)
        : UserControl(parent), at_(at), seen_(seen) {}

  signals:
    void Handled();

  protected:
    void UserControl_Show() override { handle(Handling::Show); }
    void UserControl_Hide() override { handle(Handling::Hide); }
    void UserControl_Resize() override { handle(Handling::Resize); }
    void UserControl_Paint() override { handle(Handling::Paint); }
    void UserControl_GotFocus() override { handle(Handling::GotFocus); }
    void UserControl_LostFocus() override { handle(Handling::LostFocus); }
    void UserControl_EnterFocus() override { handle(Handling::EnterFocus); }
    void UserControl_ExitFocus() override { handle(Handling::ExitFocus); }

  private:
    void handle(Handling handling) {
        if (handling != at_) return;
        Seen& seen = seen_;  // outlives the control
        ++seen.handlings;
        const AfterHost after = raiseEvent(*this, &HandlingControl::Handled);
        seen.answers << after;
        if (after.gone()) return;
        handled_ = true;
    }

    Handling at_;
    Seen& seen_;
    bool handled_ = false;
};

// A window with the control, a text box of its own and another control, which hears of every
// focus change; the window is shown unless the case shows it.
struct HandlingStage {
    QWidget window;
    QLineEdit* other = nullptr;
    HandlingControl* control = nullptr;
    testing::SampleControl* bystander = nullptr;

    void showWindow() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testsupport::processPending();
    }
};

struct HandlingCase {
    const char* name;
    Handling at;
    std::function<void(HandlingStage&)>
        before;  // the window's state before the host's handler is set
    std::function<void(HandlingStage&)> begin;  // what begins the handling
};

void windowShown(HandlingStage& s) {
    s.showWindow();
}
void controlFocused(HandlingStage& s) {
    s.showWindow();
    s.control->setFocus();
    testsupport::processPending();
}

const HandlingCase kHandlingCases[] = {
    {"ShowOfItsWindow", Handling::Show, [](HandlingStage&) {},
     [](HandlingStage& s) { s.showWindow(); }},
    {"Show", Handling::Show,
     [](HandlingStage& s) {
         s.control->hide();
         s.showWindow();
     },
     [](HandlingStage& s) { s.control->show(); }},
    {"Hide", Handling::Hide, windowShown, [](HandlingStage& s) { s.control->hide(); }},
    {"Resize", Handling::Resize, windowShown, [](HandlingStage& s) { s.control->resize(150, 60); }},
    {"PaintOfAnUpdate", Handling::Paint, windowShown,
     [](HandlingStage& s) { s.control->update(); }},
    {"PaintOfARepaint", Handling::Paint, windowShown,
     [](HandlingStage& s) { s.control->repaint(); }},
    {"GotFocusOfSetFocus", Handling::GotFocus, windowShown,
     [](HandlingStage& s) { s.control->setFocus(); }},
    {"GotFocusOfAClick", Handling::GotFocus, windowShown,
     [](HandlingStage& s) {
         testsupport::mouseClick(s.control, {20, 20});
     }},
    {"LostFocus", Handling::LostFocus, controlFocused,
     [](HandlingStage& s) { s.other->setFocus(); }},
    {"EnterFocusOfAClick", Handling::EnterFocus, windowShown,
     [](HandlingStage& s) {
         testsupport::mouseClick(s.control, {20, 20});
     }},
    {"ExitFocusOfAClick", Handling::ExitFocus, controlFocused,
     [](HandlingStage& s) {
         testsupport::mouseClick(s.other, {10, 10});
     }},
};

void PrintTo(const HandlingCase& c, std::ostream* os) {
    *os << c.name;
}

struct DeletedInItsHandling : ::testing::TestWithParam<HandlingCase> {};

TEST_P(DeletedInItsHandling, TheControlGoesOnceQtLetsGoAndTheWindowGoesOn) {
    const HandlingCase& c = GetParam();
    HandlingStage s;
    s.window.setGeometry(40, 40, 400, 300);
    s.other = new QLineEdit(&s.window);
    s.other->setGeometry(250, 250, 100, 24);
    s.bystander = new testing::SampleControl(&s.window);
    s.bystander->setGeometry(250, 150, 100, 50);
    Seen seen;
    s.control = new HandlingControl(&s.window, c.at, seen);
    s.control->setGeometry(10, 10, 200, 100);
    c.before(s);
    seen = {};
    const QPointer<HandlingControl> alive(s.control);
    QObject::connect(s.control, &HandlingControl::Handled, s.control,
                     [control = s.control] { delete control; });

    c.begin(s);
    testsupport::processPending();

    EXPECT_EQ(seen.handlings, 1);
    ASSERT_EQ(seen.answers.size(), 1);
    EXPECT_TRUE(seen.answers[0].gone());
    EXPECT_TRUE(alive.isNull());
    s.other->setFocus();
    testsupport::typeText(s.other, QStringLiteral("ok"));
    EXPECT_EQ(s.other->text(), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(Handlings, DeletedInItsHandling, ::testing::ValuesIn(kHandlingCases),
                         [](const ::testing::TestParamInfo<HandlingCase>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace ax

#include "deleted_in_handling_test.moc"
