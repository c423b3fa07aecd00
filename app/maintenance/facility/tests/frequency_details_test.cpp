/*
 * Checks that saving and rebuilding the rules of a frequency type keeps their order, dates and
 * nulls, stays within that type, and takes effect wholly or not at all, also when write groups are
 * nested. The fixture gives each test its own database with three types in it. Each test writes
 * through the save or rebuild function and then reads tblFreqDetail back with plain SQL, so the
 * checks rest on stored rows and not on return values alone.
 */
#include <gtest/gtest.h>

#include "core/data/write_transaction.h"
#include "maintenance/facility/frequency_details.h"
#include "maintenance/facility/tests/program_database.h"
#include "runtime/error.h"

namespace {

using maintenance::RebuildFrequencyDetails;
using maintenance::RuleRow;
using maintenance::SaveFrequencyDetails;

const QDateTime kStart(QDate(2011, 3, 9), QTime(14, 30));

class FrequencyDetails : public ::testing::Test {
  protected:
    // The frequency types the rules belong to.
    FrequencyDetails() {
        db.exec(
            "insert into tblFrequency (Frequency_Id, Frequency_Name) values (1, 'Daily'), "
            "(2, 'Weekly'), (7, 'Often')");
    }

    // Rule texts, start and next due dates of the frequency type, in key order.
    QList<QVariantList> rulesOf(qint64 frequencyId) {
        return db.rows(QStringLiteral("select Detail, start_date, nextdue_date from tblFreqDetail "
                                      "where frequency_id=%1 order by freqdetail_id")
                           .arg(frequencyId));
    }

    // As a member, it is constructed before the fixture's constructor body runs, so the connection
    // is already open for the insert there.
    maintenance::test::ProgramDatabase db;
};

TEST_F(FrequencyDetails, SavedRowsKeepTheirOrderDatesAndNulls) {
    const QList<RuleRow> rows{
        {QStringLiteral("Every  1 Week(s) On Monday"), kStart, QStringLiteral("14 March 2011")},
        {QStringLiteral("Every  1 Week(s) On Friday"), kStart, QStringLiteral("11 March 2011")},
        {QStringLiteral("Only when it rattles"), kStart, QVariant()}};
    ASSERT_TRUE(SaveFrequencyDetails(7, rows));

    const auto stored = rulesOf(7);
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0][0], "Every  1 Week(s) On Monday");
    EXPECT_EQ(stored[0][1].toDateTime(), kStart);
    // The due date went in as the text "14 March 2011" and must come back as that day at 00:00,
    // while the start date keeps its 14:30.
    EXPECT_EQ(stored[0][2].toDateTime(), QDateTime(QDate(2011, 3, 14), QTime(0, 0)));
    EXPECT_EQ(stored[1][0], "Every  1 Week(s) On Friday");
    EXPECT_TRUE(stored[2][2].isNull());
    EXPECT_TRUE(db.boxes.shown().empty());
}

TEST_F(FrequencyDetails, RebuildReplacesOnlyTheRulesOfThatType) {
    ASSERT_TRUE(SaveFrequencyDetails(1, {{"Every  2 Day(s)", kStart, kStart.addDays(2)}}));
    ASSERT_TRUE(SaveFrequencyDetails(2, {{"Every  5 Day(s)", kStart, kStart.addDays(5)}}));

    // Type 2 is the control: its single rule must survive. Type 1 goes from one rule to two, so a
    // rebuild that merely appended would give three. The empty braces are a null due date.
    ASSERT_TRUE(RebuildFrequencyDetails(
        1, {{"Every  3 Day(s)", kStart, kStart.addDays(3)}, {"Every  4 Day(s)", kStart, {}}}));

    const auto first = rulesOf(1);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0][0], "Every  3 Day(s)");
    EXPECT_EQ(first[1][0], "Every  4 Day(s)");
    ASSERT_EQ(rulesOf(2).size(), 1);
}

// A row the database cannot take ends the save with its error, and what the type had before
// stays: neither half of the new rules nor a type stripped of its rules.
TEST_F(FrequencyDetails, ARefusedRowLeavesTheStoredRulesAsTheyWere) {
    ASSERT_TRUE(SaveFrequencyDetails(1, {{"Every  2 Day(s)", kStart, kStart.addDays(2)}}));
    // The good row comes first on purpose: the failure then strikes after one row could already
    // have been written, so a partial write would show up in the count below.
    const QList<RuleRow> broken{{"Every  3 Day(s)", kStart, kStart.addDays(3)},
                                {"Every  4 Day(s)", kStart, QStringLiteral("no date at all")}};

    EXPECT_THROW(RebuildFrequencyDetails(1, broken), rt::RuntimeError);
    EXPECT_THROW(SaveFrequencyDetails(1, broken), rt::RuntimeError);

    const auto stored = rulesOf(1);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][0], "Every  2 Day(s)");
}

TEST_F(FrequencyDetails, AnInnerGroupRolledBackLeavesTheOuterGroupsWrites) {
    {
        core::WriteTransaction outer;
        ASSERT_TRUE(outer.started());
        ASSERT_TRUE(SaveFrequencyDetails(1, {{"Every  2 Day(s)", kStart, {}}}));
        {
            // This group ends with its scope without a commit, so the type 2 rule saved inside it
            // must vanish, yet the outer group must still be able to commit its type 1 rule.
            core::WriteTransaction inner;
            ASSERT_TRUE(SaveFrequencyDetails(2, {{"Every  5 Day(s)", kStart, {}}}));
        }  // not committed
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(rulesOf(1).size(), 1);
    EXPECT_TRUE(rulesOf(2).isEmpty());
}

}  // namespace
