// In-cell editing: opening, dressing, the key filter, committing and cancelling.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>

#include "activex/text_box.h"
#include "fake_view.h"
#include "grid/edit/cell_editor.h"
#include "grid/edit/edit_key_filter.h"
#include "grid/model/rval.h"

namespace grid {
namespace {

// Plays the host: it logs each event, then answers as the test has set it up.
struct RecordingEditEvents : EditEvents {
    QStringList raised;
    bool cancelBefore = false;
    bool cancelAfter = false;
    std::function<void(QString&)> rewrite;
    std::vector<int32_t> keys;  // EditKeyPress as received
    ax::AfterHost BeforeEdit(int32_t row, int32_t col, bool& cancel) override {
        raised << QStringLiteral("BeforeEdit %1 %2").arg(row).arg(col);
        cancel = cancelBefore;
        return {};
    }
    ax::AfterHost AfterEdit(int32_t row, int32_t col, QString& value, bool& cancel) override {
        // Logged before the rewrite, so raised shows the value the editor passed in, while the
        // model shows what the host made of it.
        raised << QStringLiteral("AfterEdit %1 %2 %3").arg(row).arg(col).arg(value);
        if (rewrite) rewrite(value);
        cancel = cancelAfter;
        return {};
    }
    ax::AfterHost EditKeyPress(int32_t, int32_t& keyAscii) override {
        // The key arrives after the column filter has run: a refused character is recorded as 0.
        keys.push_back(keyAscii);
        return {};
    }
};

// Columns: text, numeric, Boolean, progress bar; three rows; current cell (0, 0).
struct EditFixture : ::testing::Test, testing::GridFixture {
    QWidget surface;
    EditSettings settings;
    HitGeometry geometry;
    InputState input;
    RecordingEditEvents edits;
    // Must stay the last member. It is built from the surface, settings, geometry, input and edits
    // above it, and members are constructed in order of declaration and destroyed in reverse.
    CellEditor editor{&surface, model, settings, geometry, input, edits};

