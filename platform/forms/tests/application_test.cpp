// The application object's rules for every event: input handled to its end before more input
// runs, and a runtime error escaping a handler shown in the error box, the program going on.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "activex/label.h"
#include "forms/application.h"
#include "forms/form.h"
#include "runtime/doevents.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

// Builds the window both tests send input to: a form with a single label, whose signals the tests
// connect their handlers to.
class ShownForm : public forms::Form {
  public:
    // The form is shown and its pending events are run before the constructor returns, so a caller
    // can click the label at once. A caller that wants the form modal has to hide it first.
    explicit ShownForm(const QString& name) : Form(name) {
        setClientSize(3000, 1500);
        label = add<ax::Label>(QStringLiteral("lblAct"), {300, 300, 1500, 600});
        label->setCaption(QStringLiteral("Act"));
        move(60, 60);
        Show();
        testsupport::processPending();
    }
    QPoint labelMiddle() const { return label->rect().center(); }

    ax::Label* label;
};

// Each case lets an error escape a handler and expects exactly one critical box with the program's
// title. The click case runs twice to show that the first error leaves the handler connected and
// the label answering.
TEST(Application, ErrorEscapingAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
    testsupport::ScriptedMessageBoxes boxes;
    // The QPointer turns null if the form is destroyed, so the check near the end can test it
    // before it touches the form.
    auto* form = new ShownForm(QStringLiteral("frmFaulty"));
    const QPointer<forms::Form> alive(form);
    int clicks = 0;
    QObject::connect(form->label, &ax::Label::Click, form, [&] {
        // Counted before the raise, so a click that ends in an error still counts.
        ++clicks;
        rt::raise(rt::err::TypeMismatch);
    });

    struct Case {
        const char* name;
        std::function<void()> act;
        QString text;
    };
    const Case cases[] = {
        {"a click handler", [&] { testsupport::mouseClick(form->label, form->labelMiddle()); },
         QStringLiteral("Run-time error '13':\n\nType mismatch")},
        {"the same handler again",
         [&] { testsupport::mouseClick(form->label, form->labelMiddle()); },
         QStringLiteral("Run-time error '13':\n\nType mismatch")},
        {"a timer",
         [] {
             // This callback runs from the event loop rather than from a call made here, so it is
             // wrapped by handlerForQt, which takes the error to the box.
             QTimer::singleShot(0, rt::handlerForQt([] { rt::raise(91); }));
             testsupport::processPending();
         },
         QStringLiteral("Run-time error '91':\n\nObject variable or With block variable not set")},
        {"an error of the program's own",
         [] {
             QTimer::singleShot(
                 0, rt::handlerForQt([] { rt::raise(1004, QStringLiteral("Record not found")); }));
             testsupport::processPending();
         },
         QStringLiteral("Run-time error '1004':\n\nRecord not found")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the expected count of one box is this case's own.
        boxes.clear();
        c.act();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].prompt, c.text);
        EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
        EXPECT_EQ(boxes.shown()[0].title, forms::applicationTitle());
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(alive && form->isVisible());
    form->Unload();
}

// A modal window opened by an input handler runs an event loop of its own: there input arrives
// as usual, also while DoEvents runs.
TEST(Application, AModalWindowOpenedByAnInputHandlerGetsItsInput) {
    ShownForm opener(QStringLiteral("frmOpener"));
    ShownForm* modal = nullptr;
    QStringList seen;
    QObject::connect(opener.label, &ax::Label::MouseDown, &opener, [&] {
        modal = new ShownForm(QStringLiteral("frmModal"));
        modal->move(400, 300);  // clear of the opener
        modal->Hide();
        QObject::connect(modal->label, &ax::Label::Click, modal,
                         [&] { seen << QStringLiteral("modal click"); });
        // Queued before the modal Show, which does not return until the window closes, so this
        // runs inside the modal loop. The queued click is delivered during DoEvents, hence "modal
        // click" comes before "after DoEvents"; Unload then ends the loop.
        QTimer::singleShot(0, modal, [&] {
            testsupport::queueClick(modal->label, modal->labelMiddle());
            rt::DoEvents();
            seen << QStringLiteral("after DoEvents");
            modal->Unload();
        });
        modal->Show(forms::vbModal);
        seen << QStringLiteral("modal closed");
    });
    testsupport::mousePress(opener.label, opener.labelMiddle());
    testsupport::mouseRelease(opener.label, opener.labelMiddle());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("modal click"), QStringLiteral("after DoEvents"),
                                 QStringLiteral("modal closed")}));
    opener.Hide();
}

}  // namespace
