// The grid's keyboard: navigation, selection, paging, insert and delete, Space, type-ahead.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <utility>

#include "activex/text_box.h"
#include "fake_view.h"
#include "grid/input/key_handler.h"
#include "testsupport/events.h"

namespace grid {
namespace {

// Drives the key handler with raw key codes and checks what happens to the grid model, the cell
// editor and the events raised to the host. The recorder plays the host: it logs each event it
// reports as a line of text and answers the cancellable ones from its flags. The fixture builds
// one model, editor and input state and shares them with the handler, so a test changes a setting,
// sends keys and reads the result from the model or the log. A typed key takes two calls in order,
// KeyDown and then KeyPress, and some tests send just one of them on purpose.
struct KeyRecorder : KeyEvents, EditEvents {
    QStringList raised;
    // The answer to BeforeInsert, BeforeDelete and BeforeEdit. AfterEdit has its own flag, so that
    // a test can refuse an edit before or after it is stored.
    bool cancel = false;
    bool cancelAfter = false;
    // The code is logged on entry, so the log keeps the key as pressed even when the handler sets
    // its copy to 0 afterwards.
    ax::AfterHost KeyDown(int& k, int&) override {
        raised << QStringLiteral("KeyDown %1").arg(k);
        return {};
    }
    ax::AfterHost KeyPress(int& k) override {
        raised << QStringLiteral("KeyPress %1").arg(k);
        return {};
    }
    ax::AfterHost KeyUp(int& k, int&) override {
        raised << QStringLiteral("KeyUp %1").arg(k);
        return {};
    }
    ax::AfterHost BeforeInsert(int32_t r, bool& c) override {
        raised << QStringLiteral("BeforeInsert %1").arg(r);
        c = cancel;
        return {};
    }
    ax::AfterHost AfterInsert(int32_t r) override {
        raised << QStringLiteral("AfterInsert %1").arg(r);
        return {};
    }
    ax::AfterHost BeforeDelete(int32_t r, bool& c) override {
        raised << QStringLiteral("BeforeDelete %1").arg(r);
        // Keeps a refusal the caller has already set, where BeforeInsert and BeforeEdit simply
        // overwrite the flag.
        c = c || cancel;
        return {};
    }
    ax::AfterHost AfterDelete() override {
        raised << QStringLiteral("AfterDelete");
        return {};
    }
    ax::AfterHost RowChecked(int32_t r) override {
        raised << QStringLiteral("RowChecked %1").arg(r);
        return {};
    }
    ax::AfterHost CellHandClick(int32_t, int32_t, int&) override {
        raised << QStringLiteral("CellHandClick");
        return {};
    }
    ax::AfterHost CellButtonClick(int32_t r, int32_t c) override {
        raised << QStringLiteral("CellButtonClick %1 %2").arg(r).arg(c);
        return {};
    }
    ax::AfterHost BeforeEdit(int32_t r, int32_t c, bool& cancelEdit) override {
        raised << QStringLiteral("BeforeEdit %1 %2").arg(r).arg(c);
        cancelEdit = cancel;
        return {};
    }
    ax::AfterHost AfterEdit(int32_t r, int32_t c, QString& v, bool& cancelEdit) override {
        raised << QStringLiteral("AfterEdit %1 %2 %3").arg(r).arg(c).arg(v);
        cancelEdit = cancelAfter;
        return {};
    }
    // Not logged, so tests that filter the log for "Edit" see only BeforeEdit and AfterEdit.
    ax::AfterHost EditKeyPress(int32_t, int32_t&) override { return {}; }
};

// Columns: name, Boolean, button; ten rows "row0".."row9", all shown; current cell (0, 0).
struct KeyFixture : ::testing::Test, testing::GridFixture {
    // Declared before the editor, which takes its address: members are destroyed in reverse order,
    // so the surface outlives the editor.
    QWidget surface;
    EditSettings editSettings;
    KeySettings keys;
    HitGeometry geometry;
    InputState input;
    KeyRecorder rec;
    CellEditor editor{&surface, model, editSettings, geometry, input, rec};
    // Bar 1 is limited by the last row and another bar by the last column. The limit is read from
    // the model at each call, so it follows rows that a test inserts or deletes.
    KeyHandler handler{
        model,
        editor,
        keys,
        geometry,
        input,
        KeyEnvironment{[](int32_t) { return 0; },
                       [this](int32_t bar) { return bar == 1 ? model.lastRow() : model.lastCol(); },
                       [](int32_t) { return true; },
                       [] { return false; },
                       {}},
        rec,
        rec};

