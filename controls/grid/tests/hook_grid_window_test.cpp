// The grid in a running host window: pointer moves and the wheel reach the grid through its
// window-message hook.

#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>

#include "activex/text_box.h"
#include "gdi/visual_styles.h"
#include "grid/ledger_grid.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"

namespace grid {
namespace {

// Runs a LedgerGrid in a host window and sends it pointer, wheel and visual style changes, then
// checks the signals raised, the scroll position and any open edit. The constructor loads the grid
// from an empty property set before it adds a column and forty rows, then turns drawing on, picks
// the first cell and takes the focus. Pending events are processed last, so each test starts from
// a settled window.
struct RunningGrid : ::testing::Test {
    testsupport::HostWindow host{QSize(420, 320)};
    LedgerGrid* grid = host.add<LedgerGrid>(QRect(10, 10, 300, 200));

    RunningGrid() {
        grid->ReadProperties(ax::PropertyBag());
        ColumnSpec name;
        name.Caption = QStringLiteral("Name");
        grid->model().AddColumn(name);
        for (int r = 0; r < 40; ++r)
            grid->model().AddRow(RowSpec{QStringLiteral("item %1").arg(r)});
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        grid->setFocus();
        testsupport::processPending();
    }
};

TEST_F(RunningGrid, LoadingHooksTheWindowAtRunTime) {
    EXPECT_TRUE(grid->interaction().hook().isHooked(grid));
    EXPECT_FALSE(grid->MouseIcon().isNull());
}

TEST_F(RunningGrid, PointerEnteringAndLeavingIsReportedOnce) {
    QSignalSpy enters(grid, &LedgerGrid::MouseEnter);
    QSignalSpy leaves(grid, &LedgerGrid::MouseLeave);
    testsupport::mouseMove(grid, QPoint(20, 60));
    testsupport::mouseMove(grid, QPoint(30, 70));
    EXPECT_EQ(enters.count(), 1);
    // This point lies outside the grid, which covers 10 to 309 across and 10 to 209 down in the
    // host.
    testsupport::mouseMove(host.widget(), QPoint(400, 300));
    testsupport::processPending();
    EXPECT_EQ(leaves.count(), 1);
    testsupport::mouseMove(grid, QPoint(20, 60));
    EXPECT_EQ(enters.count(), 2);
}

TEST_F(RunningGrid, TheWheelScrollsThreeRowsAndCommitsAnOpenEdit) {
    QSignalSpy scrolls(grid, &LedgerGrid::Scroll);
    testsupport::turnWheel(grid, QPoint(50, 80), -1);
    EXPECT_EQ(grid->SBGetValue(1), 3);
    EXPECT_EQ(scrolls.count(), 1);
    // Two notches up ask for six rows from row 3, which would be -3, so the position stops at 0.
    testsupport::turnWheel(grid, QPoint(50, 80), 2);
    EXPECT_EQ(grid->SBGetValue(1), 0);  // never above the first row

    grid->setProperty(QStringLiteral("AllowEdit"), true);
    grid->ForceCellEdit(0, 0);
    ASSERT_TRUE(grid->EditPending());
    grid->interaction().editor().txtEdit().setText(QStringLiteral("edited"));
    // No key confirms the edit: the scroll itself must close the editor and write its text to the
    // cell.
    testsupport::turnWheel(grid, QPoint(50, 80), -1);
    EXPECT_FALSE(grid->EditPending());
    EXPECT_EQ(grid->model().CellText(0, 0), QStringLiteral("edited"));
}

// The commit depends on the position really changing, not on the wheel message: at the top, a
// notch up raises no Scroll and leaves the editor open.
TEST_F(RunningGrid, AScrollThatChangesNothingKeepsTheEditOpen) {
    QSignalSpy scrolls(grid, &LedgerGrid::Scroll);
    grid->ForceCellEdit(0, 0);
    testsupport::turnWheel(grid, QPoint(50, 80), 1);  // already at the top
    EXPECT_EQ(scrolls.count(), 0);
    EXPECT_TRUE(grid->EditPending());
}

TEST_F(RunningGrid, SwitchingTheVisualStyleReachesTheGrid) {
    QSignalSpy themes(grid, &LedgerGrid::ThemeChanged);
    {
        gdi::ScopedVisualStyle style(QStringLiteral("Metallic"));
        EXPECT_EQ(themes.count(), 1);
    }
    EXPECT_EQ(themes.count(), 2);
}

}  // namespace
}  // namespace grid
