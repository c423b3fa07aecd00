/*
 * Upgrades database files built at schema versions 0 and 1 and checks that their rows survive,
 * that a trigger and an index are there afterwards, and that a second upgrade changes neither rows
 * nor triggers. Each test has makeEarlierVersion build the old schema through its own connection,
 * calls UpgradeDatabaseFile on the same path, and reads the outcome back through that connection,
 * which stays open throughout. The last test holds the write lock meanwhile, so the upgrade has to
 * give up.
 */
#include <gtest/gtest.h>

#include "core/database/schema_upgrade.h"
#include "core/database/schema_version.h"
#include "earlier_version.h"
#include "sqlite_file.h"
#include "testsupport/temp_database.h"

namespace database::test {
namespace {

// Rows of every kind, some naming records that are gone, as a file of an earlier version may
// hold them.
constexpr const char* kOldRows =
    "insert into tblDepartment (Department) values ('Works');"
    "insert into tblLocation (Location) values ('North');"
    "insert into tblCategory (Category) values ('Pumps');"
    "insert into tblFacility (Facility_Description, Location_Id, Category_Id)"
    " values ('Pump', 1, 1), ('Lift', 9, 9);"
    "insert into tblFrequency (Frequency_Id, Frequency_Name) values (1, 'Daily');"
    "insert into tblFreqDetail (frequency_id, Detail) values (1, 'D1'), (8, 'D2');"
    "insert into tblMaintainance (Facility_Id, Frequency_Id, Operator_Id)"
    " values (1, 1, 1), (6, 7, 8);"
    "insert into tblMaintainanceLog (facility_id, maintainance_id) values (1, 1), (5, 5);"
    "insert into tblComplaints (Facility_Id, department_responsible, complaint)"
    " values (1, 1, 'Noisy'), (4, 4, 'Leaks');"
    "insert into tblStaff (Staff_Id, Department, First_Name) values ('S1', 3, 'Ada');";

// Flattens the file into one list, each table's name followed by its rows, so that two snapshots
// compare with a single equality. The fixed order by name and rowid keeps the comparison steady; a
// table or column added between snapshots would show as a difference too.
QStringList everyRow(SqliteFile& file) {
    QStringList rows;
    for (const QString& table : file.rows(
             QStringLiteral("select name from sqlite_schema where type = 'table' order by name"))) {
        rows << table;
        rows << file.rows(QStringLiteral("select * from \"%1\" order by rowid").arg(table));
    }
    return rows;
}

QString version(SqliteFile& file) {
    return file.value(QStringLiteral("pragma user_version"));
}

class SchemaUpgrade : public ::testing::TestWithParam<int> {};

TEST_P(SchemaUpgrade, AFileOfAnEarlierVersionKeepsEveryRowAndGainsTheGuardsAndIndex) {
    testsupport::TempDatabase database;
    SqliteFile file(database.path());
    makeEarlierVersion(file, GetParam());
    ASSERT_EQ(file.run(QLatin1String(kOldRows)).code, SQLITE_OK);
    const QStringList before = everyRow(file);

    // An empty text means success; a refused upgrade returns its reason instead, as the locked
    // file below shows.
    EXPECT_EQ(UpgradeDatabaseFile(database.path()), QString());
    EXPECT_EQ(version(file), QString::number(kSchemaVersion));
    EXPECT_EQ(everyRow(file), before);
    // The old rows include just two facilities. The extended code proves that a trigger refused
    // the row, not some other kind of constraint.
    EXPECT_EQ(file.run(QStringLiteral("insert into tblComplaints (Facility_Id) values (3)")).code,
              SQLITE_CONSTRAINT_TRIGGER);
    EXPECT_EQ(file.value(QStringLiteral("select count(*) from sqlite_schema where name = "
                                        "'ixMaintainanceBeyondLifeSpan'")),
              QStringLiteral("1"));
    EXPECT_EQ(file.value(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));

    // Once is enough: a second start finds the file up to date and leaves it so.
    const QStringList guards =
        file.rows(QStringLiteral("select sql from sqlite_schema where type = 'trigger'"));
    EXPECT_EQ(UpgradeDatabaseFile(database.path()), QString());
    EXPECT_EQ(file.rows(QStringLiteral("select sql from sqlite_schema where type = 'trigger'")),
              guards);
    EXPECT_EQ(everyRow(file), before);
}

INSTANTIATE_TEST_SUITE_P(Versions, SchemaUpgrade, ::testing::Values(0, 1),
                         [](const auto& test) { return "Version" + std::to_string(test.param); });

// A file another program is writing stays as it was, and the upgrade says why.
TEST(SchemaUpgradeRefused, AFileAnotherProgramHoldsIsLeftAsItWas) {
    testsupport::TempDatabase database;
    SqliteFile other(database.path());
    makeEarlierVersion(other, 1);
    // Takes the write lock at once, without writing anything, so the upgrade's own connection
    // finds the file busy.
    ASSERT_EQ(other.run(QStringLiteral("begin immediate")).code, SQLITE_OK);
    EXPECT_EQ(UpgradeDatabaseFile(database.path()), QStringLiteral("database is locked"));
    // Nothing was written under the lock, so what is read next is what the upgrade left.
    other.run(QStringLiteral("rollback"));
    EXPECT_EQ(version(other), QStringLiteral("1"));
    EXPECT_EQ(
        other.value(QStringLiteral("select count(*) from sqlite_schema where type = 'trigger'")),
        QStringLiteral("0"));
}

}  // namespace
}  // namespace database::test
