// The grid's mouse: presses that select, check boxes, header sorting and column gestures.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "fake_view.h"
#include "grid/input/mouse_handler.h"

namespace grid {
namespace {

// Drives the mouse handler with moves, presses and releases at pixel positions and checks the
// selection, check boxes, sorting and column layout that follow. The recorder plays the host,
// logging events and, on request, changing the grid from inside ColumnSizeChanged. The fixture
// shares one model, editor, geometry and input state with the handler, so a test picks its
// settings, sends a gesture and reads the model or the log. A gesture runs move, press, release,
// and a drag keeps its state in the handler between these calls.
struct MouseRecorder : MouseEvents, EditEvents {
    QStringList raised;
    bool cancel = false;
    std::function<void()> onColumnSize;  // the host's change of the parts in ColumnSizeChanged
    ax::AfterHost MouseDown(int&, int&, float&, float&) override {
        raised << QStringLiteral("MouseDown");
        return {};
    }
    ax::AfterHost MouseMove(int&, int&, float&, float&) override { return {}; }
    ax::AfterHost MouseUp(int&, int&, float&, float&) override {
        raised << QStringLiteral("MouseUp");
        return {};
    }
    ax::AfterHost Click() override {
        raised << QStringLiteral("Click");
        return {};
    }
    ax::AfterHost DblClick() override {
        raised << QStringLiteral("DblClick");
        return {};
    }
    ax::AfterHost CellClick(int32_t r, int32_t c, int&) override {
        raised << QStringLiteral("CellClick %1 %2").arg(r).arg(c);
        return {};
    }
    ax::AfterHost CellButtonClick(int32_t r, int32_t c) override {
        raised << QStringLiteral("CellButtonClick %1 %2").arg(r).arg(c);
        return {};
    }
    ax::AfterHost CellImageClick(int32_t r, int32_t c) override {
        raised << QStringLiteral("CellImageClick %1 %2").arg(r).arg(c);
        return {};
    }
    ax::AfterHost CellHandClick(int32_t, int32_t, int&) override {
        raised << QStringLiteral("CellHandClick");
        return {};
    }
    ax::AfterHost ColumnClick(int32_t c) override {
        raised << QStringLiteral("ColumnClick %1").arg(c);
        return {};
    }
    ax::AfterHost ColumnSizeChanged(int32_t c, int32_t) override {
        raised << QStringLiteral("ColumnSizeChanged %1").arg(c);
        // Without a hook the grid is reported as untouched. After the hook has run, Changed tells
        // the handler that rows or columns it remembers may have moved.
        if (!onColumnSize) return {};
        onColumnSize();
        return ax::AfterHost::Changed;
    }
    ax::AfterHost ColumnOrderChanged(int32_t to, int32_t from) override {
        raised << QStringLiteral("ColumnOrderChanged %1 %2").arg(to).arg(from);
        return {};
    }
    ax::AfterHost RowChecked(int32_t r) override {
        raised << QStringLiteral("RowChecked %1").arg(r);
        return {};
    }
    ax::AfterHost BeforeEdit(int32_t, int32_t, bool& c) override {
        raised << QStringLiteral("BeforeEdit");
        c = cancel;
        return {};
    }
    ax::AfterHost AfterEdit(int32_t, int32_t, QString& v, bool&) override {
        raised << QStringLiteral("AfterEdit ") + v;
        return {};
    }
    ax::AfterHost EditKeyPress(int32_t, int32_t&) override { return {}; }
};

// Columns name, Boolean, button of 100 pixels; rows of 20 under a 20-pixel header.
struct MouseFixture : ::testing::Test, testing::GridFixture {
    QWidget surface;
    EditSettings editSettings;
    MouseSettings mouseSettings;
    HitGeometry geometry;
    InputState input;
    MouseRecorder rec;
    int pointer = 0;
    CellEditor editor{&surface, model, editSettings, geometry, input, rec};
    MouseHandler mouse{model, editor, mouseSettings, geometry, input, environment(), rec, rec};

    // Runs while the mouse member is being initialised, so it may rely only on members declared
    // above that one. The lambdas read and write the fixture's pointer when they are called, not
    // now.
    MouseEnvironment environment() {
        MouseEnvironment env;
        env.pointer = [this] { return pointer; };
        env.setPointer = [this](int p) { pointer = p; };
        env.hasMouseIcon = [] { return true; };
        return env;
    }

