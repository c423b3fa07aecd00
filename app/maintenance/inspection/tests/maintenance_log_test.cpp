#include <gtest/gtest.h>

#include "maintenance/inspection/maintenance_log.h"
#include "maintenance/inspection/tests/inspection_data.h"
#include "runtime/error.h"

namespace {

using namespace maintenance;

const QDateTime kMaintained(QDate(2011, 3, 10), QTime(15, 45));

class MaintenanceLog : public ::testing::Test {
  protected:
    MaintenanceLog() { test::seedPlant(db); }

    MaintenanceLogEntry entry(qint64 activity, QString by = "Mr Obi Ken | 0801") {
        return {10, activity, std::move(by), kMaintained, "Valve reseated", "REPAIR"};
    }
    // Count, life span used and last maintenance date of the activity.
    QVariantList activity(qint64 id) {
        return db
            .rows(QStringLiteral("select maintainance_count, current_life_span_utilised, "
                                 "last_maintainance_date from tblMaintainance where "
                                 "Maintainance_Id=%1")
                      .arg(id))
            .value(0);
    }

    test::ProgramDatabase db;
};

TEST_F(MaintenanceLog, AnEntryIsLoggedAndAdvancesItsActivityAndFacility) {
    ASSERT_TRUE(WriteMaintenanceLog(entry(101)));

    const auto log = db.rows(
        "select facility_id, maintainance_id, maintained_by, date_maintained, "
        "maintainance_report, Recommendation from tblMaintainanceLog");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], QVariantList(
                          {10, 101, "Mr Obi Ken | 0801", kMaintained, "Valve reseated", "REPAIR"}));
    const QVariantList a = activity(101);
    EXPECT_EQ(a[0].toLongLong(), 5);
    EXPECT_DOUBLE_EQ(a[1].toDouble(), 5.0 / 365.0 * 100.0);
    EXPECT_EQ(a[2].toDateTime(), kMaintained);
    EXPECT_EQ(db.value("select last_maintainance_date from tblFacility where Facility_Id=10"),
              kMaintained);
    EXPECT_TRUE(
        db.value("select last_maintainance_date from tblFacility where Facility_Id=20").isNull());
}

TEST_F(MaintenanceLog, CountsGoFromZeroAndNullStaysNull) {
    ASSERT_TRUE(WriteMaintenanceLog(entry(102)));
    QVariantList first = activity(102);
    EXPECT_EQ(first[0].toLongLong(), 1);
    EXPECT_NEAR(first[1].toDouble(), 0.274, 0.001);

    ASSERT_TRUE(WriteMaintenanceLog({20, 201, "General | 0000", kMaintained, "Topped up", "NONE"}));
    const QVariantList never = activity(201);
    EXPECT_TRUE(never[0].isNull());
    EXPECT_TRUE(never[1].isNull());
    EXPECT_EQ(never[2].toDateTime(), kMaintained);
}

// The due check's question after log-in, whether an activity is past its life span, answers
// from the activities' index: an entry that takes one past its percentage turns it to yes.
TEST_F(MaintenanceLog, AnEntryTakingItsActivityPastItsLifeSpanIsSeenByTheDueChecksQuestion) {
    const QString beyondLifeSpan = QStringLiteral(
        "select exists (select 1 from qryMaint where current_life_span_utilised > percentage)");
    // Four of 365 used (1.10 %) against 1.2 % allowed; the fifth entry makes it 1.37 %.
    db.exec(
        "update tblMaintainance set Percentage = 1.2, current_life_span_utilised = 4 / "
        "365.0 * 100 where Maintainance_Id = 101");
    EXPECT_EQ(db.value(beyondLifeSpan).toInt(), 0);
    ASSERT_TRUE(WriteMaintenanceLog(entry(102)));  // another activity's entry changes nothing
    EXPECT_EQ(db.value(beyondLifeSpan).toInt(), 0);
    ASSERT_TRUE(WriteMaintenanceLog(entry(101)));
    EXPECT_EQ(db.value(beyondLifeSpan).toInt(), 1);
    EXPECT_EQ(db.rows("select Maintainance_Id from qryMaint where current_life_span_utilised > "
                      "percentage"),
              QList<QVariantList>{{101}});
}

// The three writes land together: when the last of them (the facility's date) is refused,
// the log row and the activity's advance written before it are taken back.
TEST_F(MaintenanceLog, ARefusedWriteTakesBackTheWholeEntry) {
    db.exec(
        "create trigger refuse before update on tblFacility "
        "begin select raise(abort, 'facility locked'); end");

    EXPECT_THROW(WriteMaintenanceLog(entry(101)), rt::RuntimeError);

    EXPECT_EQ(db.value("select count(*) from tblMaintainanceLog").toInt(), 0);
    const QVariantList a = activity(101);
    EXPECT_EQ(a[0].toLongLong(), 4);
    EXPECT_EQ(a[2].toDateTime(), QDateTime(QDate(2011, 1, 5), QTime(10, 0)));
}

}  // namespace
