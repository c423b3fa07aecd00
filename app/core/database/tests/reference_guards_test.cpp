/*
 * Checks for each listed reference that a key naming no record is refused, and that an existing
 * key or Null is taken, both for new rows and for changed ones. The parameterised fixture fills a
 * database with records 1 that refer to each other and with records 2 that are deleted again, then
 * runs the statements of one reference against it. A separate test upgrades a version 1 file that
 * already holds missing keys, to show that such a row can still be edited.
 */
#include <gtest/gtest.h>

#include "core/database/schema_upgrade.h"
#include "earlier_version.h"
#include "sqlite_file.h"
#include "testsupport/temp_database.h"

namespace database::test {
namespace {

// One record of every kind, each referring to record 1 of its kinds; the records 2 of every
// kind that others refer to existed and were deleted.
constexpr const char* kRecords =
    "insert into tblLocation (Location_Id, Location) values (1, 'North'), (2, 'Gone');"
    "insert into tblCategory (Category_Id, Category) values (1, 'Pumps'), (2, 'Gone');"
    "insert into tblDepartment (Department_Id, Department) values (1, 'Works'), (2, 'Gone');"
    "insert into tblFrequency (Frequency_Id, Frequency_Name) values (1, 'Daily'), (2, 'Gone');"
    "insert into tblFacility (Facility_Id, Location_Id, Category_Id) values (1, 1, 1), (2, 1, 1);"
    "insert into tblMaintainance (Maintainance_Id, Facility_Id, Frequency_Id, Operator_Id)"
    " values (1, 1, 1, 1), (2, 1, 1, 1);"
    "insert into tblMaintainanceLog (id, facility_id, maintainance_id) values (1, 1, 1);"
    "insert into tblFreqDetail (freqdetail_id, frequency_id, Detail) values (1, 1, 'D1');"
    "insert into tblComplaints (complaint_id, Facility_Id, department_responsible)"
    " values (1, 1, 1);"
    "insert into tblStaff (Staff_Id, Department) values ('S1', 1);"
    "delete from tblMaintainance where Maintainance_Id = 2;"
    "delete from tblFacility where Facility_Id = 2;"
    "delete from tblLocation where Location_Id = 2;"
    "delete from tblCategory where Category_Id = 2;"
    "delete from tblDepartment where Department_Id = 2;"
    "delete from tblFrequency where Frequency_Id = 2;";

// One case of the suite: a reference with a statement for each of the two events guarded, insert
// and update. The key is left as a parameter, so the same statements serve for missing, existing
// and Null keys.
struct Reference {
    const char* name;
    const char* table;
    const char* insert;  // a new row whose reference is the parameter
    const char* update;  // record 1's reference set to the parameter
    const char* record;  // what the refusal calls the missing record
};

// GoogleTest finds this by argument type and prints the name for a parameter, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Reference& r, std::ostream* os) {
    *os << r.name;
}

// Written out apart from the list in references.h, so a reference lost there makes its case fail
// here. Nothing compares the two lists, so a reference added there needs a row here as well. The
// staff insert builds its key from the row count because one test runs it several times: with S1
// present the new rows become N1, N2 and N3.
const Reference kReferences[] = {
    {"FacilityLocation", "tblFacility", "insert into tblFacility (Location_Id) values (?)",
     "update tblFacility set Location_Id = ? where Facility_Id = 1", "location of this facility"},
    {"FacilityCategory", "tblFacility", "insert into tblFacility (Category_Id) values (?)",
     "update tblFacility set Category_Id = ? where Facility_Id = 1", "category of this facility"},
    {"ActivityFacility", "tblMaintainance", "insert into tblMaintainance (Facility_Id) values (?)",
     "update tblMaintainance set Facility_Id = ? where Maintainance_Id = 1",
     "facility of this maintenance activity"},
    {"ActivityFrequencyType", "tblMaintainance",
     "insert into tblMaintainance (Frequency_Id) values (?)",
     "update tblMaintainance set Frequency_Id = ? where Maintainance_Id = 1",
     "frequency type of this maintenance activity"},
    {"ActivityDepartment", "tblMaintainance",
     "insert into tblMaintainance (Operator_Id) values (?)",
     "update tblMaintainance set Operator_Id = ? where Maintainance_Id = 1",
     "operating department of this maintenance activity"},
    {"LogFacility", "tblMaintainanceLog",
     "insert into tblMaintainanceLog (facility_id, maintainance_id) values (?, 1)",
     "update tblMaintainanceLog set facility_id = ? where id = 1", "facility of this log entry"},
    {"LogActivity", "tblMaintainanceLog",
     "insert into tblMaintainanceLog (facility_id, maintainance_id) values (1, ?)",
     "update tblMaintainanceLog set maintainance_id = ? where id = 1",
     "maintenance activity of this log entry"},
    {"RuleFrequencyType", "tblFreqDetail", "insert into tblFreqDetail (frequency_id) values (?)",
     "update tblFreqDetail set frequency_id = ? where freqdetail_id = 1",
     "frequency type of these rules"},
    {"ComplaintFacility", "tblComplaints", "insert into tblComplaints (Facility_Id) values (?)",
     "update tblComplaints set Facility_Id = ? where complaint_id = 1",
     "facility of this complaint"},
    {"ComplaintDepartment", "tblComplaints",
     "insert into tblComplaints (department_responsible) values (?)",
     "update tblComplaints set department_responsible = ? where complaint_id = 1",
     "department responsible for this complaint"},
    {"StaffDepartment", "tblStaff",
     "insert into tblStaff (Staff_Id, Department) values ('N' || (select count(*) from tblStaff), "
     "?)",
     "update tblStaff set Department = ? where Staff_Id = 'S1'", "department of this staff member"},
};

class ReferenceGuard : public ::testing::TestWithParam<Reference> {
  protected:
    // A failed assertion here ends the set-up and GoogleTest skips the test body, so no case runs
    // on half the records.
    void SetUp() override { ASSERT_EQ(file.run(QLatin1String(kRecords)).code, SQLITE_OK); }

