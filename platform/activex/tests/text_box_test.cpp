// The text box as a user meets it: keys typed into the shown box, what it then holds, and
// what it draws.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <QApplication>

#include "activex/extender.h"
#include "activex/text_box.h"
#include "gdi/dc.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"

namespace {

using ax::TextBox;

class TextBoxTest : public ::testing::Test {
  protected:
    TextBox* makeBox(bool multiLine, QRect pixels = {10, 10, 160, 80}) {
        auto* box = host.add<TextBox>(pixels, host.widget(), QStringLiteral("txtObject"));
        box->setMultiLine(multiLine);
        box->SetFocus();
        return box;
    }
    // Rows of the box's text area that hold dark (text) pixels, in bands of touching rows. The
    // outer logical pixel, a one-line box's frame with its darker corners, is left out.
    static int textBands(TextBox* box) {
        QWidget* area = box->editWidget();
        if (auto* multi = qobject_cast<QPlainTextEdit*>(area)) area = multi->viewport();
        const QImage image = area->grab().toImage();
        const int frame = gdi::deviceEdge(1, image.devicePixelRatio());
        int bands = 0;
        bool inBand = false;
        for (int y = frame; y < image.height() - frame; ++y) {
            bool dark = false;
            for (int x = frame; x < image.width() - frame && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 100;
            if (dark && !inBand) ++bands;
            inBand = dark;
        }
        return bands;
    }

    testsupport::HostWindow host;
};

TEST_F(TextBoxTest, EnterBreaksTheLineOfAMultiLineBoxOnly) {
    struct Case {
        bool multiLine;
        const char* text;
        int bands;
    } cases[] = {{true, "one\r\ntwo", 2}, {false, "onetwo", 1}};
    for (const Case& c : cases) {
        TextBox* box = makeBox(c.multiLine);
        testsupport::typeText(box->editWidget(), QStringLiteral("one"));
        testsupport::keyClick(box->editWidget(), Qt::Key_Return);
        testsupport::typeText(box->editWidget(), QStringLiteral("two"));
        EXPECT_EQ(box->Text(), QLatin1String(c.text)) << c.multiLine;
        EXPECT_EQ(box->SelStart(), int(box->Text().size())) << c.multiLine;
        EXPECT_EQ(textBands(box), c.bands) << c.multiLine;
        delete box;
    }
}

// A text longer than the box, put there by code (a record shown), is shown from its start with
// the caret before its first character, as a short text that fits is.
TEST_F(TextBoxTest, ATextSetByCodeShowsItsStart) {
    const QString start = QStringLiteral("Wheel bearing");
    TextBox* fits = makeBox(false, {10, 10, 160, 24});
    fits->setText(start);
    TextBox* longer = makeBox(false, {10, 50, 160, 24});
    longer->setText(start + QStringLiteral(" worn, replaced with a spare from the store; belt "
                                           "tension adjusted and the guard refitted."));
    EXPECT_EQ(longer->SelStart(), 0);
    // Neither box has the focus now (a third has): no caret in either picture.
    makeBox(false, {10, 90, 160, 24});
    const QImage expected = fits->editWidget()->grab().toImage();
    const QImage shown = longer->editWidget()->grab().toImage();
    ASSERT_EQ(expected.size(), shown.size());
    // The first word, drawn where the short text draws it.
    const QRect firstWord(0, 0, 40, expected.height());
    EXPECT_EQ(shown.copy(firstWord), expected.copy(firstWord))
        << "the box shows the end of its text, not its start";
}

TEST_F(TextBoxTest, AMultiLineBoxKeepsCrLfAndCountsItInTheSelection) {
    TextBox* box = makeBox(true);
    int changes = 0;
    QObject::connect(box, &TextBox::Change, [&] { ++changes; });
    box->setText(QStringLiteral("Setup\r\nStaff\r\n"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->Text(), QLatin1String("Setup\r\nStaff\r\n"));
    EXPECT_EQ(textBands(box), 2);
    box->setSelStart(7);  // after the first line break
    box->setSelLength(5);
    EXPECT_EQ(box->SelText(), QLatin1String("Staff"));
    box->setSelStart(3);
    box->setSelLength(6);
    EXPECT_EQ(box->SelText(), QLatin1String("up\r\nSt"));
    box->setSelText(QStringLiteral("X"));
    EXPECT_EQ(box->Text(), QLatin1String("SetXaff\r\n"));
}

TEST_F(TextBoxTest, WordsWrapUnlessAHorizontalBarIsAsked) {
    const QString words = QStringLiteral("the pump in the boiler house leaks at its seal");
    struct Case {
        int scrollBars;
        bool horizontal;
        bool vertical;
    } cases[] = {{ax::vbSBNone, false, false},
                 {ax::vbVertical, false, true},
                 {ax::vbHorizontal, true, false},
                 {ax::vbBoth, true, true}};
    for (const Case& c : cases) {
        TextBox* box = makeBox(true, {10, 10, 140, 90});
        box->setScrollBars(c.scrollBars);
        box->setText(words);
        auto* area = static_cast<QPlainTextEdit*>(box->editWidget());
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.horizontal) << c.scrollBars;
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.vertical) << c.scrollBars;
        // Wrapped onto several lines, or on one line with a horizontal bar.
        if (c.horizontal) {
            EXPECT_EQ(textBands(box), 1) << c.scrollBars;
        } else {
            EXPECT_GE(textBands(box), 2) << c.scrollBars;
        }
        delete box;
    }
}

TEST_F(TextBoxTest, MaxLengthLockAndKeyHandlersHoldForSeveralLines) {
    TextBox* box = makeBox(true);
    box->setMaxLength(6);
    testsupport::typeText(box->editWidget(), QStringLiteral("ab"));
    testsupport::keyClick(box->editWidget(), Qt::Key_Return);
    testsupport::typeText(box->editWidget(), QStringLiteral("cdef"));
    EXPECT_EQ(box->Text(), QLatin1String("ab\r\ncd"));  // the break counts two

    box->setText({});
    QObject::connect(box, &TextBox::KeyPress, [](int& KeyAscii) {
        if (KeyAscii == 13) KeyAscii = 0;
    });
    testsupport::typeText(box->editWidget(), QStringLiteral("x"));
    testsupport::keyClick(box->editWidget(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), QLatin1String("x"));

    box->setLocked(true);
    testsupport::typeText(box->editWidget(), QStringLiteral("y"));
    EXPECT_EQ(box->Text(), QLatin1String("x"));
    EXPECT_TRUE(box->MultiLine());
    EXPECT_EQ(box->editor(), nullptr);
}

// A length limit counts characters as the database does: one beyond the Basic Multilingual Plane
// counts one, though it takes two UTF-16 units. One that does not fit is refused, as a letter
// past the limit is, however the user or SelText puts it in; the box never holds half of it,
// which a database would store as "?".
TEST_F(TextBoxTest, ACharacterBeyondTheBasicPlaneCountsOneAndGoesWholeOrNotAtAll) {
    const QString emoji = QStringLiteral("\U0001F600");
    const QString kanji = QStringLiteral("\U00020BB7");
    enum How { Typed, Pasted, Inserted };
    struct Case {
        const char* name;
        bool multiLine;
        How how;
        QString before;
        int caret;
        QString input;
        QString after;
        int changes;
    } cases[] = {
        {"typed at the limit", false, Typed, "abcdef", 6, emoji, "abcdef", 0},
        {"typed where one character is left", false, Typed, "abcde", 5, emoji, "abcde" + emoji, 1},
        {"typed between letters", false, Typed, "abcdef", 2, kanji, "abcdef", 0},
        {"typed into several lines", true, Typed, "abcdef", 6, emoji, "abcdef", 0},
        {"typed into several lines where it fits", true, Typed, "abcde", 5, emoji, "abcde" + emoji,
         1},
        {"pasted after a letter that fits", false, Pasted, "abcde", 5, "x" + emoji, "abcdex", 1},
        {"pasted alone", false, Pasted, "abcdef", 0, kanji, "abcdef", 0},
        {"inserted between letters", false, Inserted, "abcd", 1, emoji + kanji + emoji,
         "a" + emoji + kanji + "bcd", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox* box = makeBox(c.multiLine);
        box->setMaxLength(6);
        box->setText(c.before);
        box->setSelStart(c.caret);
        int changes = 0;
        QObject::connect(box, &TextBox::Change, [&] { ++changes; });
        switch (c.how) {
            case Typed:
                testsupport::typeText(box->editWidget(), c.input);
                break;
            case Pasted:
                QApplication::clipboard()->setText(c.input);
                testsupport::keyClick(box->editWidget(), Qt::Key_V, Qt::ControlModifier);
                break;
            case Inserted:
                box->setSelText(c.input);
                break;
        }
        EXPECT_EQ(box->Text(), c.after);
        EXPECT_EQ(changes, c.changes) << "a Change without a change, or none";
        delete box;
    }
}

// The limit holds only what the user types or pastes: a text set by code is kept whole, however
// long (a name another program stored, 45 letters and eight emoji in a box of 50 characters).
// The user cannot lengthen it, but can shorten it, also while it stays too long, or undo that,
// and then types up to the limit again.
TEST_F(TextBoxTest, ATextSetByCodeIsKeptWholeAndOnlyTheUserIsHeldToTheLimit) {
    const QString letters(45, QLatin1Char('x'));
    const QString emoji = QStringLiteral("\U0001F600");
    const QString stored = letters + emoji.repeated(8);  // 53 characters, 61 UTF-16 units
    enum How { Nothing, Typed, Pasted, LimitSetAgain, Shortened, ShortenedAndUndone };
    struct Case {
        const char* name;
        How how;
        int selStart;  // -1: at the end
        int selLength;
        QString input;
        QString after;
    } cases[] = {
        {"nothing done", Nothing, 0, 0, {}, stored},
        {"limit set again", LimitSetAgain, 0, 0, {}, stored},
        {"typed at the end", Typed, -1, 0, QStringLiteral("ab"), stored},
        {"typed at the start", Typed, 0, 0, QStringLiteral("a"), stored},
        {"pasted at the end", Pasted, -1, 0, QStringLiteral("ab"), stored},
        // What fits of a paste goes in, counted after the selection it replaces.
        {"pasted over six letters", Pasted, 0, 6, QStringLiteral("abcdef"),
         QStringLiteral("abc") + letters.mid(6) + emoji.repeated(8)},
        {"shortened, then typed", Shortened, -1, 0, QStringLiteral("yz"),
         letters + emoji.repeated(4) + QStringLiteral("y")},
        {"shortened, undone, then typed", ShortenedAndUndone, -1, 0, QStringLiteral("a"),
         letters + emoji.repeated(7)},
    };
    for (const bool multiLine : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (multiLine ? ", several lines" : ", one line"));
            TextBox* box = makeBox(multiLine);
            box->setMaxLength(50);
            int changes = 0;
            QObject::connect(box, &TextBox::Change, [&] { ++changes; });
            box->setText(stored);
            EXPECT_EQ(box->Text(), stored) << "cut as it was put in";
            EXPECT_EQ(changes, 1);
            box->setSelStart(c.selStart < 0 ? int(stored.size()) : c.selStart);
            box->setSelLength(c.selLength);
            QWidget* editor = box->editWidget();
            switch (c.how) {
                case Nothing:
                    break;
                case LimitSetAgain:
                    box->setMaxLength(10);
                    break;
                case Typed:
                    testsupport::typeText(editor, c.input);
                    break;
                case Pasted:
                    QApplication::clipboard()->setText(c.input);
                    testsupport::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
                    break;
                case Shortened:
                    testsupport::keyClick(editor, Qt::Key_Backspace);
                    EXPECT_EQ(box->Text(), letters + emoji.repeated(7))
                        << "an emoji goes whole, and the text, still too long, is shorter";
                    for (int i = 0; i < 3; ++i)
                        testsupport::keyClick(editor, Qt::Key_Backspace);
                    testsupport::typeText(editor, c.input);
                    break;
                case ShortenedAndUndone:
                    // Two steps to undo, the caret moved between them.
                    testsupport::keyClick(editor, Qt::Key_Backspace);
                    testsupport::keyClick(editor, Qt::Key_Left);
                    testsupport::keyClick(editor, Qt::Key_Backspace);
                    testsupport::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
                    EXPECT_EQ(box->Text(), letters + emoji.repeated(7)) << "the undo is cut";
                    testsupport::typeText(editor, c.input);
                    break;
            }
            const QString& after = c.after;
            EXPECT_EQ(box->Text(), after);
            if (after == stored && c.how != ShortenedAndUndone) {
                EXPECT_EQ(changes, 1) << "a Change for an edit refused";
            }
            EXPECT_EQ(box->SelText(), QString());
            EXPECT_LE(box->SelStart(), int(after.size()));
            delete box;
        }
    }
}