    KeyFixture() {
        QStringList rows;
        for (int r = 0; r < 10; ++r)
            rows << QStringLiteral("row%1\tFalse\tgo").arg(r);
        fill({{"Name", lgString}, {"Done", lgBoolean}, {"Go", lgButton}}, rows);
        sizeRows(20);
        // No real paint happens here, so the model is told which rows a paint showed. The paging
        // test replaces these values with its own.
        model.paintShowsFrom(0);
        model.paintEnded(9, -1, false);  // rows 0 to 9 shown whole
        geometry.HeaderBottom = 20;
        geometry.InnerHeight = 120;
        // Selects the first cell, then empties the event log so that a test sees only the events
        // it causes itself.
        EXPECT_TRUE(model.RowColSet(0, 0).asItWas());
        events.raised.clear();
    }
    // Returns the key code as the handler left it: 0 when the key was consumed, the same code when
    // it was passed on. With no rows, press(40) gives 40; with rows it gives 0.
    int press(int key, int shift = 0) {
        int k = key;
        EXPECT_TRUE(handler.KeyDown(k, shift).asItWas());
        return k;
    }
    // Sends the character alone, without the KeyDown that comes first for a real key. A test that
    // depends on the pair calls press() before it.
    void type(QChar c) {
        int k = c.unicode();
        EXPECT_TRUE(handler.KeyPress(k).asItWas());
    }
    // Lists the rows in ascending order whatever the order of selection, so results can be
    // compared with a plain list.
    QList<int32_t> selected() const {
        QList<int32_t> rows;
        for (int32_t r = 0; r <= model.lastRow(); ++r)
            if (model.RowSelected(r)) rows << r;
        return rows;
    }
};

TEST_F(KeyFixture, AGridWithoutRowsIgnoresKeysButReportsTheirRelease) {
    EXPECT_TRUE(model.Clear().asItWas());
    EXPECT_EQ(press(40), 40);
    EXPECT_TRUE(handler.KeyUp(40, 0).asItWas());
    // Comparing the whole log also proves that no KeyDown event was raised for the empty grid.
    EXPECT_EQ(rec.raised, QStringList{QStringLiteral("KeyUp 40")});
}

TEST_F(KeyFixture, ArrowsMoveSkipLockedRowsAndWrapColumns) {
    EXPECT_EQ(press(40), 0);
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(selected(), QList<int32_t>{1});
    EXPECT_EQ(rec.raised.last(), QStringLiteral("KeyDown 40"));  // as pressed
    // With row 2 locked, Down from row 1 lands on row 3.
    EXPECT_TRUE(model.LetRowLocked(2, true).asItWas());
    press(40);
    EXPECT_EQ(model.currentRow(), 3);
    // There is no row below 9, so Down stays there: rows do not wrap as columns do.
    EXPECT_TRUE(model.RowColSet(9, -1).asItWas());
    press(40);
    EXPECT_EQ(model.currentRow(), 9);

    EXPECT_TRUE(model.RowColSet(1, 0).asItWas());
    EXPECT_TRUE(model.LetRowLocked(0, true).asItWas());
    press(38);  // row 0 is locked too: the move is refused
    EXPECT_EQ(model.currentRow(), 1);

    // With columns 1 and 2 locked, column 0 is the only one left to go to, so Right ends where it
    // began.
    EXPECT_TRUE(model.LetColLocked(1, true).asItWas());
    EXPECT_TRUE(model.LetColLocked(2, true).asItWas());
    EXPECT_TRUE(model.SetRowCol(model.currentRow(), 0, false, true).asItWas());
    press(39);
    EXPECT_EQ(model.currentColPos(), 0);
    EXPECT_TRUE(model.LetColLocked(2, false).asItWas());
    press(37);  // wraps to the last good column
    EXPECT_EQ(model.currentColPos(), 2);
    press(39);
    EXPECT_EQ(model.currentColPos(), 0);
}

// Down's move goes to its row and stays in its column, by identity, wherever a handler of the
// SelectionChanged it raises first moves them.
TEST_F(KeyFixture, AnArrowFollowsItsRowAndColumnWhereSelectionChangedMovesThem) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Both changes happen in the middle of the move. The added row pushes "row1" from index 1 to
    // 2, and the swap takes column 0 from position 0 to 2, so a handler that kept plain numbers
    // would end on the wrong cell.
    const Case cases[] = {
        {"a row added first",
         [this] {
             RowSpec first{QStringLiteral("added\tFalse\tgo")};
             first.Row = 0;
             model.AddRow(first);
         }},
        {"the columns swapped", [this] { model.swapColumnPositions(0, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up by text because the first case leaves its added row on top, which makes "row0"
        // row 1 in the second case.
        EXPECT_TRUE(model.RowColSet(model.FindItem(QStringLiteral("row0"), 0), 0).asItWas());
        bool changed = false;
        events.handler = [&](const QString& event) {
            // The flag lets the change run once, as the change and the rest of the move may raise
            // SelectionChanged again.
            if (event == QLatin1String("SelectionChanged") && !std::exchange(changed, true))
                c.change();
        };
        int key = 40;
        // Called directly because press() expects a grid that no event handler has changed.
        EXPECT_TRUE(handler.KeyDown(key, 0).changed());
        // The lambda refers to locals of this loop pass, so it must not stay installed beyond
        // them.
        events.handler = nullptr;
        EXPECT_EQ(model.CellText(model.currentRow(), 0), QStringLiteral("row1"));
        EXPECT_EQ(model.columnAtOrNone(model.currentColPos()), 0);
    }
}

TEST_F(KeyFixture, ShiftDownExtendsOnlyInStandardMultiSelect) {
    model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    press(40, 1);
    press(40, 1);
    EXPECT_EQ(selected(), (QList<int32_t>{0, 1, 2}));
    // In latch mode Shift extends nothing: Down goes from row 2 to row 3 and the three rows
    // selected before are dropped.
    model.setSetting(&GridSettings::MultiSelect, lgMultiLatch);
    press(40, 1);
    EXPECT_EQ(selected(), QList<int32_t>{3});
}

TEST_F(KeyFixture, CtrlASelectsAllOnlyInLatchMode) {
    // Outside latch mode the selection stays as the fixture left it, on row 0.
    press(65, 2);
    EXPECT_EQ(selected(), QList<int32_t>{0});
    model.setSetting(&GridSettings::MultiSelect, lgMultiLatch);
    EXPECT_EQ(press(65, 2), 0);
    EXPECT_EQ(selected().size(), 10);
    EXPECT_TRUE(events.raised.contains(QStringLiteral("SelectionChanged")));
}

TEST_F(KeyFixture, PagingScrollsAndLeavesTheCurrentRow) {
    model.paintEnded(3, -1, false);  // row 4 is half shown: it goes on top
    press(34);
    EXPECT_EQ(view.scroll[1], 4);
    EXPECT_EQ(model.currentRow(), 0);
    // With row 3 on top, rows 3 to 7 fill the 100 pixels between the header's bottom at 20 and the
    // inner height of 120.
    model.paintShowsFrom(8);
    press(33);  // 20 + 5 rows of 20 fit in 120: row 3 overflows
    EXPECT_EQ(view.scroll[1], 3);
    EXPECT_EQ(model.currentRow(), 0);
}

// Unlike paging, End moves the current row. Shift keeps row 7 as the start of the range, and the
// view scrolls to 9, the last row.
TEST_F(KeyFixture, ShiftEndSelectsToTheLastRow) {
    model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    EXPECT_TRUE(model.RowColSet(7, -1).asItWas());
    press(35, 1);
    EXPECT_EQ(selected(), (QList<int32_t>{7, 8, 9}));
    EXPECT_EQ(model.currentRow(), 9);
    EXPECT_EQ(view.scroll[1], 9);
}

TEST_F(KeyFixture, InsertAndDeleteFollowTheirSwitchesAndEvents) {
    EXPECT_EQ(press(45), 0);  // AllowInsert False: consumed, nothing else
    EXPECT_EQ(model.Rows(), 10);
    // The log is joined into one string so that a partial match finds BeforeInsert as well as
    // AfterInsert. The entry "KeyDown 45" does not match.
    EXPECT_FALSE(rec.raised.join(' ').contains(QStringLiteral("Insert")));

    keys.AllowInsert = true;
    // The new empty row takes index 3, the current row, and pushes "row3" down to 4.
    EXPECT_TRUE(model.RowColSet(3, -1).asItWas());
    press(45);
    EXPECT_EQ(model.Rows(), 11);
    EXPECT_EQ(model.currentRow(), 3);
    EXPECT_EQ(model.CellText(3, 0), QString());
    EXPECT_TRUE(model.RowAdded(3));
    EXPECT_EQ(model.CellText(4, 0), QStringLiteral("row3"));

    keys.AllowDelete = true;
    // The first Delete is refused through BeforeDelete and leaves 11 rows. The second removes the
    // inserted row, which brings "row3" back to index 3.
    rec.cancel = true;
    press(46);
    EXPECT_EQ(model.Rows(), 11);
    rec.cancel = false;
    press(46);
    EXPECT_EQ(model.Rows(), 10);
    EXPECT_EQ(model.CellText(3, 0), QStringLiteral("row3"));
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("AfterDelete")));
}

TEST_F(KeyFixture, DeleteInColumnFocusClearsTheCellUnlessBooleanOrLocked) {
    keys.AllowDelete = true;
    // With column focus, Delete acts on the current cell instead of the row.
    keys.ColumnFocus = true;
    EXPECT_TRUE(model.SetRowCol(model.currentRow(), 1, false, true).asItWas());  // Boolean
    EXPECT_EQ(press(46), 0);
    // The key is consumed on a Boolean cell, yet neither BeforeDelete nor BeforeEdit is raised.
    EXPECT_TRUE(rec.raised.filter(QStringLiteral("Before")).isEmpty());
    EXPECT_TRUE(model.SetRowCol(model.currentRow(), 0, false, true).asItWas());
    press(46);
    EXPECT_EQ(model.CellText(0, 0), QString());
    // The blank at the end of the AfterEdit entry is followed by the new value, which is empty.
    EXPECT_EQ(rec.raised.filter(QStringLiteral("Edit")),
              (QStringList{QStringLiteral("BeforeEdit 0 0"), QStringLiteral("AfterEdit 0 0 ")}));
}

// The column totals are summed lazily: the Delete key that clears a number leaves them right.
TEST_F(KeyFixture, DeleteInColumnFocusKeepsTheColumnTotalsRight) {
    keys.AllowDelete = true;
    keys.ColumnFocus = true;
    for (int32_t r = 0; r < 10; ++r)
        EXPECT_TRUE(model.LetCellText(r, 0, QString::number(r + 1)).asItWas());
    // Reading the total here makes the lazy sum happen before the delete. Without this, the last
    // check could pass merely by summing afresh. Rows hold 1 to 10, so clearing row 3 takes 4 from
    // 55 and leaves 51.
    EXPECT_DOUBLE_EQ(model.TotalsCol(0), 55);
    EXPECT_TRUE(model.SetRowCol(3, 0, false, true).asItWas());
    press(46);
    EXPECT_EQ(model.CellText(3, 0), QString());
    EXPECT_DOUBLE_EQ(model.TotalsCol(0), 51);
}

// Space on a Boolean cell: BeforeEdit may veto the tick; AfterEdit comes once it is stored, and
// its Cancel takes nothing back.
TEST_F(KeyFixture, SpaceTogglesABooleanCellUnlessBeforeEditVetoes) {
    struct Case {
        const char* name;
        bool cancelBefore, cancelAfter;
        bool stored;
    };
    const Case cases[] = {
        {"accepted", false, false, true},
        {"vetoed before", true, false, false},
        {"cancelled after", false, true, true},
    };
    editSettings.AllowEdit = true;
    EXPECT_TRUE(model.SetRowCol(model.currentRow(), 1, false, true).asItWas());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unticks the cell and clears its Changed flag, since an accepted case leaves both set for
        // the next one.
        model.storeCheck(0, 1, false);
        model.setCellFlag(0, 1, cellflag::Changed, false);
        rec.raised.clear();
        rec.cancel = c.cancelBefore;
        rec.cancelAfter = c.cancelAfter;
        // Space is consumed only when the tick is stored; after a veto the code comes back as 32.
        EXPECT_EQ(press(32) == 0, c.stored);
        EXPECT_EQ(model.CellText(0, 1),
                  c.stored ? QStringLiteral("True") : QStringLiteral("False"));
        EXPECT_EQ(model.CellChecked(0, 1), c.stored);
        EXPECT_EQ(model.CellChanged(0, 1), c.stored);
        EXPECT_EQ(rec.raised.contains(QStringLiteral("AfterEdit 0 1 True")), c.stored);
    }
}

TEST_F(KeyFixture, SpaceReportsButtonCellsAndTogglesRowCheckBoxes) {
    EXPECT_TRUE(model.SetRowCol(model.currentRow(), 2, false, true).asItWas());
    press(32);
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("CellButtonClick 0 2")));
    // The current cell is still the button cell, so this also shows that Space reaches the row's
    // check box from there.
    keys.RowCheckBoxes = true;
    press(32);
    EXPECT_TRUE(model.RowChecked(0));
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("RowChecked 0")));
}