    // The whole table in a fixed order, so that comparing two readings shows a row added as well
    // as a field changed.
    QStringList tableRows() {
        return file.rows(QStringLiteral("select * from %1 order by rowid").arg(GetParam().table));
    }

    // The write naming the record is refused in words that name it, and nothing is written.
    void expectRefused(const char* sql, const QVariant& key) {
        // Called several times in one test, so a failure has to say which statement it belongs to.
        SCOPED_TRACE(sql);
        const QStringList before = tableRows();
        const SqliteFile::Answer answer = file.run(QLatin1String(sql), key);
        // The trigger's own code: a missing table or a duplicate key would also fail the write,
        // but with another code.
        EXPECT_EQ(answer.code, SQLITE_CONSTRAINT_TRIGGER);
        EXPECT_EQ(answer.message, QStringLiteral("The %1 no longer exists: it has been deleted "
                                                 "meanwhile, perhaps by another user.")
                                      .arg(QLatin1String(GetParam().record)));
        EXPECT_EQ(tableRows(), before);
    }

    testsupport::TempDatabase database;
    SqliteFile file{database.path()};
};

// Key 2 was a real record of each kind until the set-up deleted it, the situation the message
// describes. Insert and update are tried separately because each has a trigger of its own.
TEST_P(ReferenceGuard, AWriteNamingADeletedRecordIsRefusedNamingIt) {
    expectRefused(GetParam().insert, 2);
    expectRefused(GetParam().update, 2);
    // A key typed as text names the same record as the number.
    expectRefused(GetParam().insert, QStringLiteral("2"));
}

TEST_P(ReferenceGuard, AWriteNamingAnExistingRecordOrNoneIsTaken) {
    // The empty QVariant stands for naming no record. Null passes the guard at its first
    // condition, before it looks for a record, while an insert with key 1 passes only because the
    // lookup finds one.
    for (const QVariant& key : {QVariant(1), QVariant(QStringLiteral("1")), QVariant()}) {
        EXPECT_EQ(file.run(QLatin1String(GetParam().insert), key).code, SQLITE_OK);
        // Record 1 starts out with key 1, so the first update writes back the key it already has.
        EXPECT_EQ(file.run(QLatin1String(GetParam().update), key).code, SQLITE_OK);
    }
}

// The name becomes the last part of the test's name, so it must be unique in the list and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(References, ReferenceGuard, ::testing::ValuesIn(kReferences),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ReferenceGuardOnOldRows, ARowThatAlreadyNamesAMissingRecordTakesChangesToItsOtherFields) {
    testsupport::TempDatabase database;
    SqliteFile file(database.path());
    // Version 1 has no guards, so the insert below can store facility 77 and department 78,
    // neither of which this test creates.
    makeEarlierVersion(file, 1);
    ASSERT_EQ(file.run(QStringLiteral("insert into tblComplaints (complaint_id, Facility_Id, "
                                      "department_responsible) values (1, 77, 78)"))
                  .code,
              SQLITE_OK);
    // Creating a trigger does not look at rows already stored, so the complaint does not stop the
    // upgrade.
    ASSERT_EQ(UpgradeDatabaseFile(database.path()), QString());
    // The way a record window writes: every field again, the unchanged key among them.
    EXPECT_EQ(file.run(QStringLiteral("update tblComplaints set Facility_Id = 77, "
                                      "department_responsible = 78, Maintenance_Cost = ? "
                                      "where complaint_id = 1"),
                       250)
                  .code,
              SQLITE_OK);
    // Here the key does change, from 77 to 79, so the guard looks for facility 79 and refuses the
    // write. That the old key was missing too makes no difference.
    EXPECT_EQ(file.run(QStringLiteral("update tblComplaints set Facility_Id = ? "
                                      "where complaint_id = 1"),
                       79)
                  .code,
              SQLITE_CONSTRAINT_TRIGGER);
    // The cost from the first update is there and the facility is still 77: the refused write left
    // the row as it was.
    EXPECT_EQ(file.rows(QStringLiteral("select Facility_Id, department_responsible, "
                                       "Maintenance_Cost from tblComplaints")),
              QStringList{QStringLiteral("77|78|250.0")});
}

}  // namespace
}  // namespace database::test
