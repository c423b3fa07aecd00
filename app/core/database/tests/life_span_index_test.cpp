#include <gtest/gtest.h>

#include "core/database/schema_upgrade.h"
#include "earlier_version.h"
#include "sqlite_file.h"
#include "testsupport/temp_database.h"

namespace database::test {
namespace {

// The question the due check asks after log-in, and the list's rows, as the program writes them.
const QString kCondition = QStringLiteral("current_life_span_utilised > percentage");
const QString kBeyondLifeSpan =
    QStringLiteral("select exists (select 1 from qryMaint where %1)").arg(kCondition);
const QString kLifeSpanList = QStringLiteral("select * from qryMaint where %1").arg(kCondition);

// Two facilities, each with an activity well within its span; activity 1 logged once.
constexpr const char* kActivities =
    "insert into tblFacility (Facility_Id) values (1), (2);"
    "insert into tblMaintainance (Maintainance_Id, Facility_Id, Percentage, maintainance_count,"
    " current_life_span_utilised) values (1, 1, 80, 1, 10), (2, 2, 90, 3, 20);"
    "insert into tblMaintainanceLog (facility_id, maintainance_id) values (1, 1);";

class LifeSpanIndex : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(file.run(QLatin1String(kActivities)).code, SQLITE_OK); }

    // The activities past their span, through the index and through every row of the table.
    QStringList beyondByIndex() {
        return file.rows(QStringLiteral("select Maintainance_Id from qryMaint where ") +
                         kCondition + QStringLiteral(" order by 1"));
    }
    QStringList beyondByEveryRow() {
        return file.rows(
            QStringLiteral("select Maintainance_Id from tblMaintainance not indexed where ") +
            kCondition + QStringLiteral(" order by 1"));
    }
    // An explanation reads nothing: a read first brings in a layout another connection changed.
    QString plan(const QString& sql) {
        file.value(QStringLiteral("select count(*) from sqlite_schema"));
        return file.rows(QStringLiteral("explain query plan ") + sql).join(u'\n');
    }

    testsupport::TempDatabase database;
    SqliteFile file{database.path()};
};

// Whatever the write, the index answers as a reading of every row does.
TEST_F(LifeSpanIndex, AnswersAsEveryRowDoesAfterEachWrite) {
    struct Write {
        const char* what;
        const char* sql;
        QStringList beyond;
    };
    const Write writes[] = {
        {"none past", "select 1", {}},
        {"logged past its share",
         "update tblMaintainance set maintainance_count = 300, current_life_span_utilised = "
         "300 / 365.0 * 100 where Maintainance_Id = 1",
         {"1"}},
        {"its percentage raised above its use",
         "update tblMaintainance set Percentage = 100 where Maintainance_Id = 1",
         {}},
        {"its percentage lowered below its use",
         "update tblMaintainance set Percentage = 15 where Maintainance_Id = 2",
         {"2"}},
        {"a Null share is past nothing",
         "update tblMaintainance set current_life_span_utilised = null where Maintainance_Id = 2",
         {}},
        {"a Null percentage is past nothing",
         "update tblMaintainance set Percentage = null, current_life_span_utilised = 99 where "
         "Maintainance_Id = 2",
         {}},
        {"a new activity past its span",
         "insert into tblMaintainance (Maintainance_Id, Facility_Id, Percentage, "
         "current_life_span_utilised) values (3, 2, 50, 50.5)",
         {"3"}},
        {"equal is not past",
         "update tblMaintainance set current_life_span_utilised = 50 where Maintainance_Id = 3",
         {}},
        {"past again",
         "update tblMaintainance set Percentage = 49 where Maintainance_Id = 3",
         {"3"}},
        {"the activity deleted", "delete from tblMaintainance where Maintainance_Id = 3", {}},
    };
    for (const Write& w : writes) {
        ASSERT_EQ(file.run(QLatin1String(w.sql)).code, SQLITE_OK) << w.what;
        EXPECT_EQ(beyondByIndex(), w.beyond) << w.what;
        EXPECT_EQ(beyondByEveryRow(), w.beyond) << w.what;
        EXPECT_EQ(file.value(kBeyondLifeSpan), w.beyond.isEmpty() ? "0" : "1") << w.what;
    }
    EXPECT_EQ(file.value(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
}

// The question and the list read the activities past their span alone, not every activity.
TEST_F(LifeSpanIndex, TheDueChecksQuestionAndTheListReadOnlyTheActivitiesPastTheirSpan) {
    for (const QString& sql : {kBeyondLifeSpan, kLifeSpanList}) {
        const QString steps = plan(sql);
        EXPECT_TRUE(steps.contains(QLatin1String("USING INDEX ixMaintainanceBeyondLifeSpan")))
            << steps.toStdString();
    }
}

// A file of the version before the index gains it with the activities it already holds.
TEST_F(LifeSpanIndex, AFileOfTheVersionBeforeGainsTheIndexOverItsActivities) {
    makeEarlierVersion(file, 3);
    ASSERT_EQ(file.run(QStringLiteral("update tblMaintainance set Percentage = 5 where "
                                      "Maintainance_Id = 2"))
                  .code,
              SQLITE_OK);
    ASSERT_EQ(UpgradeDatabaseFile(database.path()), QString());
    EXPECT_TRUE(plan(kBeyondLifeSpan).contains(QLatin1String("ixMaintainanceBeyondLifeSpan")));
    EXPECT_EQ(beyondByIndex(), QStringList{QStringLiteral("2")});
}

}  // namespace
}  // namespace database::test
