// Keys that move the current cell on a running grid scroll it into view by no more than it
// needs: a cell already shown leaves the view where it is, one past an edge brings the view
// just far enough to show it whole, sideways as well as up and down. A row counts as shown
// only when it is whole above the horizontal scroll bar.

#include <gtest/gtest.h>

#include "hook_running_grid.h"
#include "testsupport/events.h"
#include "window/placement.h"

namespace grid {
namespace {

constexpr int kColumnWidth = 120;  // pixels
constexpr int kColumns = 8;
constexpr int kRows = 40;

struct ScrollIntoView : ::testing::Test, testing::RunningGridHost {
    ScrollIntoView() {
        load({});
        for (int c = 0; c < kColumns; ++c) {
            ColumnSpec column;
            column.Caption = QStringLiteral("C%1").arg(c);
            column.Width = float(kColumnWidth * 15 - 1);  // AddColumn adds one twip
            grid->model().AddColumn(column);
        }
        QStringList rows;
        for (int r = 0; r < kRows; ++r)
            rows << QStringLiteral("r%1\tb\tc\td\te\tf\tg\th").arg(r);
        addRows(rows);
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        grid->setFocus();
        testsupport::processPending();
    }

    int32_t top() const { return grid->scrollBars().SBGetValue(1); }
    int32_t left() const { return grid->scrollBars().SBGetValue(0); }
    // The client area without the scroll bars and the border.
    QSize view() const {
        const QRect client = wnd::GetClientRect(grid);
        return {client.width() - (grid->width() - grid->contentsRect().width()),
                client.height() - (grid->height() - grid->contentsRect().height())};
    }
    // Rows shown whole, columns shown whole.
    int rowsInView() const {
        const int32_t header = grid->paintState().Metrics.HeaderBottom;
        return (view().height() - header) / grid->model().defaultRowHeight();
    }
    int columnsInView() const { return view().width() / kColumnWidth; }
    void press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            testsupport::keyClick(grid, key);
    }
    // The current cell lies wholly inside the view.
    void expectCurrentCellShown() {
        grid->interaction().sync();
        const HitGeometry& g = grid->interaction().geometry();
        gdi::RECT edges;
        ColumnLeft(grid->model(), g, grid->model().currentColPos(), edges);
        EXPECT_GE(edges.left, 0);
        EXPECT_LE(edges.right, view().width());
        const int32_t y = RowTop(grid->model(), g, grid->Row());
        EXPECT_GE(y, g.HeaderBottom);
        EXPECT_LE(y + grid->model().rowAt(grid->Row()).Height, view().height());
    }
};

TEST_F(ScrollIntoView, UpAndDownScrollOnlyAtTheEdgesOfTheView) {
    ASSERT_TRUE(grid->scrollBars().SBGetVisible(1));
    const int n = rowsInView();
    ASSERT_GT(n, 4);
    ASSERT_LT(n + 3, kRows);

    press(Qt::Key_Down, n - 1);  // the last row shown whole
    EXPECT_EQ(grid->Row(), n - 1);
    EXPECT_EQ(top(), 0);
    press(Qt::Key_Down);  // one past the bottom: one row of scrolling
    EXPECT_EQ(grid->Row(), n);
    EXPECT_EQ(top(), 1);
    expectCurrentCellShown();
    press(Qt::Key_Down, 2);
    EXPECT_EQ(top(), 3);
    expectCurrentCellShown();

    press(Qt::Key_Up, n - 1);  // back to the first row shown: no scrolling
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(top(), 3);
    press(Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(top(), 2);
    expectCurrentCellShown();
}

// Row = n brings a row that is not shown whole to the top; one shown whole stays where it is.
TEST_F(ScrollIntoView, SettingTheRowShowsItWholeAboveTheScrollBar) {
    ASSERT_TRUE(grid->scrollBars().SBGetVisible(0));
    const int n = rowsInView();
    struct Case {
        const char* name;
        int32_t row;
        int32_t top;  // afterwards
    };
    const Case cases[] = {
        {"the last row shown whole", n - 1, 0},
        {"the row half shown or under the bar", n, n},
        {"a row below the view", n + 3, n + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setRow(0);
        grid->scrollBars().SBSetValue(1, 0);
        grid->Refresh();
        EXPECT_EQ(grid->RowLastVisible(), n - 1);
        grid->setRow(c.row);
        EXPECT_EQ(top(), c.top);
        expectCurrentCellShown();
    }
}

// Page Down puts the first row not shown whole on top, so no row is passed over unseen.
TEST_F(ScrollIntoView, PageDownTopsTheRowNotShownWhole) {
    ASSERT_TRUE(grid->scrollBars().SBGetVisible(0));
    const int n = rowsInView();
    ASSERT_LT(2 * n, kRows);
    press(Qt::Key_PageDown);
    EXPECT_EQ(top(), n);
    EXPECT_EQ(grid->RowLastVisible(), 2 * n - 1);
    press(Qt::Key_PageDown);
    EXPECT_EQ(top(), 2 * n);
}

TEST_F(ScrollIntoView, RightAndLeftBringTheColumnIntoView) {
    ASSERT_TRUE(grid->scrollBars().SBGetVisible(0));
    const int shown = columnsInView();
    ASSERT_LT(shown + 1, kColumns);

    press(Qt::Key_Right, shown - 1);
    EXPECT_EQ(grid->model().currentColPos(), shown - 1);
    EXPECT_EQ(left(), 0);
    press(Qt::Key_Right);  // past the right edge
    EXPECT_EQ(grid->model().currentColPos(), shown);
    EXPECT_EQ(left(), 1);
    expectCurrentCellShown();
    press(Qt::Key_Right);
    EXPECT_EQ(left(), 2);
    expectCurrentCellShown();

    press(Qt::Key_Left, shown);  // the first column shown, then one before it
    EXPECT_EQ(grid->model().currentColPos(), 1);
    EXPECT_EQ(left(), 1);
    press(Qt::Key_Left);
    EXPECT_EQ(left(), 0);
    expectCurrentCellShown();
}

TEST_F(ScrollIntoView, FrozenColumnsStayWhileTheOthersScroll) {
    grid->model().setSetting(&GridSettings::FreezeAtCol, 0);
    grid->Refresh();
    const int shown = columnsInView();
    press(Qt::Key_Right, kColumns - 1);  // the last column
    EXPECT_EQ(grid->model().currentColPos(), kColumns - 1);
    expectCurrentCellShown();
    // Column 0 and the columns that fit after it end at the view's right edge.
    EXPECT_EQ(left(), kColumns - (shown - 1));

    press(Qt::Key_Right);  // wraps to the frozen column: nothing needs to scroll
    EXPECT_EQ(grid->model().currentColPos(), 0);
    EXPECT_EQ(left(), kColumns - (shown - 1));
    press(Qt::Key_Right);  // the first column after the frozen one, scrolled away
    EXPECT_EQ(grid->model().currentColPos(), 1);
    EXPECT_EQ(left(), 1);
    expectCurrentCellShown();
}

}  // namespace
}  // namespace grid
