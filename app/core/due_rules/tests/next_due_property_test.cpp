// Many random rules from random starts (fixed seeds): the promises each form makes hold,
// and no text, however malformed, crashes the engine or keeps it from returning.

#include <gtest/gtest.h>

#include <random>

#include "core/due_rules/next_due_engine.h"
#include "runtime/clock.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

using maintenance::NextDue;
using maintenance::NextDueEngine;
using maintenance::NextDueStatus;

// Indexed by ordinal minus one, so ordinal 5 is Last, the meaning isOrdinalWeekday and
// isOrdinalDay give it.
const QStringList kOrdinals{"First", "Second", "Third", "Fourth", "Last"};

// Each test gets a locale name as its parameter, an engine built for that locale, a clock it can
// set and message boxes it can count. The helpers draw random input and word it in the locale's
// own names; run() passes it to the engine and checks what must hold for any rule, so a test adds
// just what its form promises.
class NextDueProperties : public ::testing::TestWithParam<const char*> {
  protected:
    NextDueProperties() : regional_(QLocale(GetParam())), engine_(regional_) {
        rt::setClock(&clock_);
    }
    // The body runs before the members are destroyed, so the global clock is detached while clock_
    // still exists.
    ~NextDueProperties() override { rt::setClock(nullptr); }

    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    template <typename T>
    const T& pick(const QList<T>& list) {
        // The list must not be empty, as uniform(0, -1) has no valid range. The reference points
        // into the list, so a pick from a temporary has to be copied in the same expression.
        return list.at(uniform(0, int(list.size()) - 1));
    }

    QDateTime randomMoment(QDate from, int days) {
        // The highest draw is 86399999, the last millisecond of the day; one more would make the
        // time invalid.
        return QDateTime(from.addDays(uniform(0, days)),
                         QTime::fromMSecsSinceStartOfDay(uniform(0, 24 * 3600 * 1000 - 1)));
    }
    QString weekdayName(int weekday) const {
        // 2 January 2010 was a Saturday, so weekday 1 gives Sunday the 3rd and 7 gives Saturday
        // the 9th.
        return regional_.format(QDate(2010, 1, 2 + weekday), "dddd");
    }
    QString monthName(int month) const { return regional_.format(QDate(2010, month, 1), "MMMM"); }

    // The result read back in the display format; the date it names.
    QDate readBack(const NextDue& next) const {
        const QDate date = regional_.locale().toDate(next.text, engine_.DisplayDateFormat());
        EXPECT_TRUE(date.isValid()) << next.text.toStdString();
        EXPECT_EQ(regional_.readDate(next.text), date) << next.text.toStdString();
        return date;
    }

    // One call of the engine with the present fixed at now. The signs of the outcome must agree:
    // the text is empty exactly when nothing was computed, and both the invalidDate flag and a
    // single message box go with the InvalidYearlyDate status.
    NextDue run(const QString& rule, const QDateTime& start, const QDateTime& now) {
        clock_.setNow(now);
        boxes_.clear();
        bool invalidDate = false;
        NextDue next = engine_.LexicalAnalyser(rule, start, invalidDate);
        EXPECT_EQ(next.text.isEmpty(), !next.computed()) << rule.toStdString();
        EXPECT_EQ(invalidDate, next.status == NextDueStatus::InvalidYearlyDate)
            << rule.toStdString();
        EXPECT_EQ(boxes_.shown().size(), invalidDate ? 1u : 0u) << rule.toStdString();
        if (next.computed()) readBack(next);
        return next;
    }

    // googletest builds a new fixture for each test and locale, so each starts from this seed and
    // a failure can be repeated.
    std::mt19937 random_{20110309};
    rt::ManualClock clock_;
    testsupport::ScriptedMessageBoxes boxes_;
    regional::RegionalSettings regional_;
    NextDueEngine engine_;
};

// The k-th (5: the last) date of its month with its weekday.
bool isOrdinalWeekday(QDate date, int ordinal) {
    // Day 15 gives 14 / 7 = 2, the third. For the last, a week on must leave the month: in a month
    // of 31 days the 25th passes (32) and the 24th does not (31). With four such weekdays in the
    // month, the fourth is also the last.
    return ordinal <= 4 ? (date.day() - 1) / 7 == ordinal - 1 : date.day() + 7 > date.daysInMonth();
}

