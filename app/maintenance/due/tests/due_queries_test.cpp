/*
 * Runs the SQL texts of the due-list queries against a test database and compares what comes back.
 * Each test inserts its rules with addDueRule, builds a query for fixed dates or ids and reads the
 * rows in the order the query gives them. Where a limit matters, rows sit exactly on it and just
 * beside it, so a changed comparison sign shows as a row too many or too few.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/mod_db.h"
#include "due_rows.h"
#include "maintenance/due/due_queries.h"

namespace {

using duetest::addDueRule;

class DueQueries : public ::testing::Test {
  protected:
    // The values of one column of every row of the query, as text.
    QStringList column(const QString& sql, const QString& field) {
        modDB::RecordsetPtr rs;
        // EXPECT, not ASSERT, as the function returns a value; the test of rs in the loop keeps a
        // query that failed from being read.
        EXPECT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
        QStringList values;
        for (; rs && !rs->EOF_(); rs->MoveNext())
            values << (*rs)[field].Value().toString();
        modDB::CloseRecordset(rs);
        return values;
    }
    smstest::SmsTestEnvironment env;
};

// From 13 December 10:30 to 20 December 10:30: the row at exactly 10:30:00 on the 20th stays out,
// the one a second earlier is in.
TEST_F(DueQueries, DueListBoundsAreExclusiveToTheSecond) {
    addDueRule(env, {1, "Midnight", "2026-12-13 00:00:00"});
    addDueRule(env, {2, "Noon", "2026-12-13 12:00:00"});
    addDueRule(env, {3, "AtUpperBound", "2026-12-20 10:30:00"});
    addDueRule(env, {4, "JustBefore", "2026-12-20 10:29:59"});
    addDueRule(env, {5, "NextMonth", "2027-01-13 09:00:00"});
    const QDateTime now(QDate(2026, 12, 13), QTime(10, 30));
    EXPECT_EQ(column(due::dueListSql(now, now.addDays(7)), "facility_description"),
              QStringList({"Noon", "JustBefore"}));
    const QDateTime earlierDay(QDate(2026, 12, 12), QTime(10, 30));
    EXPECT_EQ(column(due::dueListSql(earlierDay, now.addDays(7)), "facility_description"),
              QStringList({"Midnight", "Noon", "JustBefore"}));
}

TEST_F(DueQueries, DueListHasTheFiveShownColumnsFirst) {
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00"});
    modDB::RecordsetPtr rs;
    ASSERT_TRUE(modDB::OpenRecordset(
        due::dueListSql(QDateTime(QDate(2026, 12, 1), {}), QDateTime(QDate(2027, 1, 1), {})), rs));
    // The order matters, as the window tests read the grid by column number: 2 is the description,
    // 3 the date, 4 the staff.
    const QStringList expected = {"maintainance_id", "facility_id", "facility_description",
                                  "nextdue_date", "assigned_staff"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rs->Fields().Item(i).Name(), expected[i]);
    modDB::CloseRecordset(rs);
}

TEST_F(DueQueries, CheckDetailFindsTheRowByDateAndIds) {
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Generator", "2026-12-14 17:00:00"});
    EXPECT_EQ(column(due::checkDetailSql(QDate(2026, 12, 14), 2, 2), "check"),
              QStringList({"Check 2"}));
    EXPECT_EQ(column(due::checkDetailSql(QDate(2026, 12, 14), 2, 2), "detail"),
              QStringList({"Every 2 days"}));
    // One wrong value at a time: the date a day late, then the id of the other rule, though both
    // are due that day.
    EXPECT_TRUE(column(due::checkDetailSql(QDate(2026, 12, 15), 2, 2), "check").isEmpty());
    EXPECT_TRUE(column(due::checkDetailSql(QDate(2026, 12, 14), 2, 1), "check").isEmpty());
}

// The hand-over selects by date alone: every facility, and every activity, due that day.
TEST_F(DueQueries, InspectionFiltersSelectEverythingDueThatDay) {
    addDueRule(env, {1, "Pump", "2026-12-14 08:00:00"});
    addDueRule(env, {2, "Generator", "2026-12-14 23:59:59"});
    addDueRule(env, {3, "Lift", "2026-12-15 00:00:00"});
    const QDate day(2026, 12, 14);
    // The facility filter brings its own where, while the activity filter goes on with and, hence
    // the 1=1 for it to follow.
    EXPECT_EQ(column("select Facility_Description from tblFacility" +
                         due::inspectionFacilityFilter(day) + " order by facility_id",
                     "Facility_Description"),
              QStringList({"Pump", "Generator"}));
    EXPECT_EQ(column("select Maintainance_Id from tblMaintainance where 1=1" +
                         due::inspectionMaintFilter(day) + " order by Maintainance_Id",
                     "Maintainance_Id"),
              QStringList({"1", "2"}));
}

TEST_F(DueQueries, LifeSpanListIsStrictlyAboveThePercentage) {
    // Used against allowed: 50 of 50 is left out, 50.5 of 50 is in.
    addDueRule(env, {1, "Exactly", "2026-12-14 08:00:00", "x | 1", 50, 50});
    addDueRule(env, {2, "Above", "2026-12-14 08:00:00", "x | 1", 50.5, 50});
    addDueRule(env, {3, "Below", "2026-12-14 08:00:00", "x | 1", 10, 50});
    EXPECT_EQ(column(due::lifeSpanSql(), "Facility_Description"), QStringList({"Above"}));
}

}  // namespace
