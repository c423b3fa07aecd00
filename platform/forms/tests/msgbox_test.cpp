/*
 * Checks the message, input and password boxes in two ways. While a ScriptedMessageBoxes exists,
 * calls are answered from its queued replies and recorded for inspection. Without one, real Qt
 * dialogues open and block the caller, so those tests first queue a zero-delay timer, which fires
 * inside the dialogue's loop, finds the active modal widget and closes it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "forms/msgbox.h"
#include "testsupport/scripted_message_boxes.h"

using namespace forms;

TEST(MsgBox, ScriptedResponderRecordsAndAnswers) {
    testsupport::ScriptedMessageBoxes boxes;
    boxes.answer(vbNo);
    EXPECT_EQ(MsgBox("Sure?", vbYesNo + vbQuestion, "SHUT DOWN"), vbNo);
    EXPECT_EQ(MsgBox("Done"), vbOK);  // unscripted: first button
    // Stops the test here on a wrong count, since the lines below index both records.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "SHUT DOWN");
    EXPECT_EQ(boxes.shown()[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(boxes.shown()[1].title, applicationTitle());  // no title: the application's
    Beep();
    EXPECT_EQ(boxes.beeps(), 1);
}

TEST(MsgBox, InputBoxCancelGivesEmptyTextAndPasswordBoxTellsCancelApart) {
    testsupport::ScriptedMessageBoxes boxes;
    // Replies are used up in order, one a box, and nullopt stands for Cancel. InputBox turns it
    // into an empty string, while PasswordBox passes it on as nullopt.
    boxes.type(std::nullopt);
    boxes.type(QStringLiteral("secret"));
    boxes.type(std::nullopt);
    EXPECT_EQ(InputBox("Name?"), QString());
    EXPECT_EQ(PasswordBox("Password?"), std::optional<QString>("secret"));
    EXPECT_EQ(PasswordBox("Password?"), std::nullopt);
    // Record 0 is the InputBox, so 1 is the first password box.
    EXPECT_TRUE(boxes.shown()[1].masked);
}

// The Qt dialogues really show: press a button of the box while it runs its own loop.
TEST(MsgBox, QtBoxAnswersTheButtonPressed) {
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int expected;
    };
    for (Case c :
         {Case{vbYesNo, QMessageBox::No, vbNo}, Case{vbRetryCancel, QMessageBox::Retry, vbRetry},
          Case{vbOKCancel + vbCritical, QMessageBox::Cancel, vbCancel}}) {
        // Must be queued before MsgBox, which returns only when the box has closed. Capturing c by
        // reference holds because the timer fires during that call, within the same turn of the
        // loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(c.press)->click();
        });
        EXPECT_EQ(MsgBox("Question", c.style, "T"), c.expected);
    }
}

// A short prompt leaves the title whole: the box is wide enough for its title in bold beside
// the frame's icon and buttons.
TEST(MsgBox, QtBoxIsWideEnoughForItsTitle) {
    for (const char* title : {"Brantisol", "Maintainance Reminder Settings"}) {
        SCOPED_TRACE(title);
        // Filled by the timer while the box is still open, and read once MsgBox has returned.
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        MsgBox("Not Available", vbOKOnly, title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // A title 200 pixels wide in bold, for example, asks for a box of at least 320.
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 120);
    }
}

TEST(MsgBox, QtPasswordBoxHidesTyping) {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The echo mode has to be read in here, while the dialogue is still open.
        EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Password);
        dialog->setTextValue("pw");
        dialog->accept();
    });
    EXPECT_EQ(PasswordBox("Password?", "T"), std::optional<QString>("pw"));
}
