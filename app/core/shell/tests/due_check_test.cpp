#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "ado/session.h"
#include "core/due_rules/tests/literal_steps.h"
#include "core/mod_db.h"
#include "core/shell/due_check.h"
#include "runtime/clock.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

namespace shell {
namespace {

// A database with one facility activity on frequency 1; the rules of that frequency are
// what each test adds. The clock stands still at 09:00 of the day the test sets.
class DueCheck : public ::testing::Test {
  protected:
    DueCheck() {
        rt::setClock(&clock);
        modDB::DataSource = database.path();
        modDB::OpenConnection();
        run("insert into tblFrequency values (1, 'Checks', 'Daily')");
        run("insert into tblFacility (Facility_Id) values (1)");
        run("insert into tblMaintainance (Maintainance_Id, \"Check\", Percentage, Frequency_Id, "
            "Facility_Id, current_life_span_utilised) values (1, 'Oil', 50, 1, 1, 10)");
    }
    ~DueCheck() override {
        modDB::CloseConnection();
        rt::setClock(nullptr);
    }

    void run(const QString& sql) {
        modDB::RecordsetPtr rs;
        ASSERT_TRUE(modDB::OpenRecordset(sql, rs)) << sql.toStdString();
        modDB::CloseRecordset(rs);
    }
    void addRule(int id, const QString& detail, const QString& nextDue) {
        run(QStringLiteral("insert into tblFreqDetail (freqdetail_id, frequency_id, Detail, "
                           "nextdue_date) values (%1, 1, '%2', %3)")
                .arg(id)
                .arg(detail, nextDue.isEmpty() ? QStringLiteral("null") : "'" + nextDue + "'"));
    }
    QVariant nextDue(int id) {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(
            QStringLiteral("select nextdue_date from tblFreqDetail where freqdetail_id=%1").arg(id),
            rs);
        QVariant value = rs->Fields()[0].Value();
        modDB::CloseRecordset(rs);
        return value;
    }
    QDate today() const { return clock.now().date(); }
    QString day(int daysFromToday) const {
        return today().addDays(daysFromToday).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    }

    // Runs the check; the windows it opens are recorded, each with the next due date of
    // rule 1 at the moment it opened.
    void check() {
        CheckMaintainanceDue([this](const QString& window) {
            opened << window;
            dueWhenOpened << nextDue(1);
        });
    }

