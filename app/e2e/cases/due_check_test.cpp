// The due check at log-in with the real windows: a rule it cannot roll forward is reported
// once, the due list opens only when it has rows to show, and after it the life-span list
// only when an activity is past its span, showing that activity alone.

#include <gtest/gtest.h>

#include "harness/group_fixture.h"
#include "harness/seed_data.h"
#include "harness/test_database.h"
#include "harness/window_names.h"

namespace e2e {
namespace {

const QString kLifeSpan = QStringLiteral("frmLifeSpan");

// An activity whose overdue rules cannot be rolled: one no form of the engine reads, and one of
// a file written before the Add took whole intervals only, whose month step of 0.3 days moves
// no day on. Nothing falls due this week.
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
            " (2, 'Every 0.01 Month(s), On Day 10', '2020-01-01 00:00:00',"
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
          QStringLiteral("Every Week, \"Every 0.01 Month(s), On Day 10\": its steps give no "
                         "date from today on.")})
        EXPECT_TRUE(box["text"].toString().contains(line)) << box["text"].toString().toStdString();
    s().answerBox(QStringLiteral("OK"));
    EXPECT_FALSE(s().poll([&] { return !s().window(kDue).isEmpty(); }, 3000))
        << "an empty due list opened";
    s().shot(QStringLiteral("after-report"));
    EXPECT_TRUE(s().boxes().isEmpty());
}

// A rule due tomorrow on an activity well within its span ("Check the seals", 10 of 80 %);
// the case's group adds one past its span or none.
template <bool kOnePastItsSpan>
struct LifeSpanGroup {
    static void seed(TestDatabase& db) {
        seedRegisters(db);
        seedDueActivity(db);
        if (kOnePastItsSpan)
            db.exec(QStringLiteral(
                "insert into tblMaintainance (\"Check\", Percentage, Frequency_Id, Facility_Id,"
                " Assigned_Staff, maintainance_count, current_life_span_utilised) values"
                " ('Worn bearings', 60, 2, 1, 'General | 0000', 300, 82.19)"));
    }
    static void prepare(Session& s) {
        s.submitLogIn();
        s.waitForWindow(kDue);
    }
};

// The texts of the rows the list shows, each row's cells joined by "|".
QStringList shownRows(Session& s, const QString& window) {
    QStringList rows;
    for (const QJsonValue& row : s.grid(window)["shown"].toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row["cells"].toArray())
            cells << cell.toString();
        rows << cells.join(u'|');
    }
    return rows;
}

class LifeSpanAfterTheDueList : public GroupFixture<LifeSpanGroup<true>> {};

TEST_F(LifeSpanAfterTheDueList, ShowsTheActivityPastItsSpanOnceTheDueListCloses) {
    s().clickWidget(kDue, QStringLiteral("vbExit"));
    s().waitForWindow(kLifeSpan);
    QStringList rows;
    s().waitUntil([&] { return !(rows = shownRows(s(), kLifeSpan)).isEmpty(); },
                  QStringLiteral("the life-span list's rows"));
    s().shot(QStringLiteral("life-span"));
    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    // Its frequency type names it: the check itself is a Memo, which lists leave out.
    EXPECT_TRUE(rows[0].contains(QLatin1String("Every Week"))) << rows[0].toStdString();
    s().clickWidget(kLifeSpan, QStringLiteral("vbExit"));
    s().waitForWindowGone(kLifeSpan);
    EXPECT_TRUE(s().boxes().isEmpty());
}

class NoneAfterTheDueList : public GroupFixture<LifeSpanGroup<false>> {};

// With none past its span the main window is the user's again at once: its explorer bar opens
// the life-span list, empty.
TEST_F(NoneAfterTheDueList, NoListOpensAndTheMainWindowAnswers) {
    s().clickWidget(kDue, QStringLiteral("vbExit"));
    s().waitForWindowGone(kDue);
    EXPECT_FALSE(s().poll([&] { return !s().window(kLifeSpan).isEmpty(); }, 2000))
        << "the life-span list opened with no activity past its span";
    s().openFromExplorer(QStringLiteral("Facility Life Span"), kLifeSpan);
    s().shot(QStringLiteral("opened-from-explorer"));
    EXPECT_EQ(s().grid(kLifeSpan)["rows"].toInt(), 0);
    s().clickWidget(kLifeSpan, QStringLiteral("vbExit"));
    s().waitForWindowGone(kLifeSpan);
}

}  // namespace
}  // namespace e2e