bool isOrdinalDay(QDate date, int ordinal) {
    return date.day() == (ordinal <= 4 ? ordinal : date.daysInMonth());
}

// The 3000 rounds share out evenly, 500 to each of the six forms. The expected dates are worked
// out here from the start with QDate, apart from the engine.
TEST_P(NextDueProperties, EveryFormKeepsItsPromise) {
    for (int i = 0; i < 3000; ++i) {
        const QDateTime start = randomMoment(QDate(1990, 1, 1), 20000);
        const QDateTime now =
            start.addSecs(qint64(uniform(0, 400)) * 24 * 3600 + uniform(0, 86399));
        const int ordinal = uniform(1, 5);
        const int weekday = uniform(1, 7);
        const bool onDay = uniform(0, 3) == 0;
        const QString name = onDay ? QStringLiteral("Day") : weekdayName(weekday);
        // Qt counts Monday as 1 to Sunday as 7; % 7 + 1 turns that into Sunday 1 to Saturday 7,
        // the numbering of weekday.
        const auto checkOrdinal = [&](QDate date) {
            EXPECT_TRUE(onDay ? isOrdinalDay(date, ordinal)
                              : date.dayOfWeek() % 7 + 1 == weekday &&
                                    isOrdinalWeekday(date, ordinal))
                << date.toString().toStdString() << " " << ordinal << " " << name.toStdString();
        };
        switch (i % 6) {
            case 0: {  // daily: exactly n days on
                // Zero is a legal step here and gives the start date itself.
                const int days = uniform(0, 2000);
                const NextDue next = run(QString("Every  %1 Day(s)").arg(days), start, now);
                ASSERT_TRUE(next.computed());
                EXPECT_EQ(readBack(next), start.date().addDays(days));
                break;
            }
            case 1: {  // weekly: the named weekday of the start's week, or n weeks after it
                const int weeks = uniform(1, 400);
                const NextDue next =
                    run(QString("Every  %1 Week(s) On %2").arg(weeks).arg(weekdayName(weekday)),
                        start, now);
                ASSERT_TRUE(next.computed());
                // The week runs from Sunday. For a start on Wednesday 9 March 2011 (4), Monday (2)
                // gives the 7th, which has passed, so 2 weeks make it the 21st; Friday (6) gives
                // the 11th, and the number of weeks plays no part.
                const QDate inWeek =
                    start.date().addDays(weekday - (start.date().dayOfWeek() % 7 + 1));
                EXPECT_EQ(readBack(next),
                          inWeek < start.date() ? inWeek.addDays(7 * weeks) : inWeek);
                break;
            }
            case 2: {  // monthly on a day: that day, after the start and not before the present
                const QString months = pick<QString>({"1", "2", "3", "6", "12", "1.5", "0.5"});
                const int day = uniform(1, 31);
                const NextDue next =
                    run(QString("Every %1 Month(s), On Day %2").arg(months).arg(day), start, now);
                ASSERT_TRUE(next.computed()) << months.toStdString() << " " << day;
                const QDate date = readBack(next);
                // Day 31 falls back to the last day in a shorter month, such as 30 April.
                EXPECT_EQ(date.day(), std::min(day, date.daysInMonth()));
                // Of the six forms, this is the one whose result is held against the present; the
                // others are checked from the start alone.
                EXPECT_GE(date, now.date());
                EXPECT_GT(date, start.date());
                break;
            }
            case 3: {  // monthly ordinal: in the month 30 x n days on
                const int months = uniform(1, 24);
                const NextDue next = run(QString("Every %1 Month(s), On The %2 %3")
                                             .arg(months)
                                             .arg(kOrdinals[ordinal - 1], name),
                                         start, now);
                ASSERT_TRUE(next.computed());
                const QDate date = readBack(next);
                // A month counts as 30 days: from 31 January 2011 one month leads to 2 March, so
                // February is passed over.
                const QDate stepped = start.date().addDays(30 * months);
                EXPECT_EQ(std::pair(date.year(), date.month()),
                          std::pair(stepped.year(), stepped.month()));
                checkOrdinal(date);
                break;
            }
            case 4: {  // yearly on a date: that date n years on, or the "Exception" box
                const int years = uniform(1, 10);
                const int month = uniform(1, 12);
                // Drawn up to 31 for any month, so dates that do not exist, such as 30 February,
                // turn up too.
                const int day = uniform(1, 31);
                const NextDue next = run(
                    QString("Every %1 Year(s),  %2 %3").arg(years).arg(monthName(month)).arg(day),
                    start, now);
                const int year = start.date().year() + years;
                const QDate expected(year, month, day);
                if (expected.isValid())
                    EXPECT_EQ(readBack(next), expected);
                else
                    EXPECT_EQ(next.status, NextDueStatus::InvalidYearlyDate);
                break;
            }
            case 5: {  // yearly ordinal: in the named month n years on, whatever the start's day
                const int years = uniform(1, 10);
                const int month = uniform(1, 12);
                const NextDue next = run(QString("Every %1 Year(s), %2 %3 Of %4")
                                             .arg(years)
                                             .arg(kOrdinals[ordinal - 1], name, monthName(month)),
                                         start, now);
                ASSERT_TRUE(next.computed());
                const QDate date = readBack(next);
                EXPECT_EQ(std::pair(date.year(), date.month()),
                          std::pair(start.date().year() + years, month));
                checkOrdinal(date);
                break;
            }
        }
    }
}

