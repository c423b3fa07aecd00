/*
 * Checks the dates and refusals NextDueEngine gives for rule texts, along with its weekday numbers
 * and display format. The Examples table goes through LexicalAnalyser, which finds the present on
 * the installed clock, and sets the caller's flag and shows a message box when it refuses a yearly
 * date. The Rolls table goes through NextDueDate, which is handed the present and must stay
 * silent. Between the two, a sweep over two years holds both paths against the dates of
 * literal_steps. The Engine fixture installs its clock before a test body runs and takes it out
 * afterwards, because the clock is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "core/due_rules/next_due_engine.h"
#include "core/due_rules/tests/literal_steps.h"
#include "runtime/clock.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

using maintenance::NextDueEngine;
using maintenance::NextDueStatus;
using S = NextDueStatus;

// Pinned locales keep the expected texts the same on machines with other regional settings. The
// two differ in the order of day and month, which decides the display format.
const QLocale kDayFirst(QLocale::English, QLocale::UnitedKingdom);
const QLocale kMonthFirst(QLocale::English, QLocale::UnitedStates);

// The hour matters where a rule compares its date with the present: day 10 at 9:00 is already past
// when the present is day 10 at 11:00. Rows that leave it out get 10:00 for start and present
// alike, so the two are equal when their days are.
QDateTime at(int year, int month, int day, int hour = 10, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The engine on a pinned locale, with the present and the message boxes in the test's hands.
class Engine : public ::testing::Test {
  protected:
    // The clock is installed by its address. The members exist before this body runs and are
    // destroyed only after the destructor's body, so the address is valid for as long as it is
    // installed.
    Engine() { rt::setClock(&clock_); }
    ~Engine() override { rt::setClock(nullptr); }

    rt::ManualClock clock_;
    testsupport::ScriptedMessageBoxes boxes_;
};

// One row of the table. The start is what the rule counts from and the present is what its date
// must reach, so a row can set them apart. The status comes last with a default, so only rows that
// end without a date have to name one.
struct Example {
    const char* name;
    QLocale locale;
    const char* rule;
    QDateTime start;
    QDateTime now;
    const char* expected;
    NextDueStatus status = S::Computed;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Example.
// Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const Example& example, std::ostream* os) {
    *os << example.name;
}

// GoogleTest makes a new fixture for each row, so a row starts with its own clock and no boxes
// left from another.
class Examples : public Engine, public ::testing::WithParamInterface<Example> {};

// Only a refused yearly date sets the flag and shows a box. The other reasons for an empty text,
// such as an overflow or an unknown weekday, must come back in the status alone.
TEST_P(Examples, GiveTheNextDueDate) {
    const Example& c = GetParam();
    // LexicalAnalyser has no parameter for the present, so the clock must be set before it is
    // called.
    clock_.setNow(c.now);
    const NextDueEngine engine{regional::RegionalSettings(c.locale)};
    bool invalidDate = false;
    const auto next = engine.LexicalAnalyser(QString::fromUtf8(c.rule), c.start, invalidDate);
    EXPECT_EQ(next.text, QString::fromUtf8(c.expected));
    EXPECT_EQ(next.status, c.status);
    const bool refusedDate = c.status == S::InvalidYearlyDate;
    EXPECT_EQ(invalidDate, refusedDate);
    EXPECT_EQ(boxes_.shown().size(), refusedDate ? 1u : 0u);
}

// A day in the middle of the week, so that weekly rows can name a weekday before it, after it or
// on it. Monday's row shows the earlier case: that week's Monday is 7 March, and two weeks on is
// 21 March.
const QDateTime kWednesday = at(2011, 3, 9);

// Dates follow from steps of 30 days a month, not calendar months. From 31 January 2011, 30 days
// reach 2 March, so the first Monday is 7 March and February is passed over. One and a half months
// from 1 March are 45 days, reaching 15 April, whose month has its first Monday on the 4th. Twelve
// months from 28 February 2026 reach 23 February 2027, which has no day 29, and 360 days more
// reach 18 February 2028, which gives 29 February 2028. A row's name becomes part of its test's
// name, so it must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Table, Examples,
    ::testing::Values(
        Example{"DailyDayFirst", kDayFirst, "Every  3 Day(s)", at(2011, 3, 10, 14, 30),
                at(2011, 3, 10, 14, 30), "13 March 2011"},
        Example{"DailyMonthFirst", kMonthFirst, "Every  3 Day(s)", at(2011, 3, 10, 14, 30),
                at(2011, 3, 10, 14, 30), "March 13 2011"},
        Example{"WeeklyOnTheStartsWeekday", kDayFirst, "Every  2 Week(s) On Wednesday", kWednesday,
                kWednesday, "09 March 2011"},
        Example{"WeeklyOnAnEarlierWeekday", kDayFirst, "Every  2 Week(s) On Monday", kWednesday,
                kWednesday, "21 March 2011"},
        Example{"WeeklyOnSundayStartsTheWeek", kDayFirst, "Every  1 Week(s) On Sunday", kWednesday,
                kWednesday, "13 March 2011"},
        Example{"WeeklyOnALaterWeekday", kDayFirst, "Every  2 Week(s) On Friday", kWednesday,
                kWednesday, "11 March 2011"},
        Example{"WeeklyOnALaterWeekdayWhateverN", kDayFirst, "Every  9 Week(s) On Saturday",
                kWednesday, kWednesday, "12 March 2011"},
        Example{"MonthlyOnDayIsNotDaily", kDayFirst, "Every 2 Month(s), On Day 15", at(2011, 3, 10),
                at(2011, 3, 10), "15 May 2011"},
        Example{"MonthlyOnDayRollsUpToThePresent", kDayFirst, "Every 1 Month(s), On Day 10",
                at(2011, 1, 10), at(2011, 6, 1), "10 June 2011"},
        Example{"MonthlyOnDayEarlierInTheDayThanNowRollsOn", kDayFirst,
                "Every 1 Month(s), On Day 10", at(2011, 1, 10, 9), at(2011, 2, 10, 11),
                "10 March 2011"},
        // A month without the day is stepped over: 14 April has no day 31, 14 May has.
        Example{"MonthlyOnDayMissingStepsOnAMonth", kDayFirst, "Every 1 Month(s), On Day 31",
                at(2011, 3, 15), at(2011, 3, 15), "31 May 2011"},
        Example{"MonthlyOnDay29InACommonFebruary", kDayFirst, "Every 12 Month(s), On Day 29",
                at(2026, 2, 28), at(2026, 2, 28), "29 February 2028"},
        // 29 April and 28 June: a second month in a row without the day gives its last day.
        Example{"MonthlyOnDay31TwoMonthsWithout", kDayFirst, "Every 2 Month(s), On Day 31",
                at(2027, 2, 28), at(2027, 2, 28), "30 June 2027"},
        Example{"MonthlyFirstMondaySteps30Days", kDayFirst, "Every 1 Month(s), On The First Monday",
                at(2011, 1, 31), at(2011, 1, 31), "07 March 2011"},
        Example{"MonthlyFractionalMonths", kDayFirst, "Every 1.5 Month(s), On The First Monday",
                at(2011, 3, 1), at(2011, 3, 1), "04 April 2011"},
        Example{"MonthlyThirdDay", kDayFirst, "Every 1 Month(s), On The Third Day", at(2011, 3, 10),
                at(2011, 3, 10), "03 April 2011"},
        Example{"MonthlyLastDayOfALeapFebruary", kDayFirst, "Every 1 Month(s), On The Last Day",
                at(2012, 1, 10), at(2012, 1, 10), "29 February 2012"},
        Example{"MonthlyLastMondayOfFive", kDayFirst, "Every 1 Month(s), On The Last Monday",
                at(2010, 12, 5), at(2010, 12, 5), "31 January 2011"},
        Example{"MonthlyLastMondayOfFour", kDayFirst, "Every 1 Month(s), On The Last Monday",
                at(2011, 1, 5), at(2011, 1, 5), "28 February 2011"},
        Example{"MonthlyFourthOfFiveMondays", kDayFirst, "Every 1 Month(s), On The Fourth Monday",
                at(2010, 12, 5), at(2010, 12, 5), "24 January 2011"},
        Example{"YearlyDate", kMonthFirst, "Every 1 Year(s),  March 15", at(2011, 3, 10),
                at(2011, 3, 10), "March 15 2012"},
        Example{"YearlyDateDayFirst", kDayFirst, "Every 2 Year(s),  December 1", at(2011, 3, 10),
                at(2011, 3, 10), "01 December 2013"},
        Example{"YearlyOrdinalWeekday", kDayFirst, "Every 2 Year(s), Second Tuesday Of June",
                at(2011, 3, 10), at(2011, 3, 10), "11 June 2013"},
        // A month name other than the one the window writes is read as a date text reads it.
        Example{"YearlyOrdinalMonthInSmallLetters", kDayFirst,
                "Every 1 Year(s), First Monday Of march", at(2011, 3, 10), at(2011, 3, 10),
                "05 March 2012"},
        Example{"YearlyLastDayOfFebruary", kDayFirst, "Every 1 Year(s), Last Day Of February",
                at(2011, 3, 10), at(2011, 3, 10), "29 February 2012"},
        Example{"YearlyFebruary29InACommonYear", kDayFirst, "Every 1 Year(s),  February 29",
                at(2028, 3, 1), at(2028, 3, 1), "", S::InvalidYearlyDate},
        Example{"YearlyFebruary29InALeapYear", kMonthFirst, "Every 1 Year(s),  February 29",
                at(2027, 3, 1), at(2027, 3, 1), "February 29 2028"},
        Example{"YearlyFebruary30", kDayFirst, "Every 1 Year(s),  February 30", at(2011, 3, 10),
                at(2011, 3, 10), "", S::InvalidYearlyDate},
        // The year step does not depend on the start's day of the month.
        Example{"YearlyDateFromALeapDay", kDayFirst, "Every 1 Year(s),  March 15",
                at(2028, 2, 29, 0), at(2028, 2, 29, 9), "15 March 2029"},
        Example{"YearlyOrdinalFromALeapDay", kDayFirst, "Every 1 Year(s), First Monday Of March",
                at(2012, 2, 29), at(2012, 2, 29), "04 March 2013"},
        Example{"YearlyOrdinalFromThe31st", kDayFirst, "Every 1 Year(s), First Monday Of February",
                at(2027, 1, 31, 0), at(2027, 1, 31, 9), "07 February 2028"},
        Example{"YearlyLastDayFromThe31st", kDayFirst, "Every 1 Year(s), Last Day Of February",
                at(2027, 1, 31, 0), at(2027, 1, 31, 9), "29 February 2028"},
        Example{"YearlyLastDayFromThe31stOfMarch", kDayFirst,
                "Every 1 Year(s), Last Day Of February", at(2011, 3, 31), at(2011, 3, 31),
                "29 February 2012"},
        // "On Day" gives a date later than the start: 30 days from the 1st of a 31-day month
        // stay in that month, whose day 1 is the start's.
        Example{"MonthlyDayOneFromTheFirstOfJanuary", kDayFirst, "Every 1 Month(s), On Day 1",
                at(2027, 1, 1, 0), at(2027, 1, 1, 9), "01 February 2027"},
        Example{"MonthlyDayOneFromNow", kDayFirst, "Every 1 Month(s), On Day 1", at(2027, 1, 1, 9),
                at(2027, 1, 1, 9), "01 February 2027"},
        Example{"MonthlyDayTwoFromTheFirstOfJanuary", kDayFirst, "Every 1 Month(s), On Day 2",
                at(2027, 1, 1, 0), at(2027, 1, 1, 9), "02 January 2027"},
        Example{"MonthlyDayOneFromTheFirstOfMarch", kDayFirst, "Every 1 Month(s), On Day 1",
                at(2011, 3, 1, 0), at(2011, 3, 1, 12), "01 April 2011"},
        Example{"MonthlyDayOneFromAStartAheadOfThePresent", kDayFirst, "Every 1 Month(s), On Day 1",
                at(2011, 3, 1, 0), at(2011, 2, 1), "01 April 2011"},
        Example{"MonthlyDayShorterStepThanAMonth", kDayFirst, "Every 0.3 Month(s), On Day 10",
                at(2011, 1, 20), at(2011, 1, 20), "10 February 2011"},
        Example{"Remark", kDayFirst, "Check the pump when it rattles", kWednesday, kWednesday, "",
                S::NotARule},
        Example{"WordsAreCaseSensitive", kDayFirst, "Every  3 day(s)", kWednesday, kWednesday, "",
                S::NotARule},
        // What no form of the window writes, each ending with an empty text and its reason.
        Example{"WeeklyOnNoRegionalWeekday", kDayFirst, "Every  1 Week(s) On Montag", kWednesday,
                kWednesday, "", S::UnknownWeekday},
        Example{"WeeklyPast16Bits", kDayFirst, "Every  5000 Week(s) On Monday", kWednesday,
                kWednesday, "", S::NumberOverflow},
        Example{"DailyPast16Bits", kDayFirst, "Every  40000 Day(s)", kWednesday, kWednesday, "",
                S::NumberOverflow},
        Example{"DailyPastTheLastDate", kDayFirst, "Every  5 Day(s)", at(9999, 12, 30),
                at(9999, 12, 30), "", S::DateOutOfRange},
        Example{"MonthlyDayPastAnyMonth", kDayFirst, "Every 1 Month(s), On Day 45", kWednesday,
                kWednesday, "", S::NoSuchDayOfMonth},
        Example{"MonthlyDayZero", kDayFirst, "Every 1 Month(s), On Day 0", kWednesday, kWednesday,
                "", S::NoSuchDayOfMonth},
        Example{"MonthlyZeroMonthsNeverReachThePresent", kDayFirst, "Every 0 Month(s), On Day 15",
                at(2011, 3, 10), at(2011, 6, 1), "", S::NeverReachesPresent},
        Example{"MonthlyBackwardsNeverReachesThePresent", kDayFirst, "Every -1 Month(s), On Day 15",
                at(2011, 3, 10), at(2011, 6, 1), "", S::NeverReachesPresent},
        Example{"MonthlyScanForNoWeekday", kDayFirst, "Every 1 Month(s), On The First Funday",
                kWednesday, kWednesday, "", S::UnknownWeekday},
        Example{"MonthlyOrdinalWithoutName", kDayFirst, "Every 1 Month(s), On TheFirst", kWednesday,
                kWednesday, "", S::MalformedRule},
        Example{"YearlyUnreadableMonth", kDayFirst, "Every 1 Year(s), First Monday Of Smarch",
                kWednesday, kWednesday, "", S::MonthNameUnreadable},
        Example{"YearlyPast16Bits", kDayFirst, "Every 40000 Year(s), First Monday Of March",
                kWednesday, kWednesday, "", S::NumberOverflow}),
    [](const auto& test) { return std::string(test.param.name); });

// Every day of a common and of a leap year, as the Add (from midnight of the day, through
// LexicalAnalyser) and the due check's roll (from now) start them: every rule on a day some
// months lack gets a date, the one of its steps taken word for word wherever they give one.
// Where they give none, a monthly rule takes the last day of the month a second step reached,
// a yearly rule a date of the year n on whatever the start's day; 29 February of a common year
// is refused at the Add with the "Exception" box, and falls on the 28th at the roll.
TEST_F(Engine, RulesOnDaysSomeMonthsLackOnEveryDayOfACommonAndALeapYear) {
    const NextDueEngine engine{regional::RegionalSettings(kDayFirst)};
    // The month names put into the rules and the dates read back come from the locale the engine
    // was given. Another language here would make rules the engine cannot read.
    const QLocale& locale = kDayFirst;
    // Reads the display text back into a date, so that the comparison is between dates. A text
    // that does not fit the engine's own format gives an invalid date, which equals none of the
    // expected ones.
    const auto dateOf = [&](const maintenance::NextDue& next) {
        return locale.toDate(next.text, engine.DisplayDateFormat());
    };
    // The two counts are checked at the end, so a loop that lost some of its days or rules cannot
    // pass unnoticed.
    int rules = 0;
    int refusedAdds = 0;
    // 365 days of the common year and 366 of the leap year, 731 in all.
    for (QDate today(2027, 1, 1); today <= QDate(2028, 12, 31); today = today.addDays(1)) {
        const QDateTime now(today, QTime(9, 0));
        clock_.setNow(now);
        for (const bool add : {true, false}) {
            // The Add starts nine hours before the present, the roll exactly at it. A date that
            // falls on today is therefore earlier than the present for the Add, but not for the
            // roll.
            const QDateTime start = add ? QDateTime(today, QTime(0, 0)) : now;
            // Runs one rule on the chosen path and checks that status, flag and box agree.
            // NextDueDate is given no flag, so on a roll the flag stays false and the same checks
            // demand that no yearly date is refused and no box is shown.
            const auto nextDue = [&](const QString& rule) {
                // The fixture lives through the whole sweep. Without clearing, the boxes of
                // earlier rules would add up and the count of one would fail from the second
                // refusal on.
                boxes_.clear();
                // A new flag for each rule, because a rule that works leaves the flag as it finds
                // it. A shared one would stay true after the first refusal.
                bool invalidDate = false;
                const auto next = add ? engine.LexicalAnalyser(rule, start, invalidDate)
                                      : engine.NextDueDate(rule, start, now);
                EXPECT_EQ(invalidDate, next.status == S::InvalidYearlyDate);
                EXPECT_EQ(boxes_.shown().size(), invalidDate ? 1u : 0u);
                return next;
            };
            const std::string when =
                (add ? " added on " : " rolled on ") + today.toString().toStdString();
            for (int months : {1, 2, 3, 6, 12}) {
                // Days 15 and 28 are in every month and never need the extra step. Days 29 to 31
                // are the ones some months lack.
                for (int day : {15, 28, 29, 30, 31}) {
                    const QString rule =
                        QStringLiteral("Every %1 Month(s), On Day %2").arg(months).arg(day);
                    const auto next = nextDue(rule);
                    // Stops the whole test, since without a date there is no text to read back.
                    ASSERT_TRUE(next.computed()) << rule.toStdString() << when;
                    const auto literal = literal_steps::monthlyOnDay(months, day, start, now);
                    // With these days and steps the literal loop ends in its first pass, so it
                    // gives none only when the second step also lacks the day. For 12 months and
                    // day 31 from 15 April 2027, 360 days reach 9 April 2028 and 360 more reach 4
                    // April 2029, so 30 April 2029 is expected.
                    const QDate expected =
                        literal ? *literal : literal_steps::lastDayTwoStepsOn(months, today);
                    EXPECT_EQ(dateOf(next), expected) << rule.toStdString() << when;
                    ++rules;
                }
            }
            for (int years : {1, 2, 3, 4}) {
                // The last days of February, January, April and December, and 28 February besides.
                // Only 29 February can be missing from the year reached; the other four are valid
                // in any year.
                for (const auto& [month, day] :
                     {std::pair(2, 29), std::pair(2, 28), std::pair(1, 31), std::pair(4, 30),
                      std::pair(12, 31)}) {
                    // The two blanks after the comma belong to the yearly form with a fixed date.
                    // The ordinal form, as in "Every 2 Year(s), Second Tuesday Of June", has one.
                    const QString rule = QStringLiteral("Every %1 Year(s),  %2 %3")
                                             .arg(years)
                                             .arg(locale.monthName(month))
                                             .arg(day);
                    const auto next = nextDue(rule);
                    // This also gives none when today is 29 February 2028 and the year reached is
                    // a common one, even for a rule on 31 January. The engine must still give a
                    // date there, so an empty result is not taken as a refusal.
                    const auto literal = literal_steps::yearlyOnDate(years, month, day, today);
                    const int year = today.year() + years;
                    ++rules;
                    // The refusal depends on the rule's own date in the year reached, not on the
                    // start's day. The rule has been counted by now, so refused ones are part of
                    // both counts.
                    if (add && !QDate::isValid(year, month, day)) {
                        EXPECT_EQ(next.status, S::InvalidYearlyDate) << rule.toStdString() << when;
                        ++refusedAdds;
                        continue;
                    }
                    ASSERT_TRUE(next.computed()) << rule.toStdString() << when;
                    // The day is cut to the length of its month: two years on from 2027, 29
                    // February becomes 28 February 2029, while 31 January from a leap day stays
                    // the 31st. The length is asked of the month's first day, because a date built
                    // with a missing day would be invalid.
                    const QDate expected =
                        literal ? *literal
                                : QDate(year, month,
                                        std::min(day, QDate(year, month, 1).daysInMonth()));
                    EXPECT_EQ(dateOf(next), expected) << rule.toStdString() << when;
                }
            }
        }
    }
    // 731 days, two starts, and for each start 5 intervals by 5 days for the monthly rules and 4
    // by 5 for the yearly ones: 65,790 rules.
    EXPECT_EQ(rules, 731 * 2 * (5 * 5 + 4 * 5));
    // "February 29" with 1 year from 2028, 2 and 3 years from either year, 4 years from 2027.
    EXPECT_EQ(refusedAdds, 366 + 731 + 731 + 365);
}

// The roll of a stored rule tells nobody. 29 February falls on the 28th of a common year.
// A rule whose steps give a day before the present's gets no date: it would be overdue again at
// once. Intervals with a fraction, of files written before the Add took whole ones only, roll by
// the rule's own steps: 30 days a month, months kept with their fraction, days and years taken
// whole with halves to even.
struct Roll {
    const char* name;
    const char* rule;
    // Serves as the start too: the test passes it for both, as a roll counts from now.
    QDateTime now;
    const char* expected;
    NextDueStatus status = S::Computed;
};

void PrintTo(const Roll& roll, std::ostream* os) {
    *os << roll.name;
}

// The fixture is needed for its message boxes. The clock is left unset, because NextDueDate gets
// the present as an argument.
class Rolls : public Engine, public ::testing::WithParamInterface<Roll> {};

// Even the row refused as an invalid yearly date must show no box, where LexicalAnalyser would
// show one.
TEST_P(Rolls, GiveADateFromThePresentsDayOnOrNone) {
    const Roll& c = GetParam();
    const NextDueEngine engine{regional::RegionalSettings(kDayFirst)};
    const auto next = engine.NextDueDate(QString::fromUtf8(c.rule), c.now, c.now);
    EXPECT_EQ(next.text.toStdString(), c.expected);
    EXPECT_EQ(next.status, c.status);
    EXPECT_TRUE(boxes_.shown().empty());
}

// A Monday late in one year and a Wednesday early in the next. The same rule from both shows a
// step that crosses the year's end and one that does not, or a date still ahead in one and already
// past in the other.
const QDateTime kDecemberLogIn = at(2026, 12, 14, 9);
const QDateTime kJanuaryLogIn = at(2027, 1, 20, 9);

// Halves go to the even number: 2.5 days step 2, 3.5 step 4, 1.5 years step 2, and 0.4 of a year
// steps none. Months keep their fraction: 0.4 is 12 days, so 14 December reaches 26 December,
// whose month has its first Monday on the 7th, before the present, and there is no date. From 20
// January the same step reaches 1 February, itself a Monday. The present's day is the limit, not
// its hour, so a result on that day counts although its time may be earlier.
INSTANTIATE_TEST_SUITE_P(
    Table, Rolls,
    ::testing::Values(
        Roll{"LeapDayInACommonYear", "Every 1 Year(s),  February 29", at(2028, 3, 1),
             "28 February 2029"},
        Roll{"LeapDayInALeapYear", "Every 1 Year(s),  February 29", at(2027, 3, 1),
             "29 February 2028"},
        Roll{"February30", "Every 1 Year(s),  February 30", at(2027, 3, 1), "",
             S::InvalidYearlyDate},
        Roll{"MonthWithoutTheDaySteppedOver", "Every 1 Month(s), On Day 31", at(2011, 3, 15),
             "31 May 2011"},
        Roll{"WholeIntervalWrittenWithAPoint", "Every 3.0 Month(s), On Day 10", at(2027, 8, 1),
             "10 October 2027"},
        // The start's own day is from the present's day on, though earlier than the present.
        Roll{"WeeklyOnTheLogInsWeekday", "Every  2 Week(s) On Wednesday", kJanuaryLogIn,
             "20 January 2027"},
        Roll{"NoWeeksBackToAnEarlierWeekday", "Every  0 Week(s) On Monday", kJanuaryLogIn, "",
             S::NeverReachesPresent},
        // 45-day steps: 28 January and 6 March, each set to day 10.
        Roll{"MonthAndAHalfOnDay10InDecember", "Every 1.5 Month(s), On Day 10", kDecemberLogIn,
             "10 January 2027"},
        Roll{"MonthAndAHalfOnDay10InJanuary", "Every 1.5 Month(s), On Day 10", kJanuaryLogIn,
             "10 March 2027"},
        Roll{"YearAndAHalfStepsTwoYearsInDecember", "Every 1.5 Year(s),  June 1", kDecemberLogIn,
             "01 June 2028"},
        Roll{"YearAndAHalfStepsTwoYearsInJanuary", "Every 1.5 Year(s),  June 1", kJanuaryLogIn,
             "01 June 2029"},
        Roll{"TwoAndAHalfDaysStepTwoInDecember", "Every  2.5 Day(s)", kDecemberLogIn,
             "16 December 2026"},
        Roll{"TwoAndAHalfDaysStepTwoInJanuary", "Every  2.5 Day(s)", kJanuaryLogIn,
             "22 January 2027"},
        Roll{"ThreeAndAHalfDaysStepFour", "Every  3.5 Day(s)", kJanuaryLogIn, "24 January 2027"},
        // No year step: 1 June of the log-in's own year.
        Roll{"FractionOfAYearAfterJune", "Every 0.4 Year(s),  June 1", kDecemberLogIn, "",
             S::NeverReachesPresent},
        Roll{"FractionOfAYearBeforeJune", "Every 0.4 Year(s),  June 1", kJanuaryLogIn,
             "01 June 2027"},
        // 12-day steps: the first Monday of December 2026 and of February 2027, and on 2 August
        // 2027 that day itself.
        Roll{"FractionOfAMonthBackToItsFirstMonday", "Every 0.4 Month(s), On The First Monday",
             kDecemberLogIn, "", S::NeverReachesPresent},
        Roll{"FractionOfAMonthOnToTheNextFirstMonday", "Every 0.4 Month(s), On The First Monday",
             kJanuaryLogIn, "01 February 2027"},
        Roll{"FractionOfAMonthOnItsFirstMonday", "Every 0.4 Month(s), On The First Monday",
             at(2027, 8, 2, 9), "02 August 2027"}),
    [](const auto& test) { return std::string(test.param.name); });

// The flag belongs to the caller. LexicalAnalyser only raises it, so a caller who wants to know
// about one rule has to set it to false first.
TEST_F(Engine, ARefusedYearlyDateTellsTheUserAndSetsTheFlag) {
    const NextDueEngine engine{regional::RegionalSettings(kDayFirst)};
    bool invalidDate = false;
    EXPECT_EQ(engine.LexicalAnalyser("Every 1 Year(s),  February 30", kWednesday, invalidDate).text,
              "");
    // Stops here on a wrong count, because the lines below read the first box.
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].prompt, "Please enter a valid date for the specified month!");
    EXPECT_EQ(boxes_.shown()[0].title, "Exception");
    EXPECT_EQ(boxes_.shown()[0].style, forms::vbExclamation);
    EXPECT_TRUE(invalidDate);
    // The flag is never cleared by a rule that works.
    EXPECT_TRUE(engine.LexicalAnalyser("Every  3 Day(s)", kWednesday, invalidDate).computed());
    EXPECT_TRUE(invalidDate);
}

// Takes the first and the last millisecond of one day. Were the start rounded to the nearest day,
// the late one would count as 10 March and both dates would move.
TEST_F(Engine, TheStartsTimeOfDayDoesNotMoveTheDate) {
    const NextDueEngine engine{regional::RegionalSettings(kDayFirst)};
    bool invalidDate = false;
    for (const QTime time : {QTime(0, 0), QTime(23, 59, 59, 999)}) {
        const QDateTime start(QDate(2011, 3, 9), time);
        EXPECT_EQ(engine.LexicalAnalyser("Every  2 Week(s) On Wednesday", start, invalidDate).text,
                  "09 March 2011");
        EXPECT_EQ(engine.LexicalAnalyser("Every  1 Day(s)", start, invalidDate).text,
                  "10 March 2011");
    }
}

// Numbers run from 1 for Sunday to 7 for Saturday, unlike Qt's own, which begin with Monday. 0
// means no match, and it must also come back for an empty name and for "Day", which ordinal rules
// put where a weekday's name would stand.
TEST(WeekdayNumber, MatchesTheRegionalNamesExactly) {
    const NextDueEngine british{regional::RegionalSettings(kDayFirst)};
    EXPECT_EQ(british.WeekdayNumber("Sunday"), 1);
    EXPECT_EQ(british.WeekdayNumber("Wednesday"), 4);
    EXPECT_EQ(british.WeekdayNumber("Saturday"), 7);
    EXPECT_EQ(british.WeekdayNumber("sunday"), 0);
    EXPECT_EQ(british.WeekdayNumber("Sonntag"), 0);
    EXPECT_EQ(british.WeekdayNumber("Day"), 0);
    EXPECT_EQ(british.WeekdayNumber(""), 0);
    // Only the names of the engine's own locale count. A rule written with English weekdays is
    // therefore not understood under German settings, nor the other way round.
    const NextDueEngine german{
        regional::RegionalSettings(QLocale(QLocale::German, QLocale::Germany))};
    EXPECT_EQ(german.WeekdayNumber("Sonntag"), 1);
    EXPECT_EQ(german.WeekdayNumber("Sunday"), 0);
}

// Only the order of day and month decides. Japanese dates put the year first, yet the format still
// ends with it, as for the United States.
TEST(DisplayDateFormat, FollowsTheRegionalDayAndMonthOrder) {
    for (const char* dayFirst : {"en_GB", "de_DE", "fr_FR", "ru_RU"})
        EXPECT_EQ(NextDueEngine(regional::RegionalSettings(QLocale(dayFirst))).DisplayDateFormat(),
                  "dd MMMM yyyy")
            << dayFirst;
    for (const char* monthFirst : {"en_US", "ja_JP"})
        EXPECT_EQ(
            NextDueEngine(regional::RegionalSettings(QLocale(monthFirst))).DisplayDateFormat(),
            "MMMM dd yyyy")
            << monthFirst;
}

TEST(DisplayDateFormat, IsTakenFromTheCurrentRegionalSettings) {
    const regional::RegionalSettings american(kMonthFirst);
    // An engine made without settings uses the current ones, so they have to be set before it is
    // constructed.
    regional::setRegionalSettings(&american);
    EXPECT_EQ(NextDueEngine().DisplayDateFormat(), "MMMM dd yyyy");
    // The settings are a local of this test, so the pointer must be withdrawn before they go, or
    // later users would be left with a dangling one. The check above does not stop the test on
    // failure, so this line is still reached.
    regional::setRegionalSettings(nullptr);
}

}  // namespace
