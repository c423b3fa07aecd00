/*
 * Checks that a log entry may name only an activity of its own facility, by running plain SQL on a
 * database file and comparing result codes, messages and rows. The fixture starts its tests from
 * two facilities with one logged activity each. The last test starts from a version 2 file
 * instead, where a contradicting entry can still be stored, and then upgrades it.
 */
#include <gtest/gtest.h>

#include "core/database/schema_upgrade.h"
#include "earlier_version.h"
#include "sqlite_file.h"
#include "testsupport/temp_database.h"

namespace database::test {
namespace {

// Facilities 1 and 3, each with its activity of the same number, each activity logged once.
constexpr const char* kLoggedActivities =
    "insert into tblFacility (Facility_Id) values (1), (3);"
    "insert into tblMaintainance (Maintainance_Id, Facility_Id) values (1, 1), (3, 3);"
    "insert into tblMaintainanceLog (id, facility_id, maintainance_id) values (1, 1, 1), "
    "(3, 3, 3);";

const QString kOtherFacilitys =
    QStringLiteral("The maintenance activity of this log entry belongs to another facility.");

class ActivityLog : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(file.run(QLatin1String(kLoggedActivities)).code, SQLITE_OK); }

    QStringList log() {
        return file.rows(
            QStringLiteral("select id, facility_id, maintainance_id from tblMaintainanceLog "
                           "order by id"));
    }

    // Must stay ahead of file, whose initialiser uses its path: members are built in this order
    // and destroyed in reverse.
    testsupport::TempDatabase database;
    SqliteFile file{database.path()};
};

// The three writes reach the same contradiction by different ways: a new entry, a changed activity
// and a changed facility. In the last, entry 1 keeps activity 1, which belongs to facility 1,
// while its facility becomes 3.
TEST_F(ActivityLog, AnEntryNamingAnotherFacilitysActivityIsRefusedAndNothingWritten) {
    const char* const writes[] = {
        "insert into tblMaintainanceLog (facility_id, maintainance_id) values (1, 3)",
        "update tblMaintainanceLog set maintainance_id = 3 where id = 1",
        "update tblMaintainanceLog set facility_id = 3 where id = 1",
    };
    const QStringList before = log();
    for (const char* write : writes) {
        const SqliteFile::Answer answer = file.run(QLatin1String(write));
        // The extended code tells a refusal raised by a trigger from other constraint failures,
        // such as a duplicate key.
        EXPECT_EQ(answer.code, SQLITE_CONSTRAINT_TRIGGER) << write;
        EXPECT_EQ(answer.message, kOtherFacilitys) << write;
        EXPECT_EQ(log(), before) << write;
    }
}

// The writes add up in one database. An entry lacking either key has nothing to contradict. The
// first update moves entry 1 to facility 3 and activity 3 in one statement, so the rule has to
// judge the new pair together; the old facility with the new activity would be refused.
TEST_F(ActivityLog, AnEntryNamingItsOwnFacilitysActivityOrNoneIsTaken) {
    for (const char* write :
         {"insert into tblMaintainanceLog (facility_id, maintainance_id) values (3, 3)",
          "insert into tblMaintainanceLog (facility_id, maintainance_id) values (1, null)",
          "insert into tblMaintainanceLog (facility_id, maintainance_id) values (null, 3)",
          "update tblMaintainanceLog set facility_id = 3, maintainance_id = 3 where id = 1",
          "update tblMaintainanceLog set maintained_by = 'Ada' where id = 3"})
        EXPECT_EQ(file.run(QLatin1String(write)).code, SQLITE_OK) << write;
}

// Whichever way the activity goes, its entries go with it, and no other.
TEST_F(ActivityLog, DeletingAnActivityByItselfOrWithItsFacilityDeletesItsEntries) {
    ASSERT_EQ(
        file.run(QStringLiteral("delete from tblMaintainance where Maintainance_Id = 3")).code,
        SQLITE_OK);
    // Entry 3 went although no statement touched the log; entry 1 names another activity and
    // stays.
    EXPECT_EQ(log(), QStringList{QStringLiteral("1|1|1")});

    // As the program deletes a facility: its entries, its activities, then the facility.
    ASSERT_EQ(file.run(QStringLiteral("delete from tblMaintainanceLog where facility_id = 1;"
                                      "delete from tblMaintainance where Facility_Id = 1;"
                                      "delete from tblFacility where Facility_Id = 1"))
                  .code,
              SQLITE_OK);
    EXPECT_EQ(log(), QStringList());
}

// A file of version 2 (or another program) may hold an entry naming another facility's
// activity: the upgrade keeps it, it takes changes to its other fields, and it goes with the
// activity it names.
TEST(ActivityLogOnOldRows, AnEntryNamingAnotherFacilitysActivityIsKeptUntilItsActivityGoes) {
    testsupport::TempDatabase database;
    SqliteFile file(database.path());
    makeEarlierVersion(file, 2);
    ASSERT_EQ(file.run(QLatin1String(kLoggedActivities)).code, SQLITE_OK);
    // Version 2 has the reference guards, and these are satisfied: facility 1 and activity 3 both
    // exist. Only their pairing is wrong, as activity 3 belongs to facility 3.
    ASSERT_EQ(file.run(QStringLiteral("insert into tblMaintainanceLog (id, facility_id, "
                                      "maintainance_id) values (4, 1, 3)"))
                  .code,
              SQLITE_OK);
    ASSERT_EQ(UpgradeDatabaseFile(database.path()), QString());
    // Both keys are written again with the values they had, so naming the columns in an update
    // must not be enough for a refusal.
    EXPECT_EQ(file.run(QStringLiteral("update tblMaintainanceLog set facility_id = 1, "
                                      "maintainance_id = 3, maintained_by = 'Ada' where id = 4"))
                  .code,
              SQLITE_OK);
    EXPECT_EQ(
        file.rows(QStringLiteral("select maintained_by from tblMaintainanceLog where id = 4")),
        QStringList{QStringLiteral("Ada")});

    // The first delete takes entry 3 but misses entry 4, which is filed under facility 1. Entry 4
    // goes when activity 3 is deleted.
    ASSERT_EQ(file.run(QStringLiteral("delete from tblMaintainanceLog where facility_id = 3;"
                                      "delete from tblMaintainance where Facility_Id = 3;"
                                      "delete from tblFacility where Facility_Id = 3"))
                  .code,
              SQLITE_OK);
    EXPECT_EQ(file.rows(QStringLiteral("select id from tblMaintainanceLog order by id")),
              QStringList{QStringLiteral("1")});
}

}  // namespace
}  // namespace database::test
