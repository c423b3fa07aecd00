// The due check at log-in in a time zone whose clock change skips midnight (America/Santiago,
// Asia/Beirut, America/Havana): CTest runs this program once in each, with TZ set. Logged in
// on every day of 2027 and 2028, every overdue rule is rolled to its next due date, stored
// as that date, though many of those dates are days without a midnight.

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QTimeZone>

#include "core/mod_db.h"
#include "core/shell/due_check.h"
#include "runtime/clock.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace shell {
namespace {

// Rules whose next due dates fall on the days these zones skip midnight: Santiago's first
// Sunday of September, Beirut's last Sunday of March, Havana's second Sunday of March, and
// every day and every Sunday.
const char* const kRules[] = {
    "Every  1 Day(s)",
    "Every  1 Week(s) On Sunday",
    "Every 1 Year(s), First Sunday Of September",
    "Every 1 Year(s), Last Sunday Of March",
    "Every 1 Year(s), Second Sunday Of March",
};

class DueCheckInTheZone : public ::testing::Test {
  protected:
    DueCheckInTheZone() {
        rt::setClock(&clock);
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        run("insert into tblFrequency values (1, 'Checks', 'Daily')");
        for (int id = 0; id < int(std::size(kRules)); ++id)
            run(QStringLiteral("insert into tblFreqDetail (freqdetail_id, frequency_id, Detail) "
                               "values (%1, 1, '%2')")
                    .arg(id + 1)
                    .arg(QLatin1String(kRules[id])));
    }
    ~DueCheckInTheZone() override {
        modDB::CloseConnection();
        rt::setClock(nullptr);
    }

    void run(const QString& sql) {
        modDB::RecordsetPtr rs;
        ASSERT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
        modDB::CloseRecordset(rs);
    }
    QStringList nextDueDates() {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(QStringLiteral("select cast(nextdue_date as text) from tblFreqDetail "
                                            "order by freqdetail_id"),
                             rs);
        QStringList dates;
        for (; !rs->EOF_(); rs->MoveNext())
            dates << rs->Fields()[0].Value().toString();
        modDB::CloseRecordset(rs);
        return dates;
    }

    rt::ManualClock clock;
    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
};

TEST_F(DueCheckInTheZone, EveryDayOf2027And2028EveryOverdueRuleIsRolledToADate) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    int skippedMidnightsRolledTo = 0;
    for (QDate today(2027, 1, 1); today.year() <= 2028; today = today.addDays(1)) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        clock.setNow(QDateTime(today, QTime(9, 0)));
        run(QStringLiteral("update tblFreqDetail set nextdue_date = '%1 00:00:00'")
                .arg(today.addDays(-1).toString(Qt::ISODate)));
        CheckMaintainanceDue([](const QString&) {});
        ASSERT_TRUE(boxes.shown().empty()) << boxes.shown()[0].prompt.toStdString();
        for (const QString& stored : nextDueDates()) {
            const QDate due = QDate::fromString(stored.left(10), Qt::ISODate);
            ASSERT_EQ(stored, due.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"));
            ASSERT_GE(due, today);
            if (!QDateTime(due, QTime(0, 0), zone).isValid()) ++skippedMidnightsRolledTo;
        }
    }
    EXPECT_GT(skippedMidnightsRolledTo, 0)
        << "TZ=" << qgetenv("TZ").constData() << " gave no rule a day without midnight";
}

}  // namespace
}  // namespace shell