    EditFixture() {
        model.setSetting(&GridSettings::FontName, QStringLiteral("Arial"));
        fill({{"Name", lgString},
              {"Amount", lgNumeric},
              {"Done", lgBoolean},
              {"Progress", lgProgressBar}},
             {"alpha\t10\tTrue\t50", "beta\t20\tFalse\t0", "gamma\t30\tTrue\t0"});
        // Columns 80 wide and rows 18 high are the figures that the editor rectangles in the tests
        // are worked out from.
        sizeColumns(80);
        sizeRows(18);
        settings.AllowEdit = true;
        settings.Font = ax::Font::create(QStringLiteral("Arial"), 10);
        surface.resize(400, 200);
        EXPECT_TRUE(model.RowColSet(0, 0).asItWas());
        // Filling the grid and setting the current cell raise events of their own; clearing them
        // leaves each test with just those it causes.
        events.raised.clear();
    }
    // Makes the cell current first, because StartEdit takes no cell and works on the current one.
    // Whether the edit was allowed is not reported here, so a test that expects a refusal has to
    // ask EditPending.
    void openAt(int32_t row, int32_t colPos) {
        EXPECT_TRUE(model.RowColSet(row, model.columnAt(colPos)).asItWas());
        bool editable = false;
        EXPECT_TRUE(editor.StartEdit(false, editable).asItWas());
    }
    QString text() { return editor.txtEdit().Text(); }
};

TEST_F(EditFixture, OpensOverTheCellWithItsTextSelected) {
    geometry.HeaderBottom = 20;
    openAt(1, 1);
    ASSERT_TRUE(editor.EditPending());
    EXPECT_EQ(edits.raised, QStringList{QStringLiteral("BeforeEdit 1 1")});
    EXPECT_EQ(text(), QStringLiteral("20"));
    // A length of 2 is the whole of "20", so the first key typed replaces the old value.
    EXPECT_EQ(editor.txtEdit().SelLength(), 2);
    EXPECT_FALSE(editor.txtEdit().isHidden());
    // Column position 1 starts at 80, plus the grid line; row 1 starts at 20 + 18.
    EXPECT_EQ(editor.txtEdit().geometry(), QRect(81, 39, 79, 17));
}

// The editor is a child of the grid's window, whose border (none, flat 1 pixel, 3D 2 pixels)
// lies around the drawing surface that the cell positions are measured on.
TEST_F(EditFixture, TheEditorLiesOnItsCellInsideTheGridsBorder) {
    geometry.HeaderBottom = 20;
    for (int border : {0, 1, 2}) {
        SCOPED_TRACE(border);
        surface.setContentsMargins(border, border, border, border);
        openAt(1, 1);
        // The border shifts the editor but does not shrink it: with 2 pixels it lies at (83, 41),
        // still 79 by 17, one less each way than the 80 by 18 cell.
        EXPECT_EQ(editor.txtEdit().geometry(), QRect(81 + border, 39 + border, 79, 17));
        editor.CancelEdit();
    }
}

TEST_F(EditFixture, RefusalsLeaveThePreviousStateAlone) {
    openAt(0, 2);  // Boolean column
    EXPECT_FALSE(editor.EditPending());
    // Forcing the edit does not help either: a Boolean cell has no text editor to open.
    EXPECT_TRUE(editor.ForceCellEdit(0, 2).asItWas());
    EXPECT_FALSE(editor.EditPending());

    edits.cancelBefore = true;
    openAt(1, 0);
    EXPECT_FALSE(editor.EditPending());
    // A refusal by the host must not leave the row behind, or later code would take it for an open
    // edit.
    EXPECT_EQ(editor.EditRow(), -1);
    EXPECT_TRUE(editor.txtEdit().isHidden());

    edits.cancelBefore = false;
    settings.AllowEdit = false;
    // Starts as true so that the false below proves StartEdit wrote it.
    bool editable = true;
    EXPECT_TRUE(editor.StartEdit(false, editable).asItWas());
    EXPECT_FALSE(editable);
    EXPECT_TRUE(
        editor.ForceCellEdit(2, 0, true).asItWas());  // code may edit while the user may not
    EXPECT_TRUE(editor.EditPending());
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(input.LastKeyCode, 113);
    // The forced edit went ahead without switching the user's setting on.
    EXPECT_FALSE(settings.AllowEdit);
}

TEST_F(EditFixture, ForceCellEditOnAnEmptyGridOpensNothing) {
    EXPECT_TRUE(model.Clear().asItWas());
    EXPECT_TRUE(editor.ForceCellEdit(0, 0).asItWas());
    EXPECT_FALSE(editor.EditPending());
}

TEST_F(EditFixture, CommitStoresTheValueWithTotalAndChangedBit) {
    openAt(1, 1);
    editor.txtEdit().setText(QStringLiteral("25"));
    EXPECT_EQ(editor.UpdateCell(), Commit::Stored);
    EXPECT_FALSE(editor.EditPending());
    EXPECT_TRUE(editor.txtEdit().isHidden());
    EXPECT_EQ(model.CellText(1, 1), QStringLiteral("25"));
    // The total moves with the stored value: 10 + 25 + 30 = 65, where it was 60.
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 65);
    EXPECT_TRUE(model.CellChanged(1, 1));
    EXPECT_EQ(edits.raised.last(), QStringLiteral("AfterEdit 1 1 25"));
}

TEST_F(EditFixture, UnchangedOrBlankTextsAndHostRewrites) {
    openAt(0, 0);
    // Unchanged text counts as Stored, so the caller may go on, yet the host is not asked and the
    // cell is not marked as changed.
    EXPECT_EQ(editor.UpdateCell(), Commit::Stored);
    EXPECT_FALSE(edits.raised.join(' ').contains(QStringLiteral("AfterEdit")));
    EXPECT_FALSE(model.CellChanged(0, 0));

    openAt(0, 1);
    editor.txtEdit().setText(QStringLiteral("   "));
    EXPECT_EQ(editor.UpdateCell(), Commit::Stored);
    // Text made of blanks alone is stored as empty and counts as nothing in the total: 20 + 30 =
    // 50.
    EXPECT_EQ(model.CellText(0, 1), QString());
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 50);

    edits.rewrite = [](QString& v) { v = QStringLiteral("100"); };
    openAt(2, 1);
    editor.txtEdit().setText(QStringLiteral("31"));
    EXPECT_EQ(editor.UpdateCell(), Commit::Stored);
    EXPECT_EQ(model.CellText(2, 1), QStringLiteral("100"));
    // The total is built from the host's 100, not from the typed 31: 0 + 20 + 100 = 120.
    EXPECT_DOUBLE_EQ(model.TotalsCol(1), 120);
}

