// A button on a window whose MouseDown handler opens a modal window or disables the button:
// the button gives up the mouse, and the press it lost raises no Click when it ends over it.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "activex/label.h"
#include "buttons/styled_button.h"
#include "forms/form.h"
#include "testsupport/events.h"
#include "testsupport/scripted_message_boxes.h"
#include "window/capture.h"

namespace {

using buttons::StyledButton;

class Window : public forms::Form {
  public:
    explicit Window(const QString& name, double left) : Form(name) {
        setClientSize(3600, 1800);
        move(int(left), 60);
    }
};

TEST(StyledButtonCapture, APressTheButtonLostRaisesNoClick) {
    testsupport::ScriptedMessageBoxes boxes;  // none is expected
    Window owner(QStringLiteral("frmOwner"), 40);
    auto* button = owner.add<StyledButton>(QStringLiteral("vbSave"), {300, 300, 1500, 500});
    owner.Show();
    Window box(QStringLiteral("frmBox"), 400);
    auto* ok = box.add<ax::Label>(QStringLiteral("lblOK"), {300, 300, 1500, 500});
    testsupport::processPending();
    const QPoint middle = button->rect().center();

    QStringList events;
    QWidget* captureInBox = button;
    std::function<void()> onMouseDown;
    QObject::connect(button, &StyledButton::MouseDown, button, [&] {
        events << QStringLiteral("MouseDown");
        onMouseDown();
    });
    QObject::connect(button, &StyledButton::MouseUp, button,
                     [&] { events << QStringLiteral("MouseUp"); });
    QObject::connect(button, &StyledButton::Click, button,
                     [&] { events << QStringLiteral("Click"); });
    QObject::connect(ok, &ax::Label::Click, ok, [&] {
        events << QStringLiteral("box OK");
        box.Hide();
    });

    // The user lets go of the mouse while the box is up and clicks its OK; or keeps holding
    // it, closes the box by keyboard and lets go over the button; or the handler disables the
    // button for a moment.
    struct Case {
        const char* name;
        std::function<void()> onMouseDown;
        bool answeredWithTheMouse;
    };
    const Case cases[] = {
        {"a modal window answered with the mouse",
         [&] {
             QTimer::singleShot(0, &box, [&] {
                 captureInBox = wnd::GetCapture();
                 testsupport::mouseRelease(button, middle);
                 testsupport::mouseClick(ok, ok->rect().center());
                 if (box.isVisible()) box.Hide();  // the box took no click
             });
             box.Show(forms::vbModal);
         },
         true},
        {"a modal window closed by keyboard while the mouse is held",
         [&] {
             QTimer::singleShot(0, &box, [&] {
                 captureInBox = wnd::GetCapture();
                 box.Hide();
             });
             box.Show(forms::vbModal);
         },
         false},
        {"the button disabled and enabled again",
         [&] {
             button->setEnabled(false);
             captureInBox = wnd::GetCapture();
             button->setEnabled(true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        captureInBox = button;
        onMouseDown = c.onMouseDown;
        testsupport::mousePress(button, middle);
        EXPECT_EQ(captureInBox, nullptr);
        if (!c.answeredWithTheMouse) testsupport::mouseRelease(button, middle);
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.first(), QStringLiteral("MouseDown"));
        EXPECT_EQ(events.contains(QStringLiteral("box OK")), c.answeredWithTheMouse);
        EXPECT_FALSE(events.contains(QStringLiteral("Click"))) << events.join(',').toStdString();
        EXPECT_EQ(wnd::GetCapture(), nullptr);

        events.clear();
        onMouseDown = [] {};
        testsupport::mouseClick(button, middle);
        EXPECT_EQ(events, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("MouseUp"),
                                       QStringLiteral("Click")}))
            << "the next click is an ordinary one";
    }
    EXPECT_TRUE(boxes.shown().empty());
    owner.Hide();
}

}  // namespace
