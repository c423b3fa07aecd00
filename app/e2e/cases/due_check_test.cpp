// The due check at log-in with the real windows: a rule it cannot roll forward is reported
// once, and the due list opens only when it has rows to show.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/test_database.h"

namespace e2e {
namespace {

const QString kDue = QStringLiteral("frmMaintainanceDue");

// An activity whose overdue rules cannot be rolled: one no form of the engine reads, and one
// of a file written before the Add took whole intervals only. Nothing falls due this week.
struct UnrollableGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        db.exec(QStringLiteral(
            "insert into tblMaintainance (\"Check\", Percentage, Frequency_Id, Facility_Id,"
            " Assigned_Staff, maintainance_count, current_life_span_utilised) values"
            " ('Check the seals', 80, 2, 1, 'General | 0000', 0, 10);"
            "insert into tblFreqDetail (frequency_id, Detail, start_date, nextdue_date) values"
            " (2, 'see the manual', '2020-01-01 00:00:00',"
            " datetime('now', 'localtime', '-2 days')),"
            " (2, 'Every 0.4 Year(s),  June 1', '2020-01-01 00:00:00',"
            " datetime('now', 'localtime', '-3 days'))"));
    }
    static void prepare(Session& s) { s.submitLogIn(); }
};

class DueCheckAtLogIn : public GroupFixture<UnrollableGroup> {};

TEST_F(DueCheckAtLogIn, RulesThatCannotBeRolledAreReportedAndNoEmptyListOpens) {
    const QJsonObject box = s().waitForBox();
    s().shot(QStringLiteral("report"));
    for (const QString& line :
         {QStringLiteral("Every Week, \"see the manual\": the text is not a rule of any known "
                         "form."),
          QStringLiteral("Every Week, \"Every 0.4 Year(s),  June 1\": its interval is not a "
                         "whole number.")})
        EXPECT_TRUE(box["text"].toString().contains(line)) << box["text"].toString().toStdString();
    s().answerBox(QStringLiteral("OK"));
    EXPECT_FALSE(s().poll([&] { return !s().window(kDue).isEmpty(); }, 3000))
        << "an empty due list opened";
    s().shot(QStringLiteral("after-report"));
    EXPECT_TRUE(s().boxes().isEmpty());
}

}  // namespace
}  // namespace e2e