// A bound editor's commit starts from what the control holds: a host that leaves vNewValue
// alone keeps the typed text, one that replaces it has its value stored; both kinds of
// control the program binds (a line edit, a text box) are read.
TEST_F(EditFixture, ABoundEditorCommitsWhatItHoldsUnlessTheHostReplacesIt) {
    // Both controls have surface as parent but live on the stack. They are destroyed when the test
    // body ends, before the fixture's surface, and Qt takes them off its child list, so nothing is
    // deleted twice.
    QLineEdit line(&surface);
    ax::TextBox box(&surface, QStringLiteral("txtBound"));
    struct Case {
        const char* name;
        QWidget* control;
        const char* replacement;  // "" leaves the value alone
        const char* stored;
    };
    const Case cases[] = {
        {"line edit, value left alone", &line, "", "typed"},
        {"line edit, value replaced", &line, "host", "host"},
        {"text box, value left alone", &box, "", "typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.BindControl(0, c.control);
        const QString replacement = QString::fromLatin1(c.replacement);
        // The replacement is captured by value because the handler stays in edits after this pass
        // of the loop, when the local string is gone.
        edits.rewrite = [replacement](QString& value) {
            if (!replacement.isEmpty()) value = replacement;
        };
        openAt(1, 0);
        ASSERT_TRUE(editor.EditPending());
        if (c.control == &line)
            line.setText(QStringLiteral("typed"));
        else
            box.setText(QStringLiteral("typed"));
        EXPECT_EQ(editor.UpdateCell(), Commit::Stored);
        // The second case types the text that the first already stored, and AfterEdit is raised
        // all the same; the built-in editor skips it for unchanged text.
        EXPECT_EQ(edits.raised.last(), QStringLiteral("AfterEdit 1 0 typed"));
        EXPECT_EQ(model.CellText(1, 0), QString::fromLatin1(c.stored));
        EXPECT_TRUE(c.control->isHidden());
    }
}

TEST_F(EditFixture, CancelledCommitKeepsTheEditOpen) {
    openAt(0, 0);
    editor.txtEdit().setText(QStringLiteral("changed"));
    edits.cancelAfter = true;
    EXPECT_EQ(editor.UpdateCell(), Commit::Refused);
    EXPECT_TRUE(editor.EditPending());
    EXPECT_FALSE(editor.txtEdit().isHidden());
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("alpha"));
    // A new edit elsewhere does not start while the old one cannot be committed.
    EXPECT_TRUE(model.SetRowCol(1, 0, false, true).asItWas());
    // The current cell has moved to row 1, but EditCell must first commit the edit in row 0. The
    // host still refuses that, so the open edit stays where it was.
    EXPECT_TRUE(editor.EditCell().asItWas());
    EXPECT_EQ(editor.EditRow(), 0);

    // Cancelling discards the text without a commit, so the host's refusal cannot hold it up.
    editor.CancelEdit();
    EXPECT_FALSE(editor.EditPending());
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("alpha"));
}

TEST_F(EditFixture, CommitWithMoveRightWrapsToTheFirstGoodColumn) {
    settings.EditMove = lgMoveRight;
    openAt(1, 1);
    editor.txtEdit().setText(QStringLiteral("21"));
    events.raised.clear();
    // Positions 2 and 3 follow: 2 is Boolean but editable by move; lock both to force the wrap.
    EXPECT_TRUE(model.LetColLocked(2, true).asItWas());
    EXPECT_TRUE(model.LetColLocked(3, true).asItWas());
    EXPECT_EQ(editor.UpdateCell(true), Commit::Stored);
    // From position 1 the move passes the locked 2 and 3 and wraps to 0 within the same row, not
    // to the next one.
    EXPECT_EQ(model.currentColPos(), 0);
    EXPECT_EQ(model.currentRow(), 1);
    // The move after a commit reports itself through SelectionChanged alone.
    EXPECT_FALSE(events.raised.contains(QStringLiteral("RowColChanged")));
    EXPECT_TRUE(events.raised.contains(QStringLiteral("SelectionChanged")));
    EXPECT_TRUE(model.RowSelected(1));

    settings.EditMove = lgMoveDown;
    openAt(1, 0);
    // The text was not touched here, and the move down still takes place.
    EXPECT_EQ(editor.UpdateCell(true), Commit::Stored);
    EXPECT_EQ(model.currentRow(), 2);
}

