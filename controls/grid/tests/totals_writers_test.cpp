// The totals line of a running grid after each way a user or a host changes a number in a
// totalled column. The totals are summed lazily: the line was shown (and so summed) before the
// change, which must move the total by itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "grid/paint/grid_look.h"
#include "hook_running_grid.h"
#include "testsupport/events.h"

namespace grid {
namespace {

struct TotalledGrid : testing::RunningGridHost {
    TotalledGrid() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        addRows({QStringLiteral("a\t10"), QStringLiteral("b\t20"), QStringLiteral("c\t30"),
                 QStringLiteral("d\t40")});
        grid->setProperty(QStringLiteral("TotalsLineShow"), true);
        grid->setProperty(QStringLiteral("AllowEdit"), true);
        grid->setProperty(QStringLiteral("AllowDelete"), true);
        grid->setRedraw(true);
        grid->setFocus();
        testsupport::processPending();
    }
    double total() { return grid->invoke(QStringLiteral("TotalsCol"), {1}).toDouble(); }
    void current(int32_t row, int32_t colPos) {
        EXPECT_TRUE(grid->model().RowColSet(row, colPos).asItWas());
        testsupport::processPending();
    }
    void press(Qt::Key key) { testsupport::keyClick(QApplication::focusWidget(), key); }
    // Delete clears the current cell with the focus on cells, removes the row with it on rows.
    void focus(int32_t mode) { grid->setProperty(QStringLiteral("FocusRectMode"), mode); }
};

TEST(TotalsLine, FollowsEveryWriteToATotalledColumn) {
    struct Case {
        const char* name;
        std::function<void(TotalledGrid&)> write;
        double total;  // afterwards; 100 before
        int32_t rows;  // afterwards; 4 before
    };
    const Case cases[] = {
        {"the editor commits a number",
         [](TotalledGrid& t) {
             t.current(1, 1);
             t.press(Qt::Key_F2);
             testsupport::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
             testsupport::typeText(QApplication::focusWidget(), QStringLiteral("25"));
             t.press(Qt::Key_Return);
         },
         105, 4},
        {"the Delete key clears the current cell",
         [](TotalledGrid& t) {
             t.focus(lgCol);
             t.current(2, 1);
             t.press(Qt::Key_Delete);
         },
         70, 4},
        {"the Delete key removes the current row",
         [](TotalledGrid& t) {
             t.focus(lgRow);
             t.current(3, 1);
             t.press(Qt::Key_Delete);
         },
         60, 3},
        {"the host sets the cell's text",
         [](TotalledGrid& t) {
             t.grid->setProperty(QStringLiteral("CellText"),
                                 QVariantList{0, 1, QStringLiteral("7")});
         },
         97, 4},
        {"the host sets the cell's value",
         [](TotalledGrid& t) {
             t.grid->setProperty(QStringLiteral("CellValue"), QVariantList{0, 1, 12.5});
         },
         102.5, 4},
        {"the host removes a row",
         [](TotalledGrid& t) { t.grid->invoke(QStringLiteral("RemoveRow"), {1}); }, 80, 3},
        {"a sort, then the Delete key clears the top cell",
         [](TotalledGrid& t) {
             t.grid->invoke(QStringLiteral("Sort"), {1, lgSTAscending});
             t.focus(lgCol);
             t.current(0, 1);
             t.press(Qt::Key_Delete);
         },
         60, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TotalledGrid t;
        ASSERT_DOUBLE_EQ(t.total(), 100);
        c.write(t);
        testsupport::processPending();
        EXPECT_DOUBLE_EQ(t.total(), c.total);
        EXPECT_EQ(t.grid->model().Rows(), c.rows);
    }
}

}  // namespace
}  // namespace grid