// The results are not compared with expected dates: it is enough that each call returns and that
// the checks in run() hold, which cover refused rules as well.
TEST_P(NextDueProperties, NoTextCrashesOrHangs) {
    const QStringList fragments{"Every ",
                                "Every",
                                " ",
                                "  ",
                                ",",
                                ", ",
                                "Day",
                                " Day(s)",
                                " Week(s) On ",
                                "On",
                                " On Day ",
                                " On The ",
                                " Month(s)",
                                " Year(s)",
                                " Of ",
                                "Of",
                                "First",
                                "Last",
                                "Fourth",
                                "Fifth",
                                weekdayName(2),
                                weekdayName(1),
                                monthName(2),
                                monthName(12),
                                "Smarch",
                                "0",
                                "1",
                                "-1",
                                "31",
                                "30",
                                "29",
                                "40000",
                                "99999999999999999999999999",
                                "1.5",
                                "0.01",
                                "-0.5",
                                ".",
                                "-",
                                "1e308",
                                "\t",
                                QString::fromUtf8("ü"),
                                "x",
                                "/",
                                "2/30/2012"};
    // Starts near the edges: the week of Monday 1 January 1601 begins in 1600, 29 February is
    // missing from most years, and steps from December 9999 lead into year 10000.
    const QList<QDate> starts{QDate(1601, 1, 1),  QDate(1601, 1, 7),  QDate(2012, 2, 29),
                              QDate(2011, 3, 31), QDate(9999, 12, 1), QDate(9999, 12, 31)};
    const QStringList wellFormed{"Every  2 Day(s)",
                                 "Every  3 Week(s) On " + weekdayName(2),
                                 "Every 1 Month(s), On Day 31",
                                 "Every 2 Month(s), On The Last " + weekdayName(6),
                                 "Every 1 Month(s), On The First Day",
                                 "Every 1 Year(s),  " + monthName(2) + " 29",
                                 "Every 3 Year(s), Second Day Of " + monthName(4),
                                 "Every 1 Year(s), Last " + weekdayName(1) + " Of " + monthName(2)};
    for (int i = 0; i < 20000; ++i) {
        QString rule;
        if (i % 2) {
            // A rule of the window with one word replaced.
            QStringList words = pick(wellFormed).split(u' ');
            // Splitting keeps empty parts: the daily rule becomes four words, the second one
            // empty, so a replacement can also land inside the doubled blank, and joining restores
            // the rest.
            words[uniform(0, int(words.size()) - 1)] = pick(fragments);
            rule = words.join(u' ');
        } else {
            for (int parts = uniform(1, 8); parts > 0; --parts)
                rule += pick(fragments);
        }
        const QDateTime start = uniform(0, 2) ? randomMoment(QDate(1990, 1, 1), 20000)
                                              : QDateTime(pick(starts), QTime(12, 0));
        // The present may lie up to 400 days before the start here, which the first test never
        // tries.
        run(rule, start, start.addDays(uniform(-400, 1200)));
    }
}

// The generated name becomes part of the test name, where googletest allows letters, digits and
// underscores, so the locales are written de_DE and not de-DE.
INSTANTIATE_TEST_SUITE_P(Locales, NextDueProperties, ::testing::Values("en_GB", "en_US", "de_DE"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