TEST_F(EditFixture, EditorTakesAlignmentAndFontOfTheCell) {
    struct Case {
        int32_t alignment;
        int expected;  // text box: 0 left, 1 right, 2 centre
    };
    for (const Case c : {Case{lgAlignRightCenter, 1}, Case{10, 1}, Case{lgAlignCenterCenter, 2},
                         Case{lgAlignLeftBottom, 0}}) {
        EXPECT_TRUE(model.LetCellAlignment(0, 0, c.alignment).asItWas());
        openAt(0, 0);
        EXPECT_EQ(editor.txtEdit().Alignment(), c.expected) << c.alignment;
        editor.CancelEdit();
    }

    EXPECT_TRUE(model.LetCellFontBold(0, 0, true).asItWas());
    EXPECT_TRUE(model.LetCellFontName(0, 0, QStringLiteral("Courier New")).asItWas());
    openAt(0, 0);
    EXPECT_TRUE(editor.txtEdit().Font()->Bold());
    EXPECT_EQ(editor.txtEdit().Font()->Name(), QStringLiteral("Courier New"));
    // The cell sets bold and a font name but no size, so the size still comes from settings.Font.
    EXPECT_DOUBLE_EQ(editor.txtEdit().Font()->Size(), 10);
    editor.CancelEdit();
    // A progress-bar cell's flag word is its value: the style of the last edit stays.
    openAt(0, 3);
    EXPECT_TRUE(editor.txtEdit().Font()->Bold());
    // Bold is left over from the previous edit, but the name is not: it has gone back from Courier
    // New to Arial.
    EXPECT_EQ(editor.txtEdit().Font()->Name(), QStringLiteral("Arial"));
}

// The period passes without being listed, letters are compared with their case, and an empty
// filter accepts the key. For ">" the key comes back unchanged: the upper case is made elsewhere,
// as the typing test below shows.
TEST(EditKeyFilterTest, AcceptsOnlyListedCharactersBesidesBackspaceAndPeriod) {
    const QString digits = QStringLiteral("0123456789");
    EXPECT_EQ(FilterEditKey(digits, '5'), '5');
    EXPECT_EQ(FilterEditKey(digits, 'a'), 0);
    EXPECT_EQ(FilterEditKey(digits, '-'), 0);
    EXPECT_EQ(FilterEditKey(digits, '.'), '.');
    EXPECT_EQ(FilterEditKey(digits, 8), 8);
    EXPECT_EQ(FilterEditKey(QStringLiteral("abc"), 'A'), 0);
    EXPECT_EQ(FilterEditKey(QString(), 'x'), 'x');
    EXPECT_EQ(FilterEditKey(QStringLiteral(">"), 'x'), 'x');
}

TEST_F(EditFixture, TypedKeysPassTheColumnFilter) {
    model.LetColInputFilter(1, QStringLiteral("0123456789"));
    openAt(0, 1);
    editor.txtEdit().setText(QString());
    // The keys go to the inner widget, which takes the keyboard input, so they pass through the
    // same steps as real typing.
    QTest::keyClicks(editor.txtEdit().editor(), QStringLiteral("1a.2"));
    EXPECT_EQ(text(), QStringLiteral("1.2"));
    // The refused "a" still reaches the host, as 0, which is why there are four entries for three
    // characters of text.
    EXPECT_EQ(edits.keys, (std::vector<int32_t>{'1', 0, '.', '2'}));
    // Dropped rather than left open, since the next openAt would otherwise have to commit "1.2"
    // first.
    editor.CancelEdit();

    model.LetColInputFilter(0, QStringLiteral(">"));
    openAt(1, 0);
    editor.txtEdit().setText(QString());
    QTest::keyClicks(editor.txtEdit().editor(), QStringLiteral("ab"));
    EXPECT_EQ(text(), QStringLiteral("AB"));
}

}  // namespace
}  // namespace grid
