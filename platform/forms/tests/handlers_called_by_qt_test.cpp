// Each way Qt reaches a handler of ours: a runtime error escaping the handler shows the error box
// and the program goes on. The error ends where the handler was called, never in Qt's frames:
// passing through them would leave Qt's clean-up undone (leaks the sanitizer build reports) and,
// with no catch of last resort in the application object, escape to the test.

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "activex/label.h"
#include "activex/picture_box.h"
#include "activex/text_box.h"
#include "forms/application.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/data_combo.h"
#include "forms/form.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"
#include "window/subclass.h"

namespace {

// Every way in kWays ends in this one error, so a single expected prompt, number 13 with its text,
// serves them all.
void fault() {
    rt::raise(rt::err::TypeMismatch);
}

// A window hook that fails on one message.
void hookFailingOn(QWidget* window, uint32_t msg) {
    // The lambda takes msg by value because it is called long after this function has returned. It
    // raises only when before is true, so a hook called on both sides of a message still fails
    // once, and the test's count of one box holds.
    wnd::SetWindowHook(window, [msg](bool before, bool&, int64_t&, const wnd::Message& m) {
        if (before && m.msg == msg) fault();
    });
}

// A window whose own handlers fail while armed.
class FaultyForm : public forms::Form {
  public:
    // The controls must not overlap, or a click at one's centre could land on another: in the left
    // column the text box ends at 1800 + 315 = 2115 and the label starts at 2400, while the
    // picture box starts at 2100, right of the column's end at 1800. Showing the window may resize
    // it, which is harmless because armed is already false when this body runs.
    FaultyForm() : Form(QStringLiteral("frmFaulty")) {
        setClientSize(4000, 3000);
        label = add<ax::Label>(QStringLiteral("lblAct"), {300, 2400, 1500, 300});
        label->setCaption(QStringLiteral("Act"));
        check = add<forms::CheckBox>(QStringLiteral("chkObject"), {300, 300, 1500, 300});
        combo = add<forms::ComboBox>(QStringLiteral("cmbObject"), {300, 800, 1500, 315});
        combo->AddItem(QStringLiteral("One"));
        combo->AddItem(QStringLiteral("Two"));
        list = add<forms::DataCombo>(QStringLiteral("dcmbObject"), {300, 1300, 1500, 315});
        text = add<ax::TextBox>(QStringLiteral("txtObject"), {300, 1800, 1500, 315});
        picture = add<ax::PictureBox>(QStringLiteral("picObject"), {2100, 300, 1200, 900});
        connect(label, &ax::Label::Click, this, [this] { ++clicks; });
        move(60, 60);
        Show();
        activateWindow();
        testsupport::processPending();
    }

    void Form_Resize() override {
        if (armed) fault();
    }
    void QueryUnload(int&, int) override {
        if (armed) fault();
    }