    rt::ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    testsupport::TempDatabase database;
    testsupport::ScriptedMessageBoxes boxes;
    QStringList opened;
    QVariantList dueWhenOpened;
};

TEST_F(DueCheck, OverdueRulesAreRolledForwardBeforeTheDueListOpens) {
    addRule(1, "Every  3 Day(s)", day(-40));
    addRule(2, "Every  1 Day(s)", day(-1));
    addRule(3, "Every  1 Day(s)", QString());  // "as required": no next due date
    addRule(4, "Every  1 Day(s)", day(0));     // due today, not overdue
    check();
    EXPECT_EQ(nextDue(1).toDateTime().date(), today().addDays(3));
    EXPECT_EQ(nextDue(2).toDateTime().date(), today().addDays(1));
    EXPECT_TRUE(nextDue(3).isNull());
    EXPECT_EQ(nextDue(4).toDateTime().date(), today());
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmMaintainanceDue")});
    ASSERT_EQ(dueWhenOpened.size(), 1);
    EXPECT_EQ(dueWhenOpened[0].toDateTime().date(), today().addDays(3));
    EXPECT_TRUE(boxes.shown().empty());
}

// The due list shows the rules due from now to seven days on: a rule left overdue because
// it cannot be rolled, or one due earlier today, gives it nothing to show.
TEST_F(DueCheck, OpensOnlyTheListsThatHaveRows) {
    struct Case {
        const char* name;
        const char* rule;
        int dueInDays;
        double lifeSpanUsed;
        QStringList expected;
    };
    const Case cases[] = {
        {"nothing due", "Every  1 Day(s)", 30, 10, {}},
        {"due within a week", "Every  1 Day(s)", 6, 10, {"frmMaintainanceDue"}},
        {"due at midnight of today", "Every  1 Day(s)", 0, 10, {}},
        {"overdue, cannot be rolled", "see the manual", -2, 10, {}},
        {"life span exceeded", "Every  1 Day(s)", 30, 50.5, {"frmLifeSpan"}},
        {"both", "Every  1 Day(s)", 2, 80, {"frmMaintainanceDue", "frmLifeSpan"}},
    };
    for (const Case& c : cases) {
        run("delete from tblFreqDetail");
        addRule(1, c.rule, day(c.dueInDays));
        run(QStringLiteral("update tblMaintainance set current_life_span_utilised=%1")
                .arg(c.lifeSpanUsed));
        opened.clear();
        check();
        EXPECT_EQ(opened, c.expected) << c.name;
    }
}

TEST_F(DueCheck, RulesTheEngineCannotRollKeepTheirDatesAndAreReportedInOneBox) {
    addRule(1, "see the manual", day(-3));
    addRule(2, "Every 1 Year(s),  February 30", day(-3));
    addRule(3, "Every  2 Day(s)", day(-3));
    addRule(4, "Every  1 Week(s) On Someday", day(-3));
    addRule(5, "Every 1 Year(s),  February 31", day(-3));
    check();
    const QDate before = today().addDays(-3);
    for (int id : {1, 2, 4, 5})
        EXPECT_EQ(nextDue(id).toDateTime().date(), before) << id;
    EXPECT_EQ(nextDue(3).toDateTime().date(), today().addDays(2));
    // One box, after the whole roll and before the lists, naming every rule left behind.
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString report = boxes.shown()[0].prompt;
    EXPECT_NE(boxes.shown()[0].title, QLatin1String("Exception"));
    for (const char* line :
         {"Checks, \"see the manual\": the text is not a rule of any known form.",
          "Checks, \"Every 1 Year(s),  February 30\": its date does not exist in the year it "
          "falls in.",
          "Checks, \"Every  1 Week(s) On Someday\": its weekday name is not one of this "
          "computer's weekday names.",
          "Checks, \"Every 1 Year(s),  February 31\""})
        EXPECT_TRUE(report.contains(QLatin1String(line))) << report.toStdString();
    EXPECT_FALSE(report.contains(QLatin1String("Every  2 Day(s)")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmMaintainanceDue")});
}

// The rules are rolled from the clock's one reading, whatever day of the month it is.
TEST_F(DueCheck, RollsAtMonthEndsAndOnALeapDay) {
    struct Case {
        QDate today;
        const char* rule;
        QDate expected;
    };
    const Case cases[] = {
        {QDate(2027, 1, 1), "Every 1 Month(s), On Day 1", QDate(2027, 2, 1)},
        {QDate(2027, 1, 1), "Every 1 Month(s), On Day 2", QDate(2027, 1, 2)},
        {QDate(2027, 1, 31), "Every 1 Year(s), First Monday Of February", QDate(2028, 2, 7)},
        {QDate(2027, 1, 31), "Every 1 Year(s), Last Day Of February", QDate(2028, 2, 29)},
        {QDate(2028, 2, 29), "Every 1 Year(s),  March 15", QDate(2029, 3, 15)},
        {QDate(2028, 2, 29), "Every 2 Year(s), Last Day Of February", QDate(2030, 2, 28)},
    };
    for (const Case& c : cases) {
        run("delete from tblFreqDetail");
        clock.setNow(QDateTime(c.today, QTime(9, 0)));
        addRule(1, c.rule, day(-1));
        boxes.clear();
        check();
        EXPECT_EQ(nextDue(1).toDateTime().date(), c.expected) << c.rule;
        EXPECT_TRUE(boxes.shown().empty()) << c.rule;
    }
}

// Rules on a day that some months or years lack, overdue on every day of a common and of a
// leap year: each is rolled and none is reported. A monthly rule gets the date of its steps
// taken word for word (a month without the day stepped over once), or the last day of the
// month a second step reached; 29 February falls on the 28th of a common year.
TEST_F(DueCheck, RulesOnDaysSomeMonthsLackRollOnEveryDayOfACommonAndALeapYear) {
    struct Rule {
        QString text;
        int months;  // 0: yearly on 29 February
        int years;
        int day;
    };
    QList<Rule> rules;
    for (int months : {1, 2, 3, 6, 12})
        for (int day : {29, 30, 31})
            rules.append({QStringLiteral("Every %1 Month(s), On Day %2").arg(months).arg(day),
                          months, 0, day});
    for (int years : {1, 2, 3, 4})
        rules.append({QStringLiteral("Every %1 Year(s),  February 29").arg(years), 0, years, 29});
    run("pragma synchronous = off");  // 731 checks: no disk waits between them
    for (QDate date(2027, 1, 1); date <= QDate(2028, 12, 31); date = date.addDays(1)) {
        run("delete from tblFreqDetail");
        const QDateTime now(date, QTime(9, 0));
        clock.setNow(now);
        int id = 0;
        for (const Rule& r : rules)
            addRule(++id, r.text, day(-1));
        boxes.clear();
        check();
        ASSERT_TRUE(boxes.shown().empty())
            << date.toString().toStdString() << ": " << boxes.shown()[0].prompt.toStdString();
        id = 0;
        for (const Rule& r : rules) {
            const QDate next = nextDue(++id).toDateTime().date();
            std::optional<QDate> literal;
            QDate expected;
            if (r.months > 0) {
                literal = literal_steps::monthlyOnDay(r.months, r.day, now, now);
                expected = literal ? *literal : literal_steps::lastDayTwoStepsOn(r.months, date);
            } else {
                literal = literal_steps::yearlyOnDate(r.years, 2, 29, date);
                const int year = date.year() + r.years;
                expected = literal ? *literal : QDate(year, 2, QDate(year, 2, 1).daysInMonth());
            }
            EXPECT_EQ(next, expected)
                << r.text.toStdString() << " on " << date.toString().toStdString();
        }
    }
}

// Rules whose interval has a fraction, from files written before the Add took whole intervals
// only, overdue at three log-ins. Each rolls by its own steps wherever they give a date from
// the log-in's day on. Where they give an earlier one, it keeps its date and is named, so that
// it can be mended, instead of being rolled into the past at every log-in.
TEST_F(DueCheck, RulesWithAFractionalIntervalRollWhereTheirStepsGiveADateFromToday) {
    const QString rules[] = {
        "Every 1.5 Month(s), On Day 10",
        "Every 1.5 Year(s),  June 1",
        "Every  2.5 Day(s)",
        "Every 0.4 Year(s),  June 1",
        "Every 0.4 Month(s), On The First Monday",
    };
    const QDate kept;  // the rule keeps its date and is named
    const struct {
        QDate logIn;
        QDate expected[std::size(rules)];
    } logIns[] = {
        {QDate(2026, 12, 14),
         {QDate(2027, 1, 10), QDate(2028, 6, 1), QDate(2026, 12, 16), kept, kept}},
        {QDate(2027, 1, 20),
         {QDate(2027, 3, 10), QDate(2029, 6, 1), QDate(2027, 1, 22), QDate(2027, 6, 1),
          QDate(2027, 2, 1)}},
        // The first Monday of August is the log-in's own day.
        {QDate(2027, 8, 2),
         {QDate(2027, 9, 10), QDate(2029, 6, 1), QDate(2027, 8, 4), kept, QDate(2027, 8, 2)}},
    };
    for (const auto& logIn : logIns) {
        const std::string on = " on " + logIn.logIn.toString().toStdString();
        run("delete from tblFreqDetail");
        clock.setNow(QDateTime(logIn.logIn, QTime(9, 0)));
        for (int id = 1; id <= int(std::size(rules)); ++id)
            addRule(id, rules[id - 1], day(-10 * id));
        boxes.clear();
        check();
        QStringList named;
        for (int id = 1; id <= int(std::size(rules)); ++id) {
            const QDate expected = logIn.expected[id - 1];
            EXPECT_EQ(nextDue(id).toDateTime().date().toString().toStdString(),
                      (expected.isValid() ? expected : today().addDays(-10 * id))
                          .toString()
                          .toStdString())
                << rules[id - 1].toStdString() << on;
            if (!expected.isValid())
                named << QStringLiteral("Checks, \"%1\": its steps give no date from today on.")
                             .arg(rules[id - 1]);
        }
        if (named.isEmpty()) {
            EXPECT_TRUE(boxes.shown().empty()) << on;
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u) << on;
        const QStringList report = boxes.shown()[0].prompt.split(u'\n');
        EXPECT_EQ(report.mid(1).join(u'\n').toStdString(), named.join(u'\n').toStdString()) << on;
    }
}

TEST_F(DueCheck, ALongReportListsTheFirstRulesAndCountsTheRest) {
    for (int id = 1; id <= 25; ++id)
        addRule(id, QStringLiteral("remark %1").arg(id), day(-1));
    check();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString report = boxes.shown()[0].prompt;
    EXPECT_TRUE(report.contains(QLatin1String("\"remark 20\"")));
    EXPECT_FALSE(report.contains(QLatin1String("\"remark 21\"")));
    EXPECT_TRUE(report.endsWith(QLatin1String("... and 5 more.")));
}

TEST_F(DueCheck, TheWholeRollIsOneCommit) {
    for (int id = 1; id <= 4; ++id)
        addRule(id, "Every  1 Day(s)", day(-id));
    int commits = 0;
    sqlite3* db = modDB::DbConnection().session()->db();
    sqlite3_commit_hook(
        db,
        [](void* count) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &commits);
    check();
    sqlite3_commit_hook(db, nullptr, nullptr);
    EXPECT_EQ(commits, 1);
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(nextDue(id).toDateTime().date(), today().addDays(1)) << id;
}

TEST_F(DueCheck, AWriteTheDatabaseRefusesTakesTheWholeRollBack) {
    for (int id = 1; id <= 3; ++id)
        addRule(id, "Every  1 Day(s)", day(-5));
    run("create trigger refuseRuleTwo before update on tblFreqDetail when new.freqdetail_id = 2 "
        "begin select raise(abort, 'the disk is full'); end");
    check();
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(nextDue(id).toDateTime().date(), today().addDays(-5)) << id;
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(QLatin1String("No next due date was changed")));
    EXPECT_TRUE(boxes.shown()[0].prompt.contains(QLatin1String("the disk is full")));
    EXPECT_TRUE(opened.isEmpty());  // the rules stay overdue: the due list has no row
}

// Each list is tested for a first row only: here a later row cannot even be read, which
// would fail a test that reads every row.
TEST_F(DueCheck, EachListsExistenceTestStopsAtItsFirstRow) {
    addRule(1, "Every  1 Day(s)", day(3));
    run("drop view qryMaintFreqDetail");
    run("create view qryMaintFreqDetail as select '" + day(1) +
        "' as nextdue_date union all select json('not json')");
    run("drop view qryMaint");
    run("create view qryMaint as select 2 as current_life_span_utilised, 1 as percentage "
        "union all select json('not json'), 1");
    check();
    EXPECT_EQ(opened,
              (QStringList{QStringLiteral("frmMaintainanceDue"), QStringLiteral("frmLifeSpan")}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DueCheck, AFailingQueryEndsTheCheckAfterTheDataLayerReportedIt) {
    addRule(1, "Every  1 Day(s)", day(1));
    run("drop view qryMaintFreqDetail");
    run("create view qryMaintFreqDetail as select 1 as maintainance_id");
    run("update tblMaintainance set current_life_span_utilised=99");
    check();
    EXPECT_TRUE(opened.isEmpty());  // the life-span list is not reached either
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, QLatin1String("Failed To Access Database"));
}

}  // namespace
}  // namespace shell