// A key that acts on its own, or a Ctrl chord, types nothing: its character opens no edit
// whose text the next commit would store in the cell.
struct ActingKey {
    const char* name;
    int32_t colPos;
    bool rowCheckBoxes;
    int32_t multiSelect;
    // The key and shift go to KeyDown and KeyUp, the character to the KeyPress between them. With
    // Ctrl held a letter arrives as a control character, its code less 64: 65 gives 1 and 86 gives
    // 22.
    int key, shift, character;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ActingKey. Failures then print the case name instead of raw bytes.
void PrintTo(const ActingKey& k, std::ostream* os) {
    *os << k.name;
}

struct KeyActingOnItsOwn : KeyFixture, ::testing::WithParamInterface<ActingKey> {};

TEST_P(KeyActingOnItsOwn, OpensNoTypedEdit) {
    const ActingKey& k = GetParam();
    editSettings.AllowEdit = true;
    keys.EditTrigger = lgAnyKey;
    keys.RowCheckBoxes = k.rowCheckBoxes;
    model.setSetting(&GridSettings::MultiSelect, k.multiSelect);
    EXPECT_TRUE(model.SetRowCol(0, k.colPos, false, true).asItWas());
    // The character must follow its own KeyDown, as it does for a real key: the same character
    // typed alone may open an edit under this trigger.
    press(k.key, k.shift);
    type(QChar(char16_t(k.character)));
    EXPECT_FALSE(editor.EditPending());
    int code = k.key;
    EXPECT_TRUE(handler.KeyUp(code, k.shift).asItWas());
    press(40);  // a move commits any open edit
    // A wrongly opened edit would have put the character in place of one of these texts. The
    // Boolean column is left out because Space may rightly tick it.
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("row0"));
    EXPECT_EQ(model.CellText(0, 2), QStringLiteral("go"));
}

