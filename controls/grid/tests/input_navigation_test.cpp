// Hit tests, row and column steps and the edges of rows, columns and cell parts.

#include <gtest/gtest.h>

#include "fake_view.h"
#include "grid/input/grid_navigation.h"

namespace grid {
namespace {

using testing::GridFixture;

// Ten rows of height 20 under a 30-pixel header, three columns of 100 pixels.
struct NavFixture : GridFixture {
    HitGeometry geo;
    // Rows are named by their index as text, and so are the column captions, so a test can pick
    // any row count, even 0 for an empty grid.
    NavFixture(int rows = 10, int cols = 3) {
        std::vector<std::pair<QString, int16_t>> columns;
        columns.reserve(size_t(cols));
        for (int c = 0; c < cols; ++c)
            columns.push_back({QString::number(c), lgString});
        QStringList texts;
        for (int r = 0; r < rows; ++r)
            texts << QString::number(r);
        fill(columns, texts);
        sizeColumns(100);
        sizeRows(20);
        // The header takes 30 of the 110 pixels, which leaves 80 for four whole rows of 20, and
        // the three columns fill the 300 pixels exactly. Tests that need scrolling, row numbers or
        // an indent set those fields on geo themselves.
        geo.HeaderBottom = 30;
        geo.InnerHeight = 110;
        geo.InnerWidth = 300;
    }
    void hideRow(int r) { EXPECT_TRUE(model.LetRowVisible(r, false).asItWas()); }
    void lockRow(int r) { model.setRowFlag(r, rowflag::Locked, true); }
};

TEST(InputNavigationTest, NextAndPrevRowSkipHiddenAndLockedRows) {
    struct Case {
        const char* name;
        int from;
        std::vector<int> hidden, locked;
        bool next;
        // n is the number of steps. With mask 0 a locked row is passed over, with -1 it counts:
        // from row 2 with row 1 locked, PrevRow gives 0 or 1.
        int n, mask, expected;
    };
    // When no visible row is left in the direction of travel the answer is the end row, even a
    // hidden one: from 7 with 8 and 9 hidden NextRow gives 9. Callers can therefore get a hidden
    // row back.
    const Case cases[] = {
        {"last row stays", 9, {}, {}, true, 1, 0, 9},
        {"hidden tail ends at the last row", 7, {8, 9}, {}, true, 1, 0, 9},
        {"wheel step clamps at the last row", 8, {}, {}, true, 3, -1, 9},
        {"locked row passed over", 2, {}, {1}, false, 1, 0, 0},
        {"locked row counts with mask -1", 2, {}, {1}, false, 1, -1, 1},
        {"hidden head ends at row 0", 2, {0, 1}, {}, false, 1, 0, 0},
        {"first row stays", 0, {}, {}, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // A new grid for each case keeps the hidden and locked rows of one case out of the next.
        NavFixture f;
        for (int r : c.hidden)
            f.hideRow(r);
        for (int r : c.locked)
            f.lockRow(r);
        const int got =
            c.next ? NextRow(f.model, c.from, c.n, c.mask) : PrevRow(f.model, c.from, c.n, c.mask);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// The wheel over an empty grid steps from the scroll value 0 and stays there.
TEST(InputNavigationTest, RowStepsOnAnEmptyGridAnswerTheStart) {
    NavFixture f(0);
    // The start is not clamped to the rows there are: both -1 and 0 name no row in a grid of zero
    // rows, yet each comes back as given.
    EXPECT_EQ(NextRow(f.model, -1, 1, 0), -1);
    EXPECT_EQ(PrevRow(f.model, -1, 3, -1), -1);
    EXPECT_EQ(NextRow(f.model, 0, 3, -1), 0);
    EXPECT_EQ(PrevRow(f.model, 0, 3, -1), 0);
}

TEST(InputNavigationTest, FindUnlockedRowStopsAtTheEnds) {
    NavFixture f;
    f.lockRow(0);
    f.lockRow(1);
    f.lockRow(2);
    // FindUnlockedRow takes no start row but searches from the model's current row, so SetRowCol
    // has to come first. True searches upwards and false downwards.
    EXPECT_TRUE(f.model.SetRowCol(3, -1, false, true).asItWas());
    EXPECT_EQ(FindUnlockedRow(f.model, true), 0);  // locked too: the move is refused later
    f.lockRow(9);
    EXPECT_TRUE(f.model.SetRowCol(8, -1, false, true).asItWas());
    EXPECT_EQ(FindUnlockedRow(f.model, false), 9);
    EXPECT_TRUE(f.model.SetRowCol(5, -1, false, true).asItWas());
    // With only row 6 locked between the current row 5 and the tail, the search passes one row and
    // stops at 7.
    f.lockRow(6);
    EXPECT_EQ(FindUnlockedRow(f.model, false), 7);
}

TEST(InputNavigationTest, ColumnStepsSkipHiddenAndLockedColumnsAndWrap) {
    NavFixture f;
    // With column 1 hidden only 0 and 2 can be reached, so each step past an end wraps to the
    // other of the two.
    EXPECT_TRUE(f.model.LetColVisible(1, false).asItWas());
    EXPECT_EQ(NextCol(f.model, 0, false), 2);
    EXPECT_EQ(NextCol(f.model, 2, false), 0);
    EXPECT_EQ(PrevCol(f.model, 2, false), 0);
    EXPECT_EQ(PrevCol(f.model, 0, false), 2);
    // With true as the last argument NextCol from 0 answers 0, where false gave 2. PrevCol from 0
    // answers 2 either way.
    EXPECT_EQ(NextCol(f.model, 0, true), 0);
    EXPECT_EQ(PrevCol(f.model, 0, true), 2);
    // Nothing good: the start position itself.
    EXPECT_TRUE(f.model.LetColLocked(0, true).asItWas());
    EXPECT_TRUE(f.model.LetColLocked(2, true).asItWas());
    // Column 1 is hidden and the other two are locked, so no column qualifies. The answer from 0
    // is then 1, a hidden column, so a result is no proof that the column can be entered.
    EXPECT_EQ(NextCol(f.model, 0, false), 1);
}

TEST(InputNavigationTest, ColFromXAllowsFourPixelsOfSlack) {
    NavFixture f;
    // The edge between columns 0 and 1 is at 100. An x up to 104 still belongs to column 0, and
    // 105 is the first to belong to column 1. The last edge at 300 moves the same way, so 305 is
    // past every column.
    EXPECT_EQ(ColFromX(f.model, f.geo, 103), 0);
    EXPECT_EQ(ColFromX(f.model, f.geo, 104), 0);
    EXPECT_EQ(ColFromX(f.model, f.geo, 105), 1);
    EXPECT_EQ(ColFromX(f.model, f.geo, 0), -1);
    EXPECT_EQ(ColFromX(f.model, f.geo, 305), -1);
    EXPECT_TRUE(f.model.LetColVisible(1, false).asItWas());
    // Column 2 closes up to the hidden column's place, so 150 falls inside it.
    EXPECT_EQ(ColFromX(f.model, f.geo, 150), 2);
    f.geo.HScroll = 1;  // position 1 scrolled away (no frozen columns)
    EXPECT_TRUE(f.model.LetColVisible(1, true).asItWas());
    EXPECT_EQ(ColFromX(f.model, f.geo, 50), 1);  // position 0 is scrolled away
    NavFixture empty(0, 0);
    // A grid without columns answers 0 and not -1, so a caller can't take 0 as proof that a column
    // exists.
    EXPECT_EQ(ColFromX(empty.model, empty.geo, 50), 0);
}

TEST(InputNavigationTest, RowFromYStartsBelowTheHeaderAndSkipsHiddenRows) {
    NavFixture f;
    // The header's bottom pixel 30 is not yet a row. Unscrolled, row r covers y from 31 + 20r to
    // 50 + 20r, so 50 is the last pixel of row 0.
    EXPECT_EQ(RowFromY(f.model, f.geo, 30), -1);
    EXPECT_EQ(RowFromY(f.model, f.geo, 31), 0);
    EXPECT_EQ(RowFromY(f.model, f.geo, 50), 0);
    EXPECT_EQ(RowFromY(f.model, f.geo, 51), 1);
    f.hideRow(1);
    EXPECT_EQ(RowFromY(f.model, f.geo, 51), 2);
    // Five rows, 5 to 9, are left from the scroll position, and they cover 31 to 130. Hidden row 1
    // lies above them and has no effect.
    f.geo.VScroll = 5;
    EXPECT_EQ(RowFromY(f.model, f.geo, 31), 5);
    EXPECT_EQ(RowFromY(f.model, f.geo, 131), -1);  // below the last row
    NavFixture empty(0);
    EXPECT_EQ(RowFromY(empty.model, empty.geo, 40), -1);
}

TEST(InputNavigationTest, PageUpTopRowIsMinusOneWhenTheRowsAboveFit) {
    NavFixture f;
    // Rows 0 to 2 need at most 30 + 60 = 90 of the 110 pixels, so no row overflows and there is
    // none to answer.
    EXPECT_EQ(PageUpTopRow(f.model, f.geo, 2), -1);
    // 30 + 20 * 4 = 110 fits; the fifth row overflows.
    EXPECT_EQ(PageUpTopRow(f.model, f.geo, 8), 4);
    EXPECT_EQ(PageUpTopRow(f.model, f.geo, -1), -1);
}

TEST(InputNavigationTest, RowTopAddsVisibleRowsFromTheFirstShown) {
    NavFixture f;
    f.geo.VScroll = 2;
    // A row above the scroll position has no top, and -1 says so.
    EXPECT_EQ(RowTop(f.model, f.geo, 1), -1);
    EXPECT_EQ(RowTop(f.model, f.geo, 2), 30);
    f.hideRow(3);
    // Hidden row 3 adds nothing, so only rows 2 and 4 lie above row 5: 30 + 2 * 20 = 70.
    EXPECT_EQ(RowTop(f.model, f.geo, 5), 70);
    // The last argument takes the place of the scroll position. Counting from row 0, the visible
    // rows 0, 1, 2 and 4 give 30 + 4 * 20 = 110.
    EXPECT_EQ(RowTop(f.model, f.geo, 5, 0), 110);
}

TEST(InputNavigationTest, ColumnLeftFollowsScrollingFreezingAndTheRowIndent) {
    NavFixture f;
    f.geo.RowNumberWidth = 20;
    // The odd right edge of 77 is a marker: it shows later whether ColumnLeft wrote the right edge
    // or left it alone.
    gdi::RECT r{0, 0, 77, 0};
    ColumnLeft(f.model, f.geo, 2, r);
    // The 20 pixels of row numbers come first, then two columns of 100: 20 + 200 = 220.
    EXPECT_EQ(r.left, 220);
    EXPECT_EQ(r.right, 320);

    f.geo.HScroll = 1;
    r.right = 77;
    ColumnLeft(f.model, f.geo, 0, r);  // scrolled away: left of the margin, right kept
    // A column out of view gets the margin less one, 20 - 1 = 19. Only the left edge tells, since
    // the right one keeps whatever the caller had in it.
    EXPECT_EQ(r.left, 19);
    EXPECT_EQ(r.right, 77);
    ColumnLeft(f.model, f.geo, 2, r);
    EXPECT_EQ(r.left, 120);

    f.model.setSetting(&GridSettings::FreezeAtCol, 0);  // position 0 frozen, position 1 behind it
    f.geo.HScroll = 2;
    ColumnLeft(f.model, f.geo, 2, r);
    // The frozen column keeps 20 to 120, and the first column scrolled to, position 2, starts
    // right behind it.
    EXPECT_EQ(r.left, 120);
    r.right = 5;
    ColumnLeft(f.model, f.geo, 1, r);
    EXPECT_EQ(r.left, 19);
    EXPECT_EQ(r.right, 5);

    f.geo.RowIndent = 18;  // row check boxes
    ColumnLeft(f.model, f.geo, 0, r);
    // The indent is taken out of the first column and does not move the others: its left goes from
    // 20 to 38 while its right stays at 120.
    EXPECT_EQ(r.left, 38);
    EXPECT_EQ(r.right, 120);
    EXPECT_TRUE(IsIndentedFirstColumn(f.geo, 0));
    EXPECT_FALSE(IsIndentedFirstColumn(f.geo, 1));
    // An indent must pass some small size to count: 18 does and 3 does not.
    f.geo.RowIndent = 3;
    EXPECT_FALSE(IsIndentedFirstColumn(f.geo, 0));
}

TEST(InputNavigationTest, CellPartRectPlacesThePartByAlignment) {
    struct Case {
        int32_t alignment;
        // The margin and the column's left give 110. Left and top add 1 and 2 pixels: 111 and 52.
        // Centred, the box halves what is left over: 110 + (100 - 12) / 2 = 154 and 50 + (20 - 12)
        // / 2 = 54. Right and bottom count back from the far edges: 210 - 12 - 1 = 197 and 70 - 12
        // - 2 = 56. Alignment 3 matches none of these placements and uses neither the column's
        // left nor the row's top.
        gdi::RECT expected;
    };
    // Column at left 100, width 100; row top 50, height 20; 12-pixel check box; margin 10.
    const Case cases[] = {
        {lgAlignLeftTop, {111, 52, 123, 64}},
        {lgAlignCenterCenter, {154, 54, 166, 66}},
        {lgAlignRightBottom, {197, 56, 209, 68}},
        {3, {10, 0, 22, 12}},
    };
    for (const Case& c : cases) {
        NavFixture f;
        f.geo.RowNumberWidth = 10;
        f.geo.CheckBoxSize = 12;
        f.model.placeColumn(1, 100);
        EXPECT_TRUE(f.model.LetColAlignment(1, c.alignment).asItWas());
        gdi::RECT r;
        CellPartRect(f.model, f.geo, 0, 1, 50, r, cpCheckBox);
        EXPECT_EQ(r.left, c.expected.left) << c.alignment;
        EXPECT_EQ(r.top, c.expected.top) << c.alignment;
        EXPECT_EQ(r.right, c.expected.right) << c.alignment;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.alignment;
    }
}

// IsValidCell gets no model, so it can turn down a negative coordinate but can't tell whether a
// row or column is past the last one.
TEST(InputNavigationTest, IsValidCellNeedsBothCoordinates) {
    EXPECT_TRUE(IsValidCell(0, 0));
    EXPECT_FALSE(IsValidCell(-1, 0));
    EXPECT_FALSE(IsValidCell(0, -1));
}

}  // namespace
}  // namespace grid
