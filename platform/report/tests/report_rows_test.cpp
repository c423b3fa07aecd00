// Reading a report's rows from a recordset: filter, joined boxes, Null, missing fields.

#include <gtest/gtest.h>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/recordset.h"
#include "report/composer.h"
#include "report/report_rows.h"
#include "report_fixture.h"
#include "testsupport/runtime_errors.h"
#include "testsupport/temp_database.h"

namespace {

// Checks how report rows are read from a live recordset and how a page composer pulls them. Each
// test gets a fresh temporary database with three staff rows, sorted by Staff_Id so that rows can
// be checked by index, and a band whose second box joins three fields. The constructor needs the
// connection open before it inserts, and inserts before it opens the recordset. Members are
// destroyed in reverse order, so the recordset goes before its connection and the connection
// before the database.
class ReportRows : public ::testing::Test {
  protected:
    ReportRows() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
        run("insert into tblDepartment (Department_Id) values (1), (2)");
        run("insert into tblStaff (Staff_Id, Title, First_Name, Last_Name, Department) values "
            "('S1', 'Mr', 'Ade', 'Bello', 1), ('S2', null, 'Chi', 'Obi', 2), "
            "('S3', 'Dr', 'Efe', null, 2)");
        rs.Open("select * from tblStaff where Staff_Id <> 'ROOTUSER' order by Staff_Id",
                &connection, ado::adOpenKeyset, ado::adLockReadOnly);
    }
    void run(const QString& sql) {
        ado::Recordset action;
        action.Open(sql, &connection);
    }

    testsupport::TempDatabase database;
    ado::Connection connection;
    ado::Recordset rs;
    report::Band band{report::Arrangement::Blocks,
                      {{{"Staff_Id"}, "Staff_Id:", 1},
                       {{"Title", "First_Name", "Last_Name"}, "Name", 1},
                       {{"Department"}, "Department:", 1}}};
};

}  // namespace

TEST_F(ReportRows, BoxesJoinTheirFieldsAndLeaveNullsOut) {
    const auto rows = report::readBandRows(rs, band);
    ASSERT_EQ(rows.size(), 3u);
    // S2 has no title and S3 no last name: a Null drops out together with its separating blank, so
    // neither text starts or ends with one.
    EXPECT_EQ(rows[0].texts, QStringList({"S1", "Mr Ade Bello", "1"}));
    EXPECT_EQ(rows[1].texts, QStringList({"S2", "Chi Obi", "2"}));
    EXPECT_EQ(rows[2].texts, QStringList({"S3", "Dr Efe", "2"}));
}

TEST_F(ReportRows, OnlyTheRowsTheFilterLetsThrough) {
    rs.setFilter("Department = 2");
    const auto rows = report::readBandRows(rs, band);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].texts[0], "S2");
    // A filter that matches no row gives an empty result, not an error.
    rs.setFilter("Department = 9");
    EXPECT_TRUE(report::readBandRows(rs, band).empty());
}

TEST_F(ReportRows, AFieldTheRecordsetLacksFailsBeforeAnyRow) {
    band.boxes.push_back({{"Category"}, "Category:", 1});
    EXPECT_EQ(testsupport::errorOf([&] { report::readBandRows(rs, band); }), 3265);
}

// Page 1 of a long register is composed from the rows it shows; the others are read as later
// pages are composed. Here the register's last row cannot be read: page 1 shows all the same.
TEST_F(ReportRows, TheFirstPageIsComposedFromTheRowsItShows) {
    ado::Recordset many;
    // The inner minus builds the lowest 64-bit integer, whose absolute value does not fit in 64
    // bits, so evaluating row 2000 fails while the rows before it read normally.
    many.Open(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
        "select i as Category_Id, case when i < 2000 then 'Row ' || i "
        "else abs(-9223372036854775807 - 1) end as Category from n",
        &connection, ado::adOpenKeyset, ado::adLockReadOnly, ado::adAsyncFetch);
    const report::ReportLayout layout = reporttest::columnsLayout();
    report::PageComposer pages(layout, std::make_unique<report::BandRowReader>(many, layout.top),
                               reporttest::setup());
    EXPECT_EQ(testsupport::errorOf([&] { pages.composeNextPage(); }), 0);
    ASSERT_EQ(pages.pageCount(), 1);
    // Composing the remaining pages has to reach row 2000, and its error must come out of
    // finish().
    EXPECT_NE(testsupport::errorOf([&] { pages.finish(); }), 0);
}