// Opens the editor's context menu and chooses Paste in it.
void menuPaste(QWidget* editor) {
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                           editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Paste"))) action->trigger();
    menu->close();
}

// An input the limit refuses or cuts leaves the undo history as it was: Ctrl+Z then undoes the
// user's last edit that went in, a cut paste whole, and only that.
TEST_F(TextBoxTest, AnInputTheLimitRefusesOrCutsKeepsTheUndo) {
    const QString address = QStringLiteral("12 Marina Road\r\n") + QString(84, u'a');  // 100
    const QString kanji = QStringLiteral("\U00020BB7");
    const QString stored = QString(45, u'k') + kanji.repeated(8);  // 53 characters
    const QString typed = QString(40, u'k') + QStringLiteral("xy");
    // Home, End: of the text. MenuPaste: Paste in the box's context menu.
    enum Step { Home, End, SelectRight, BackSpace, Undo, Type, Paste, MenuPaste };
    struct Action {
        Step step;
        QString input;   // typed or pasted; for SelectRight, one key per character
        QString expect;  // the text after the step; null: not compared
    };
    struct Case {
        const char* name;
        bool multiLine;
        QString before;  // set by code; the limit is 100 in several lines, 50 in one
        std::vector<Action> actions;
    } cases[] = {
        {"a key refused after a BackSpace, several lines",
         true,
         address + QStringLiteral("b"),
         {{End, {}, {}},
          {BackSpace, {}, address},
          {Type, QStringLiteral("z"), address},
          {Undo, {}, address + QStringLiteral("b")}}},
        {"a key refused after one that went in, several lines",
         true,
         address,
         {{End, {}, {}},
          {BackSpace, {}, address.chopped(1)},
          {Type, QStringLiteral("z"), address.chopped(1) + QStringLiteral("z")},
          {Type, QStringLiteral("z"), address.chopped(1) + QStringLiteral("z")},
          {Undo, {}, address.chopped(1)},
          {Undo, {}, address}}},
        {"a paste cut in several lines, a line break counting two",
         true,
         address.left(95),
         {{End, {}, {}},
          {Type, QStringLiteral("b"), address.left(95) + QStringLiteral("b")},
          {Paste, QStringLiteral("cd\nef"), address.left(95) + QStringLiteral("bcd\r\n")},
          {Undo, {}, address.left(95) + QStringLiteral("b")}}},
        {"a paste cut in one line raised for a longer text",
         false,
         stored,
         {{Home, {}, {}},
          {SelectRight, QStringLiteral("kkkkkk"), {}},
          {Paste, QStringLiteral("abcdef"), QStringLiteral("abc") + stored.mid(6)},
          {Undo, {}, stored}}},
        {"a paste cut in one line after typing",
         false,
         QString(40, u'k'),
         {{End, {}, {}},
          {Type, QStringLiteral("xy"), typed},
          {Paste, QStringLiteral("0123456789"), typed + QStringLiteral("01234567")},
          {Undo, {}, typed}}},
        {"a paste from the menu cut in one line",
         false,
         QString(40, u'k'),
         {{End, {}, {}},
          {Type, QStringLiteral("xy"), typed},
          {MenuPaste, QStringLiteral("0123456789"), typed + QStringLiteral("01234567")},
          {Undo, {}, typed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox* box = makeBox(c.multiLine);
        box->setMaxLength(c.multiLine ? 100 : 50);
        box->setText(c.before);
        QWidget* editor = box->editWidget();
        const Qt::KeyboardModifiers wholeText = c.multiLine ? Qt::ControlModifier : Qt::NoModifier;
        for (const Action& a : c.actions) {
            switch (a.step) {
                case Home:
                    testsupport::keyClick(editor, Qt::Key_Home, wholeText);
                    break;
                case End:
                    testsupport::keyClick(editor, Qt::Key_End, wholeText);
                    break;
                case SelectRight:
                    for (qsizetype i = 0; i < a.input.size(); ++i)
                        testsupport::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
                    EXPECT_EQ(box->SelText().toStdString(), a.input.toStdString());
                    break;
                case BackSpace:
                    testsupport::keyClick(editor, Qt::Key_Backspace);
                    break;
                case Undo:
                    testsupport::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
                    break;
                case Type:
                    testsupport::typeText(editor, a.input);
                    break;
                case Paste:
                    QApplication::clipboard()->setText(a.input);
                    testsupport::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
                    break;
                case MenuPaste:
                    QApplication::clipboard()->setText(a.input);
                    menuPaste(editor);
                    break;
            }
            if (!a.expect.isNull()) {
                EXPECT_EQ(box->Text().toStdString(), a.expect.toStdString())
                    << "after step " << (&a - c.actions.data());
            }
        }
        delete box;
    }
}

// A box without a tab stop is passed over by Tab, whether it was made multi-line before or
// after; a locked box takes neither typing nor a paste.
TEST_F(TextBoxTest, TabPassesOverABoxWithoutTabStopAndALockedBoxTakesNoPaste) {
    for (const bool multiLineFirst : {false, true}) {
        TextBox* boxes[3];
        for (int i = 0; i < 3; ++i)
            boxes[i] = host.add<TextBox>({10, 10 + 40 * i, 160, 30}, host.widget(),
                                         QStringLiteral("txtObject"));
        TextBox* skipped = boxes[1];
        if (multiLineFirst) skipped->setMultiLine(true);
        ax::Extender(skipped).setTabStop(false);
        if (!multiLineFirst) skipped->setMultiLine(true);
        EXPECT_FALSE(ax::Extender(skipped).TabStop());
        boxes[0]->SetFocus();
        testsupport::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), boxes[2]->editWidget()) << multiLineFirst;

        skipped->setText(QStringLiteral("7"));
        skipped->setLocked(true);
        QApplication::clipboard()->setText(QStringLiteral("999"));
        skipped->SetFocus();
        testsupport::keyClick(skipped->editWidget(), Qt::Key_V, Qt::ControlModifier);
        testsupport::typeText(skipped->editWidget(), QStringLiteral("9"));
        EXPECT_EQ(skipped->Text(), QLatin1String("7")) << multiLineFirst;
        for (TextBox* box : boxes)
            delete box;
    }
}

}  // namespace
