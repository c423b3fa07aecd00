/*
 * Checks LoadFacilityActivities against a seeded database: the fields of the records, their rules,
 * the extra filter and the replacing of the list. The activity list is shared by the whole
 * program, so each test loads before it reads and none relies on what another left there.
 */
#include <gtest/gtest.h>

#include "maintenance/inspection/activity_record.h"
#include "maintenance/inspection/tests/inspection_data.h"

namespace {

using namespace maintenance;

class Activities : public ::testing::Test {
  protected:
    // Members are built before the constructor's body runs, so db is ready for seeding although it
    // is declared below.
    Activities() { test::seedPlant(db); }
    test::ProgramDatabase db;
};

TEST_F(Activities, LoadCopiesEveryFieldOfTheFacilitysActivities) {
    // ASSERT ends the test on a wrong count, as the indexing below could otherwise run past the
    // list.
    ASSERT_EQ(LoadFacilityActivities(10, {}), 2);
    const ActivityRecord& a = FacilityActivities()[0];
    EXPECT_EQ(a.FacilityId, 10);
    EXPECT_EQ(a.MaintainanceId, 101);
    EXPECT_EQ(a.FacilityDescription, "Boiler");
    EXPECT_EQ(a.CheckText, "Pressure steady?");
    EXPECT_EQ(a.LikelyCauses, "Valve wear");
    EXPECT_EQ(a.LifeSpanPercentage, 60);  // 60.5 rounds to the even neighbour
    EXPECT_EQ(a.OperatorDepartment, "Works");
    EXPECT_EQ(a.AssignedStaff, "Mr Obi Ken | 0801");
    EXPECT_EQ(a.Instruction, "Replace valve");
    EXPECT_EQ(a.LastMaintainanceDate, QDateTime(QDate(2011, 1, 5), QTime(10, 0)));
    EXPECT_EQ(a.FrequencyType, "Weekly");
    EXPECT_EQ(a.FrequencyName, "Often");

    const ActivityRecord& b = FacilityActivities()[1];
    EXPECT_EQ(b.MaintainanceId, 102);
    EXPECT_EQ(b.AssignedStaff, "Mr Obi Ken | 0801\r\nGeneral | 0000");
    EXPECT_FALSE(b.LastMaintainanceDate.isValid());
}

// Each activity carries the rules of its own frequency type only, not those of the other
// activities of the facility.
TEST_F(Activities, RulesBelongToTheirOwnActivity) {
    ASSERT_EQ(LoadFacilityActivities(10, {}), 2);
    const ActivityRecord& weekly = FacilityActivities()[0];
    EXPECT_EQ(weekly.RuleDetails,
              QStringList({"Every  1 Week(s) On Monday", "Every  1 Week(s) On Friday"}));
    // Dates follow the order of the rules and are not sorted: 14 March stands before 11 March
    // because Monday's rule comes first.
    EXPECT_EQ(weekly.NextDueDates, QList<QDateTime>({QDateTime(QDate(2011, 3, 14), QTime(0, 0)),
                                                     QDateTime(QDate(2011, 3, 11), QTime(0, 0))}));
    const ActivityRecord& yearly = FacilityActivities()[1];
    EXPECT_EQ(yearly.RuleDetails, QStringList{"Every 1 Year(s),  March 1"});
    ASSERT_EQ(yearly.NextDueDates.size(), 1);
    EXPECT_FALSE(yearly.NextDueDates[0].isValid());
}

TEST_F(Activities, TheExtraFilterNarrowsAndEachLoadReplacesTheList) {
    // Only activity 101 has a rule due before 12 March, its Friday rule on the 11th; the rule of
    // 102 has no due date.
    ASSERT_EQ(LoadFacilityActivities(10,
                                     " and maintainance_id in (select maintainance_id from "
                                     "qryMaintFreqDetail where nextdue_date<'2011-03-12')"),
              1);
    EXPECT_EQ(FacilityActivities()[0].MaintainanceId, 101);

    // The list held one record until here, so finding it empty shows that the load dropped it.
    EXPECT_EQ(LoadFacilityActivities(99, {}), 0);
    EXPECT_TRUE(FacilityActivities().isEmpty());
}

}  // namespace