    // No cell is made current, so currentRow() is -1 until a click selects one.
    MouseFixture() {
        QStringList rows;
        for (int r = 0; r < 6; ++r)
            rows << QStringLiteral("n%1\tFalse\tgo").arg(r);
        fill({{"Name", lgString}, {"Done", lgBoolean}, {"Go", lgButton}}, rows);
        sizeColumns(100);
        sizeRows(20);
        model.placeColumn(1, 100);
        // Left alignment puts the 12-pixel check box near the column's left edge at x = 100, where
        // the check box test clicks at (105, 35).
        EXPECT_TRUE(model.LetColAlignment(1, lgAlignLeftCenter).asItWas());
        geometry.HeaderBottom = 20;
        geometry.CheckBoxSize = 12;
        geometry.InnerHeight = 200;
    }
    // The pointer arrives, then presses and releases the left button; rows are 20 pixels
    // from y = 20.
    void click(float x, float y, int shift = 0) {
        // The move is sent with no button down, the other two with button 1. A y of 90 is (90 -
        // 20) / 20 = 3.5, so it falls in row 3.
        EXPECT_TRUE(mouse.MouseMove(0, shift, x, y).asItWas());
        EXPECT_TRUE(mouse.MouseDown(1, shift, x, y).asItWas());
        EXPECT_TRUE(mouse.MouseUp(1, shift, x, y).asItWas());
    }
    QList<int32_t> selected() const {
        QList<int32_t> rows;
        for (int32_t r = 0; r <= model.lastRow(); ++r)
            if (model.RowSelected(r)) rows << r;
        return rows;
    }
};

TEST_F(MouseFixture, ClicksSelectByTheMultiSelectTable) {
    click(50, 30);
    EXPECT_EQ(model.currentRow(), 0);
    EXPECT_EQ(selected(), QList<int32_t>{0});
    model.setSetting(&GridSettings::MultiSelect, lgMultiStandard);
    click(50, 90, 1);  // Shift: from the current row to row 3
    EXPECT_EQ(selected(), (QList<int32_t>{0, 1, 2, 3}));
    click(50, 50, 2);  // Ctrl toggles row 1
    EXPECT_EQ(selected(), (QList<int32_t>{0, 2, 3}));
    // In latch mode a plain click adds row 4 and keeps the rows already selected.
    model.setSetting(&GridSettings::MultiSelect, lgMultiLatch);
    click(50, 110);
    EXPECT_EQ(selected(), (QList<int32_t>{0, 2, 3, 4}));
    model.setSetting(&GridSettings::MultiSelect, lgSingleSelect);
    click(50, 110);  // already selected: nothing changes
    EXPECT_EQ(selected(), (QList<int32_t>{0, 2, 3, 4}));
    // Row 5 was not selected, so in single select this click replaces the whole selection,
    // including rows left over from the other modes.
    click(50, 130);
    EXPECT_EQ(selected(), QList<int32_t>{5});
}

TEST_F(MouseFixture, LockedRowsRaiseNoPressAndClearTheSelectionOnRelease) {
    model.setSetting(&GridSettings::MultiSelect, lgMultiLatch);
    // Selects rows 0 and 4, so that there is more than the current row to clear.
    click(50, 30);
    click(50, 110);
    rec.raised.clear();
    EXPECT_TRUE(model.LetRowLocked(2, true).asItWas());
    click(50, 70);
    // The whole log is compared: over a locked row neither MouseDown nor MouseUp reaches the host,
    // only the click on the column.
    EXPECT_EQ(rec.raised, QStringList{QStringLiteral("ColumnClick 0")});
    EXPECT_EQ(selected(), QList<int32_t>{model.currentRow()});  // only the current row stays
}

TEST_F(MouseFixture, CheckBoxesToggleWithoutMovingTheCurrentCell) {
    mouseSettings.RowCheckBoxes = true;
    click(10, 50);
    EXPECT_TRUE(model.RowChecked(1));
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("RowChecked 1")));
    // Ticking the row's box leaves the grid without a current row, as it was before the click.
    EXPECT_EQ(model.currentRow(), -1);

    mouseSettings.RowCheckBoxes = false;
    editSettings.AllowEdit = true;
    rec.raised.clear();
    click(105, 35);  // inside row 0's check box in the Boolean column
    EXPECT_TRUE(model.CellChecked(0, 1));
    EXPECT_EQ(model.CellText(0, 1), QStringLiteral("True"));
    // The edit events come first in the log, ahead of the MouseDown and MouseUp of the same click.
    EXPECT_EQ(rec.raised.mid(0, 2),
              (QStringList{QStringLiteral("BeforeEdit"), QStringLiteral("AfterEdit True")}));
    // This click would untick the cell, but BeforeEdit refuses it, so the cell stays True.
    rec.cancel = true;
    click(105, 35);
    EXPECT_TRUE(model.CellChecked(0, 1));  // cancelled, but the row is still selected
    EXPECT_EQ(model.currentRow(), 0);
}

