/*
 * Fills a FlexGrid from queries on a temporary database and checks its rows, cells, current cell
 * and mouse signals. The fixture opens the connection and places the grid in a host window; each
 * test then opens a recordset on that connection and hands it to the grid. Row 0 holds the
 * headings, so record n of a result is found in row n.
 */
#include <gtest/gtest.h>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "forms/flex_grid.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"
#include "testsupport/runtime_errors.h"
#include "testsupport/temp_database.h"

using testsupport::errorOf;

namespace {

class FlexGridTest : public ::testing::Test {
  protected:
    FlexGridTest() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
        grid = host.add<forms::FlexGrid>({0, 0, 300, 200}, host.widget(),
                                         QStringLiteral("mshfgObject"));
    }
    std::shared_ptr<ado::Recordset> open(const QString& sql) {
        auto rs = std::make_shared<ado::Recordset>();
        rs->Open(sql, &connection);
        return rs;
    }
    // Members are destroyed in reverse order, so the host window goes before the connection, and
    // the connection before its database.
    testsupport::TempDatabase database;
    ado::Connection connection;
    testsupport::HostWindow host;
    forms::FlexGrid* grid;
};

TEST_F(FlexGridTest, DataSourceGivesAHeadingRowAndOneRowPerRecord) {
    // Without a fixed column, field 0 is column 0; the empty-result test keeps the default and
    // counts one column more than its fields.
    grid->setFixedCols(0);
    grid->setDataSource(open(QStringLiteral(
        "select 7 as Location_Id, 'Kitchen' as Location union all select 9, 'Kiosk'")));
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Location"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("9"));
    EXPECT_EQ(grid->Row(), 1);  // the first data row is current
    EXPECT_EQ(grid->Text(), QStringLiteral("7"));
    // Rows run from 0 to 2, so 3 is the first one past the end. Reading a cell there and making
    // the row current fail with different numbers.
    EXPECT_EQ(errorOf([&] { grid->TextMatrix(3, 0); }), 381);
    EXPECT_EQ(errorOf([&] { grid->setRow(3); }), 30009);
    EXPECT_EQ(errorOf([&] { grid->setByDispid(99, 0); }), 438);

    grid->setColWidth(1, 3000);
    EXPECT_DOUBLE_EQ(grid->ColWidth(1), 3000);
}

TEST_F(FlexGridTest, AnEmptyResultKeepsOneBlankDataRow) {
    grid->setDataSource(open(QStringLiteral("select Department from tblDepartment where 0")));
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);  // the fixed column and the field
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    EXPECT_TRUE(grid->DataSource()->BOF());
}

TEST_F(FlexGridTest, AClickMakesTheCellCurrentAndADoubleClickIsReported) {
    grid->setFixedCols(0);
    grid->setDataSource(open(QStringLiteral(
        "select 1 as Id, 'a' as Name union all select 2, 'b' union all select 3, 'c'")));
    int clicks = 0;
    int doubleClicks = 0;
    QObject::connect(grid, &forms::FlexGrid::Click, [&] { ++clicks; });
    QObject::connect(grid, &forms::FlexGrid::DblClick, [&] { ++doubleClicks; });
    // The model's row 3 counts the heading, so this is the third record's Name. visualRect answers
    // in viewport coordinates, which is why the clicks go to the viewport.
    const QRect cell = grid->visualRect(grid->model()->index(3, 1));
    testsupport::mouseClick(grid->viewport(), cell.center());
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Text(), QStringLiteral("c"));
    EXPECT_EQ(clicks, 1);
    testsupport::mouseDoubleClick(grid->viewport(), cell.center());
    EXPECT_EQ(doubleClicks, 1);
    // A press on the heading row leaves the current cell where it was.
    testsupport::mouseClick(grid->viewport(),
                            grid->visualRect(grid->model()->index(0, 0)).center());
    EXPECT_EQ(grid->Row(), 3);
}

}  // namespace
