// A disabled control, element or text box, and one inside a disabled container, takes no mouse
// or key input: it raises no event and its hooks see no message, as a disabled window of the
// window system gets none. A click on a disabled element goes to its control, as a click on a
// disabled child window goes to its parent.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "activex/picture_box.h"
#include "activex/text_box.h"
#include "sample_control.h"
#include "window/subclass.h"

namespace ax {
namespace {

enum class Target { Control, Element, TextBox };
enum class Input { Click, DoubleClick, Keys };

struct DisabledCase {
    const char* name;
    Target target;
    bool containerDisabled;  // the frame holding the control is disabled, not the target
    Input input;
    bool hooked;           // the target's window has a hook
    QStringList expected;  // the events raised
};

void PrintTo(const DisabledCase& c, std::ostream* os) {
    *os << c.name;
}

class DisabledInputTest : public ::testing::TestWithParam<DisabledCase> {
  protected:
    void SetUp() override {
        form.resize(300, 200);
        frame->setGeometry(0, 0, 300, 200);
        control->setGeometry(10, 10, 200, 100);
        box->setGeometry(0, 0, 100, 50);
        text->setGeometry(100, 0, 100, 24);
        for (Element* element : {static_cast<Element*>(box), static_cast<Element*>(text)}) {
            const QString name = element->Name();
            QObject::connect(element, &Element::MouseDown, [this, name](int b, int, float, float) {
                control->events << name + QStringLiteral(" MouseDown %1").arg(b);
            });
            QObject::connect(element, &Element::Click,
                             [this, name] { control->events << name + QStringLiteral(" Click"); });
            QObject::connect(element, &Element::KeyPress, [this, name](int& keyAscii) {
                control->events << name + QStringLiteral(" KeyPress %1").arg(keyAscii);
            });
        }
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QWidget* target(Target t) const {
        switch (t) {
            case Target::Control:
                return control;
            case Target::Element:
                return box;
            case Target::TextBox:
                return text->editor();
        }
        return nullptr;
    }
    QPoint centreInForm(QWidget* widget) const {
        return widget->mapTo(&form, widget->rect().center());
    }

    QWidget form;
    QWidget* frame = new QWidget(&form);
    testing::SampleControl* control = new testing::SampleControl(frame);
    PictureBox* box = new PictureBox(control, "picItems");
    TextBox* text = new TextBox(control, "txtEdit");
};

TEST_P(DisabledInputTest, RaisesNoEventAndSendsNoMessage) {
    const DisabledCase& c = GetParam();
    QWidget* widget = target(c.target);
    if (c.hooked)
        wnd::SetWindowHook(widget, [this](bool before, bool&, int64_t&, const wnd::Message& m) {
            // Input messages only: disabling moves the focus, which the hooks hear.
            const bool input = (m.msg >= wnd::WM_KEYDOWN && m.msg <= wnd::WM_CHAR) ||
                               (m.msg >= wnd::WM_MOUSEMOVE && m.msg <= wnd::WM_MOUSEWHEEL);
            if (before && input) control->events << QStringLiteral("message %1").arg(m.msg);
        });
    if (c.containerDisabled)
        frame->setEnabled(false);
    else if (c.target == Target::TextBox)
        text->setEnabled(false);
    else
        widget->setEnabled(false);
    const QPoint at = centreInForm(widget);
    switch (c.input) {
        case Input::Click:
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
            break;
        case Input::DoubleClick:
            QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, at);
            break;
        case Input::Keys:
            // Straight to the widget: the focus could not reach it.
            QTest::keyClicks(widget, "ab");
            QTest::keyClick(widget, Qt::Key_Return);
            break;
    }
    EXPECT_EQ(control->events, c.expected);
    EXPECT_EQ(text->Text(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Disabled, DisabledInputTest,
    ::testing::Values(
        DisabledCase{"ControlClicked", Target::Control, false, Input::Click, false, {}},
        DisabledCase{"ControlDoubleClicked", Target::Control, false, Input::DoubleClick, false, {}},
        DisabledCase{"ControlTyped", Target::Control, false, Input::Keys, false, {}},
        DisabledCase{"HookedControlClicked", Target::Control, false, Input::Click, true, {}},
        DisabledCase{"HookedControlTyped", Target::Control, false, Input::Keys, true, {}},
        DisabledCase{
            "ControlInDisabledFrameClicked", Target::Control, true, Input::Click, false, {}},
        DisabledCase{"ControlInDisabledFrameTyped", Target::Control, true, Input::Keys, false, {}},
        DisabledCase{"ElementClicked",
                     Target::Element,
                     false,
                     Input::Click,
                     true,
                     {"MouseDown 1", "MouseUp 1", "Click"}},
        DisabledCase{
            "ElementInDisabledFrameClicked", Target::Element, true, Input::Click, true, {}},
        DisabledCase{"TextBoxClicked",
                     Target::TextBox,
                     false,
                     Input::Click,
                     false,
                     {"MouseDown 1", "MouseUp 1", "Click"}},
        DisabledCase{
            "TextBoxInDisabledFrameClicked", Target::TextBox, true, Input::Click, false, {}},
        DisabledCase{"TextBoxInDisabledFrameTyped", Target::TextBox, true, Input::Keys, true, {}}),
    [](const ::testing::TestParamInfo<DisabledCase>& test) {
        return std::string(test.param.name);
    });

// A press the control never saw ends in no Click, even when the control is enabled before the
// button comes up; once enabled, a whole click reaches it.
TEST_F(DisabledInputTest, APressWhileDisabledEndsInNoClick) {
    const QPoint at = centreInForm(control) + QPoint(0, 30);
    control->setEnabled(false);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
    control->setEnabled(true);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(control->events, QStringList{"MouseUp 1"});
    control->events.clear();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at, 1000);
    EXPECT_EQ(control->events, (QStringList{"MouseDown 1", "MouseUp 1", "Click"}));
}

}  // namespace
}  // namespace ax