    ax::Label* label;
    forms::CheckBox* check;
    forms::ComboBox* combo;
    forms::DataCombo* list;
    ax::TextBox* text;
    ax::PictureBox* picture;
    bool armed = false;
    int clicks = 0;
};

struct Way {
    const char* name;
    std::function<void(FaultyForm&)> arm;  // connects the failing handler
    std::function<void(FaultyForm&)> act;  // makes Qt call it
};

// GoogleTest finds this by argument lookup, so it must stay in Way's namespace; without it a
// failing case would be printed as the raw bytes of the struct.
void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class HandlersCalledByQt : public ::testing::TestWithParam<Way> {};

// The boxes are scripted before the form exists, so no error can open a real one. Then arm
// prepares the failure, act sets it off, and the events run afterwards deliver whatever act only
// queued, such as the posted message, the timer and the queued call.
TEST_P(HandlersCalledByQt, AnErrorShowsTheBoxAndTheProgramGoesOn) {
    testsupport::ScriptedMessageBoxes boxes;
    auto* form = new FaultyForm;
    const QPointer<forms::Form> alive(form);
    GetParam().arm(*form);
    GetParam().act(*form);
    testsupport::processPending();

    // None would mean that the handler was not reached or its error was lost, two that it ran
    // twice. This has to stop the test, since the next lines read the first box.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, QStringLiteral("Run-time error '13':\n\nType mismatch"));
    EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(form->isVisible());
    // The program goes on: the window still takes input.
    testsupport::mouseClick(form->label, form->label->rect().center());
    EXPECT_EQ(form->clicks, 1);
    // QueryUnload raises while armed is set, so the form is disarmed before it is unloaded;
    // otherwise this clean-up could fail as well.
    form->armed = false;
    form->Unload();
    testsupport::processPending();
}

// Handlers connected to the controls' signals are passed bare, so the error has to be stopped by
// the code that emits the signal. Where Qt itself calls the function, as for the timer and the
// queued call, it goes in wrapped by rt::handlerForQt.
const Way kWays[] = {
    {"a signal of Qt's check box: a click on it",
     [](FaultyForm& f) { QObject::connect(f.check, &forms::CheckBox::Click, &f, fault); },
     [](FaultyForm& f) { testsupport::mouseClick(f.check, f.check->rect().center()); }},
    {"a signal of Qt's combo box: a key choosing from it",
     [](FaultyForm& f) { QObject::connect(f.combo, &forms::ComboBox::Click, &f, fault); },
     [](FaultyForm& f) {
         f.combo->setFocus();
         testsupport::keyClick(f.combo, Qt::Key_Down);
     }},
    {"an event filter: a key typed into a data combo",
     [](FaultyForm& f) { QObject::connect(f.list, &forms::DataCombo::KeyPress, &f, fault); },
     [](FaultyForm& f) {
         f.list->setFocus();
         testsupport::keyClick(f.list, Qt::Key_A);
     }},
    {"a focus change: a text box getting the focus",
     [](FaultyForm& f) { QObject::connect(f.text, &ax::TextBox::GotFocus, &f, fault); },
     [](FaultyForm& f) { f.text->SetFocus(); }},
    {"a focus change: a text box losing the focus",
     [](FaultyForm& f) {
         // The text box must already hold the focus when the handler is connected, as only then
         // does moving the focus to the check box make it lose it.
         f.text->SetFocus();
         testsupport::processPending();
         QObject::connect(f.text, &ax::TextBox::LostFocus, &f, fault);
     },
     [](FaultyForm& f) { f.check->setFocus(); }},
    {"a window's event handler: its size changing", [](FaultyForm& f) { f.armed = true; },
     [](FaultyForm& f) {
         // The width has to change, since Qt sends no resize event for an unchanged size. A
         // visible window gets the event inside this call, so it can be disarmed straight after,
         // and a later resize cannot show a second box.
         f.resize(f.width() + 40, f.height());
         f.armed = false;
     }},
    {"a window's event handler: its close box", [](FaultyForm& f) { f.armed = true; },
     [](FaultyForm& f) {
         // The close event is handled before close() returns, so QueryUnload fails while the form
         // is still armed. The test then expects the window to be still there and visible.
         f.close();
         f.armed = false;
     }},
    {"a control's event handler: its size changing",
     [](FaultyForm& f) { QObject::connect(f.picture, &ax::PictureBox::Resize, &f, fault); },
     [](FaultyForm& f) { f.picture->resize(f.picture->width() + 10, f.picture->height()); }},
    {"a window hook: a press on the hooked window",
     [](FaultyForm& f) { hookFailingOn(f.picture, wnd::WM_LBUTTONDOWN); },
     [](FaultyForm& f) { testsupport::mouseClick(f.picture, f.picture->rect().center()); }},
    {"a window hook: a message posted to the window",
     [](FaultyForm& f) { hookFailingOn(f.picture, wnd::WM_USER); },
     [](FaultyForm& f) { wnd::PostMessage(f.picture, wnd::WM_USER, 0, 0); }},
    {"a timer's handler", [](FaultyForm&) {},
     [](FaultyForm& f) { QTimer::singleShot(0, &f, rt::handlerForQt(fault)); }},
    {"a queued call", [](FaultyForm&) {},
     [](FaultyForm& f) {
         QMetaObject::invokeMethod(&f, rt::handlerForQt(fault), Qt::QueuedConnection);
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, HandlersCalledByQt, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so "a timer's handler" becomes
                             // "atimershandler". Two ways whose names differ only in spaces or
                             // punctuation would clash.
                             std::string name;
                             for (const char* c = test.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