// Ctrl+A appears twice because it selects the rows only in latch mode, but must type nothing in
// either mode.
const ActingKey kActingKeys[] = {
    {"SpaceOnAButtonCell", 2, false, lgSingleSelect, 32, 0, ' '},
    {"SpaceOnARowCheckBox", 0, true, lgSingleSelect, 32, 0, ' '},
    {"SpaceOnACheckBoxCell", 1, false, lgSingleSelect, 32, 0, ' '},
    {"CtrlASelectingEveryRow", 0, false, lgMultiLatch, 65, 2, 1},
    {"CtrlAInSingleSelect", 0, false, lgSingleSelect, 65, 2, 1},
    {"CtrlV", 0, false, lgSingleSelect, 86, 2, 22},
};

// The name becomes part of the test's name, so each must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Keys, KeyActingOnItsOwn, ::testing::ValuesIn(kActingKeys),
                         [](const ::testing::TestParamInfo<ActingKey>& key) {
                             return std::string(key.param.name);
                         });

TEST_F(KeyFixture, TypeAheadJoinsKeysWithinTheMinimumPause) {
    testsupport::SteppedClock clock;
    // "b" first matches "beta" in row 4, while "br" matches only "bravo" in row 6, so the current
    // row tells whether the keys were joined.
    for (int r = 0; r < 10; ++r)
        EXPECT_TRUE(model.LetCellText(r, 0, r == 4 ? "beta" : r == 6 ? "bravo" : "x").asItWas());
    model.setSetting(&GridSettings::SearchColumn, 0);
    clock.advance(2000);
    type('b');
    EXPECT_EQ(model.currentRow(), 4);
    clock.advance(999);
    type('r');
    EXPECT_EQ(model.currentRow(), 6);  // "br"
    // A pause of 999 still joins the keys and one of 1000 starts over: the text is "b", not "brb".
    clock.advance(1000);
    type('b');
    EXPECT_EQ(input.TypeAheadText, QStringLiteral("b"));
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("KeyPress 98")));
}