TEST_F(MouseFixture, HeaderReleaseSortsOnlyOverThePressedHeader) {
    mouseSettings.AllowColumnSort = true;
    click(50, 10);
    EXPECT_EQ(model.sortPrimaryCol(), 0);
    EXPECT_NE(model.column(0).SortOrder, lgSTNormal);
    EXPECT_EQ(events.count(QStringLiteral("SortComplete")), 1);
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("ColumnClick 0")));
    rec.raised.clear();
    // click() presses and releases at one point, so the calls are made singly here: the press is
    // over column 0 and the release over column 1. ColumnClick names the column of the release,
    // and the count of SortComplete stays at 1.
    EXPECT_TRUE(mouse.MouseDown(1, 0, 50, 10).asItWas());
    EXPECT_TRUE(mouse.MouseUp(1, 0, 150, 10).asItWas());
    EXPECT_EQ(rec.raised.filter(QStringLiteral("ColumnClick")),
              QStringList{QStringLiteral("ColumnClick 1")});
    EXPECT_EQ(events.count(QStringLiteral("SortComplete")), 1);  // no second sort
}

TEST_F(MouseFixture, ButtonCellsReportEveryRelease) {
    click(250, 30);
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("CellButtonClick 0 2")));
    // Click() takes no position, so the cell it reports is the one from the mouse calls before it.
    EXPECT_TRUE(mouse.Click().asItWas());
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("CellClick 0 2")));
}

TEST_F(MouseFixture, DividerDragSizesTheColumnBeyondFourPixels) {
    mouseSettings.AllowColumnResizing = true;
    // The divider between columns 0 and 1 lies at x = 100. One pixel beside it is close enough to
    // show the sizing pointer and to pick column 0, the column on its left.
    EXPECT_TRUE(mouse.MouseMove(0, 0, 101, 10).asItWas());
    EXPECT_EQ(pointer, 9);
    EXPECT_EQ(mouse.ResizeCol, 0);
    EXPECT_TRUE(mouse.MouseDown(1, 0, 101, 10).asItWas());
    // Moving from 101 to 131 adds 30 pixels to the width of 100.
    EXPECT_TRUE(mouse.MouseMove(1, 0, 131, 10).asItWas());
    EXPECT_EQ(model.column(0).WidthPixels, 130);
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("ColumnSizeChanged 0")));
    EXPECT_TRUE(mouse.MouseUp(1, 0, 131, 10).asItWas());
    EXPECT_EQ(mouse.ResizeCol, -1);
}

// A divider drag holds a column position: rows its host adds in ColumnSizeChanged leave the
// drag to go on, a column it adds ends it (the position may name another column now).
TEST_F(MouseFixture, DividerDragGoesOnPastRowsItsHostAddsButNotPastColumns) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int32_t widthAfterTheSecondMove;
    };
    // The second move is 50 pixels from the press. A drag that goes on gives 100 + 50 = 150, and
    // one that was ended stays at the 130 of the first move.
    const Case cases[] = {
        {"rows added", [this] { model.AddRow(RowSpec{QStringLiteral("added\tFalse\tgo")}); }, 150},
        {"column added", [this] { model.AddColumn(ColumnSpec{}); }, 130},
    };
    mouseSettings.AllowColumnResizing = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the divider back at x = 100, since the case before has widened the column.
        model.resizeColumn(0, 100, std::nullopt);
        rec.onColumnSize = c.change;
        EXPECT_TRUE(mouse.MouseMove(0, 0, 101, 10).asItWas());
        EXPECT_TRUE(mouse.MouseDown(1, 0, 101, 10).asItWas());
        EXPECT_TRUE(mouse.MouseMove(1, 0, 131, 10).changed());
        // Removed so that the second move only shows whether the drag survived and changes the
        // grid no further.
        rec.onColumnSize = nullptr;
        EXPECT_FALSE(mouse.MouseMove(1, 0, 151, 10).gone());
        EXPECT_EQ(model.column(0).WidthPixels, c.widthAfterTheSecondMove);
        EXPECT_TRUE(mouse.MouseUp(1, 0, 151, 10).asItWas());
    }
}

TEST_F(MouseFixture, HeaderSwapExchangesExactlyTwoColumns) {
    mouseSettings.AllowColumnSwap = true;
    EXPECT_TRUE(mouse.MouseDown(1, 0, 50, 10).asItWas());
    EXPECT_TRUE(mouse.MouseMove(1, 0, 250, 10).asItWas());
    EXPECT_TRUE(mouse.MouseUp(1, 0, 250, 10).asItWas());
    // Only the two ends trade places. Taking column 0 out and inserting it at the end would give
    // 1, 2, 0 instead.
    EXPECT_EQ(model.columnOrder(), (std::vector<int32_t>{2, 1, 0}));
    // The event gives the new position first and the old one second.
    EXPECT_TRUE(rec.raised.contains(QStringLiteral("ColumnOrderChanged 2 0")));
}

}  // namespace
}  // namespace grid