TEST_F(KeyFixture, EnterAndF2OpenTheEditorAndEscapeCancels) {
    editSettings.AllowEdit = true;
    keys.EditTrigger = lgF2Key;
    EXPECT_EQ(press(113), 0);
    EXPECT_TRUE(editor.EditPending());
    // Stands for the user's typing. Escape must drop this text, while Enter further down stores
    // the same text.
    editor.txtEdit().setText(QStringLiteral("changed"));
    press(27);
    EXPECT_FALSE(editor.EditPending());
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("row0"));
    // Enter opens the editor although the trigger is F2, and a second Enter commits it.
    press(13);
    EXPECT_TRUE(editor.EditPending());
    editor.txtEdit().setText(QStringLiteral("changed"));
    press(13);
    EXPECT_FALSE(editor.EditPending());
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("changed"));

    keys.EditTrigger = lgAnyKey;
    // The typed character replaces the cell's text rather than being added to it: the editor holds
    // "z", not "changedz".
    type('z');
    EXPECT_TRUE(editor.EditPending());
    EXPECT_EQ(editor.txtEdit().Text(), QStringLiteral("z"));
    // Here Enter arrives as a character, with no KeyDown before it, and still commits.
    type(QChar(13));
    EXPECT_EQ(model.CellText(0, 0), QStringLiteral("z"));
}

}  // namespace
}  // namespace grid
