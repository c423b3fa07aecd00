/*
 * Calls the rule functions directly, with tab contents made by small builders and no window. The
 * tests of texts and checks need nothing else; those that compute dates use the fixture, which
 * pins the clock and the locale and records the engine's message boxes. Expected dates are written
 * out, except in the run over two whole years, which takes them from literal_steps.
 */
#include <gtest/gtest.h>

#include "core/due_rules/tests/literal_steps.h"
#include "maintenance/frequency/rule_inputs.h"
#include "regional/regional_settings.h"
#include "runtime/clock.h"
#include "runtime/error.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

using namespace maintenance;

// The time of 14:30 shows that daily and weekly starts keep their time of day.
const QDateTime kNow(QDate(2011, 3, 9), QTime(14, 30));  // a Wednesday

// The fields of the other tabs stay empty, so a check that looked at the wrong tab would refuse
// the inputs.
RuleInputs ofType(const QString& type) {
    RuleInputs inputs;
    inputs.type = type;
    return inputs;
}
RuleInputs daily(const QString& days) {
    RuleInputs inputs = ofType(frequency_type::Daily);
    inputs.daysText = days;
    return inputs;
}
RuleInputs weekly(const QString& weeks, const QStringList& weekdays) {
    RuleInputs inputs = ofType(frequency_type::Weekly);
    inputs.weeksText = weeks;
    inputs.selectedWeekdays = weekdays;
    return inputs;
}
// The rows go into the list of the type's own tab, and into the other list too, to show that
// only the active tab's list counts.
RuleInputs listed(const QString& type, const QList<RuleListRow>& own,
                  const QList<RuleListRow>& other = {}) {
    RuleInputs inputs = ofType(type);
    // For Monthly, own goes into the monthly list and other into the yearly one; for Yearly it is
    // the other way round.
    inputs.monthRows = type == frequency_type::Monthly ? own : other;
    inputs.yearRows = type == frequency_type::Yearly ? own : other;
    return inputs;
}
RuleInputs asRequired(const QString& remark) {
    RuleInputs inputs = ofType(frequency_type::AsRequired);
    inputs.remark = remark;
    return inputs;
}

// onDay is true by default, so this is the "On Day" form without setting it.
MonthlyRuleInputs monthlyOnDay(const QString& months, const QString& day) {
    MonthlyRuleInputs inputs;
    inputs.monthsText = months;
    inputs.dayText = day;
    return inputs;
}
MonthlyRuleInputs monthlyOnThe(const QString& months, const QString& ordinal,
                               const QString& weekday) {
    MonthlyRuleInputs inputs;
    inputs.monthsText = months;
    // With onDay off the day text stays empty, and an Add must not refuse the rule for it.
    inputs.onDay = false;
    inputs.ordinal = ordinal;
    inputs.weekday = weekday;
    return inputs;
}
// onDate is true by default, which gives the form with month and day.
YearlyRuleInputs yearlyOnDate(const QString& years, const QString& month, const QString& day) {
    YearlyRuleInputs inputs;
    inputs.yearsText = years;
    inputs.monthName = month;
    inputs.dayText = day;
    return inputs;
}
YearlyRuleInputs yearlyOnThe(const QString& years, const QString& ordinal, const QString& weekday,
                             const QString& month) {
    YearlyRuleInputs inputs;
    inputs.yearsText = years;
    // Selects the ordinal form, which leaves dayText empty and unchecked.
    inputs.onDate = false;
    inputs.ordinal = ordinal;
    inputs.weekday = weekday;
    inputs.monthName = month;
    return inputs;
}

// A pinned day-first locale, the present in the test's hands and its boxes answered.
class RuleInputsTest : public ::testing::Test {
  protected:
    // The clock and the regional settings are handed over as pointers to members, and stay in
    // force until the destructor takes them back.
    RuleInputsTest() : clock_(kNow) {
        rt::setClock(&clock_);
        regional::setRegionalSettings(&british_);
    }
    ~RuleInputsTest() override {
        // Both are reset before the members are destroyed; otherwise the program-wide pointers
        // would lead to objects that are gone.
        regional::setRegionalSettings(nullptr);
        rt::setClock(nullptr);
    }

    // Has to stand before engine_, which is built from it: members are made in the order of their
    // declaration.
    regional::RegionalSettings british_{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    rt::ManualClock clock_;
    // Records the boxes the engine shows itself, so that tests can count and read them.
    testsupport::ScriptedMessageBoxes boxes_;
    NextDueEngine engine_{british_};
};

TEST(DailyAndWeeklyRules, TakeTheWholeIntervalWrittenAfterABlank) {
    // 2.5 and 3.5 together tell rounding to even, 2 and 4, from rounding up, 3 and 4.
    // ruleInputsProblem refuses fractions before a save, but the text functions themselves still
    // round them.
    const struct {
        const char* typed;
        const char* daily;
    } cases[] = {{"2.5", "Every  2 Day(s)"},
                 {"3.5", "Every  4 Day(s)"},
                 {"1", "Every  1 Day(s)"},
                 {"07", "Every  7 Day(s)"}};
    for (const auto& c : cases)
        EXPECT_EQ(dailyRule(c.typed), c.daily) << c.typed;
    EXPECT_EQ(weeklyRule("2", "Monday"), "Every  2 Week(s) On Monday");
    // The largest 16-bit number is 32767, so 40000 cannot be converted.
    EXPECT_THROW(dailyRule("40000"), rt::RuntimeError);
}

TEST(RuleInputsProblem, NamesWhatRefusesTheSave) {
    const RuleListRow row{"Every 1 Month(s), On Day 5", "09 March 2011", "05 April 2011", {}, {}};
    // "." reads as 0 and is refused, while "3.0" is a whole number. The empty yearly case has a
    // row in the monthly list, which must not count for it. An unknown type gets no message.
    const struct {
        const char* name;
        RuleInputs inputs;
        const char* problem;
    } cases[] = {
        {"daily zero", daily("0"), "Please enter a valid value."},
        {"daily below one", daily("0.4"), "Please enter a valid value."},
        {"daily fraction", daily("2.5"), "Please enter a valid value."},
        {"daily not a number", daily("."), "Please enter a valid value."},
        {"daily ok", daily("2"), ""},
        {"daily whole with a point", daily("3.0"), ""},
        {"weekly zero", weekly("0", {"Monday"}), "Please enter a valid value."},
        {"weekly below one", weekly("0.4", {"Monday"}), "Please enter a valid value."},
        {"weekly no day", weekly("1", {}), "Please select at least one weekday."},
        {"weekly ok", weekly("1", {"Monday"}), ""},
        {"monthly empty", listed(frequency_type::Monthly, {}),
         "Please add at least one frequency type."},
        {"monthly ok", listed(frequency_type::Monthly, {row}), ""},
        {"yearly empty", listed(frequency_type::Yearly, {}, {row}),
         "Please add at least one frequency type."},
        {"remark blank", asRequired("   "), "Please enter a remark or a comment."},
        {"remark ok", asRequired(" oil "), ""},
        {"unknown type", ofType("Hourly"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ruleInputsProblem(c.inputs), c.problem) << c.name;
}

TEST_F(RuleInputsTest, DailyAndWeeklyRowsStartNowAndDateFromNow) {
    // ruleRows does not repeat the checks, so 2.5 is rounded to 2 here, and two days after 9 March
    // is the 11th.
    const auto dailyRows = ruleRows(daily("2.5"), kNow, engine_);
    ASSERT_EQ(dailyRows.size(), 1);
    EXPECT_EQ(dailyRows[0].detail, "Every  2 Day(s)");
    EXPECT_EQ(dailyRows[0].start, kNow);
    // The computed date is handed on as display text, not as a date value.
    EXPECT_EQ(dailyRows[0].nextDue, "11 March 2011");

    // Monday lies before the Wednesday start in its week; Friday after it.
    const auto weeklyRows = ruleRows(weekly("2", {"Monday", "Friday"}), kNow, engine_);
    ASSERT_EQ(weeklyRows.size(), 2);
    EXPECT_EQ(weeklyRows[0].detail, "Every  2 Week(s) On Monday");
    // The Monday of the starting week, 7 March, is past, so two weeks are added to it: 21 March.
    EXPECT_EQ(weeklyRows[0].nextDue, "21 March 2011");
    EXPECT_EQ(weeklyRows[1].detail, "Every  2 Week(s) On Friday");
    // Friday the 11th is still ahead in the starting week and is taken without adding the
    // interval.
    EXPECT_EQ(weeklyRows[1].nextDue, "11 March 2011");
}

TEST_F(RuleInputsTest, ListRowsAreWrittenAsListedAndRemarksWithoutADate) {
    const QDateTime loaded(QDate(2011, 2, 1), QTime(0, 0));
    // "a" and "b" are no rules that could be dated. They come through because listed rows are
    // written without asking the engine again. The first row has only texts, the second also has
    // stored dates.
    const RuleInputs monthly = listed(
        frequency_type::Monthly, {{"a", "09 March 2011", "05 April 2011", {}, {}},
                                  {"b", "01/02/2011", "01/03/2011", loaded, loaded.addMonths(1)}});
    const auto rows = ruleRows(monthly, kNow, engine_);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].start, "09 March 2011");
    EXPECT_EQ(rows[0].nextDue, "05 April 2011");
    EXPECT_EQ(rows[1].start, loaded);  // the stored value, not its text
    EXPECT_EQ(rows[1].nextDue, loaded.addMonths(1));

    const auto remark = ruleRows(asRequired("when it rattles"), kNow, engine_);
    ASSERT_EQ(remark.size(), 1);
    EXPECT_EQ(remark[0].detail, "when it rattles");
    // A remark has no next due date, and null is what gets stored.
    EXPECT_TRUE(remark[0].nextDue.isNull());
    EXPECT_TRUE(ruleRows(ofType("Hourly"), kNow, engine_).isEmpty());
}

TEST_F(RuleInputsTest, ARuleWithoutANextDueDateIsNotSaved) {
    // "Montag" is not a weekday name the engine knows. ruleInputsProblem would let it pass, as it
    // only asks whether some weekday is selected, so the raise in ruleRows is what keeps the row
    // out.
    EXPECT_THROW(ruleRows(weekly("1", {"Montag"}), kNow, engine_), rt::RuntimeError);
}

TEST_F(RuleInputsTest, MonthlyAddRefusesBadInputsAndRepeatedDates) {
    QList<RuleListRow> rows;
    const QDate start(2011, 3, 9);
    // Each case has one bad input, and the focus tells which box is meant. The days 0 and 32 lie
    // just outside the range of 1 to 31.
    const struct {
        const char* name;
        MonthlyRuleInputs inputs;
        const char* message;
        AddOutcome::Focus focus;
    } refused[] = {
        {"no months", monthlyOnDay("0", "5"), "Please enter a valid value for the month(s).",
         AddOutcome::Focus::Interval},
        {"day 0", monthlyOnDay("1", "0"), "Please enter a valid value.", AddOutcome::Focus::Day},
        {"day 32", monthlyOnDay("1", "32"), "Please enter a valid value.", AddOutcome::Focus::Day},
    };
    // All cases share one list, so the check after the loop shows that no refusal left a row
    // behind.
    for (const auto& c : refused) {
        const AddOutcome outcome = addMonthlyRule(rows, c.inputs, start, engine_);
        EXPECT_FALSE(outcome.added) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(outcome.focus, c.focus) << c.name;
    }
    EXPECT_TRUE(rows.isEmpty());

    ASSERT_TRUE(addMonthlyRule(rows, monthlyOnThe("1", "First", "Monday"), start, engine_).added);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].rule, "Every 1 Month(s), On The First Monday");
    EXPECT_EQ(rows[0].startText, "09 March 2011");
    // The step only decides the month, here April; the date found in it may lie before the day the
    // step reached.
    EXPECT_EQ(rows[0].nextDueText, "04 April 2011");  // 30 days on is 8 April

    // Another text with the same next due date is refused.
    const AddOutcome repeated = addMonthlyRule(rows, monthlyOnDay("1", "4"), start, engine_);
    EXPECT_FALSE(repeated.added);
    EXPECT_EQ(repeated.message, "This Frequency date has already been added!");
    EXPECT_EQ(rows.size(), 1);
}

// Both forms of both tabs: an interval is a whole number of months or years, at least one;
// anything else is refused with the tab's message before the engine sees it.
TEST_F(RuleInputsTest, MonthlyAndYearlyAddTakeWholeIntervalsOfAtLeastOne) {
    const QDate today(2026, 12, 14);
    clock_.setNow(QDateTime(today, QTime(9, 0)));
    // "." and the empty text read as 0. "1.5" and "2.25" are above 1, so they test the rule on
    // fractions and not the lower bound.
    const char* const refusedIntervals[] = {"0", "0.4", "0.5", "1.5", "2.25", ".", ""};
    // "3.0" and "01" are whole numbers in other spellings. They enter the rule text as typed, so
    // the engine has to read them too.
    const char* const takenIntervals[] = {"1", "2", "12", "3.0", "01"};
    const auto addMonthly = [&](const MonthlyRuleInputs& inputs) {
        // A new list for each call; in a shared one "01" would be refused for having the same date
        // as "1".
        QList<RuleListRow> rows;
        return addMonthlyRule(rows, inputs, today, engine_);
    };
    const auto addYearly = [&](const YearlyRuleInputs& inputs) {
        QList<RuleListRow> rows;
        return addYearlyRule(rows, inputs, today, engine_);
    };
    for (const char* n : refusedIntervals) {
        // Runs the day form and the ordinal form with the same interval, as the interval is
        // checked before the form is looked at.
        for (const AddOutcome& outcome :
             {addMonthly(monthlyOnDay(n, "5")), addMonthly(monthlyOnThe(n, "First", "Monday"))}) {
            EXPECT_FALSE(outcome.added) << n;
            EXPECT_EQ(outcome.message, "Please enter a valid value for the month(s).") << n;
            EXPECT_EQ(outcome.focus, AddOutcome::Focus::Interval) << n;
        }
        for (const AddOutcome& outcome : {addYearly(yearlyOnDate(n, "June", "1")),
                                          addYearly(yearlyOnThe(n, "First", "Day", "June"))}) {
            EXPECT_FALSE(outcome.added) << n;
            EXPECT_EQ(outcome.message, "Please enter a valid value for the year(s)..") << n;
            EXPECT_EQ(outcome.focus, AddOutcome::Focus::Interval) << n;
        }
    }
    for (const char* n : takenIntervals) {
        EXPECT_TRUE(addMonthly(monthlyOnDay(n, "5")).added) << n;
        EXPECT_TRUE(addYearly(yearlyOnDate(n, "June", "1")).added) << n;
    }
    // The engine shows a box for a date it refuses, so an empty record means that it refused none
    // of these rules.
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(RuleInputsTest, YearlyAddBuildsBothFormsAndStopsOnAMissingDate) {
    QList<RuleListRow> rows;
    const QDate today(2011, 3, 9);
    // The interval is added to the year of today, so the rule falls due on 15 June 2012 although
    // 15 June 2011 is still ahead.
    ASSERT_TRUE(addYearlyRule(rows, yearlyOnDate("1", "June", "15"), today, engine_).added);
    ASSERT_TRUE(
        addYearlyRule(rows, yearlyOnThe("2", "Last", "Day", "February"), today, engine_).added);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].rule, "Every 1 Year(s),  June 15");
    EXPECT_EQ(rows[0].nextDueText, "15 June 2012");
    EXPECT_EQ(rows[1].rule, "Every 2 Year(s), Last Day Of February");
    EXPECT_EQ(rows[1].nextDueText, "28 February 2013");

    // 40 is outside the days of any month and is refused before the engine is asked; no box is
    // named for the focus.
    const AddOutcome noDay = addYearlyRule(rows, yearlyOnDate("1", "June", "40"), today, engine_);
    EXPECT_EQ(noDay.message, "Please enter a valid day.");
    EXPECT_EQ(noDay.focus, AddOutcome::Focus::None);

    // 30 passes the check on the day, as it lies within 1 to 31. Only the engine knows that
    // February lacks it.
    const AddOutcome february30 =
        addYearlyRule(rows, yearlyOnDate("1", "February", "30"), today, engine_);
    EXPECT_FALSE(february30.added);
    EXPECT_TRUE(february30.message.isEmpty());  // the engine has told the user itself
    ASSERT_EQ(boxes_.shown().size(), 1);
    EXPECT_EQ(boxes_.shown()[0].title, "Exception");
    EXPECT_EQ(rows.size(), 2);
}

// The Add of every rule on a day some months lack, on every day of a common and of a leap
// year: each monthly rule is added with the date of its steps taken word for word, or the
// last day of the month a second step reached; "February 29" in a year whose turn is a common
// year shows the "Exception" box and adds no row.
TEST_F(RuleInputsTest, AddsRulesOnDaysSomeMonthsLackOnEveryDayOfACommonAndALeapYear) {
    const QLocale& locale = british_.locale();
    // Reads the display text back into a date, in the locale and format it was written with, so
    // that it can be compared with a computed date.
    const auto dateOf = [&](const RuleListRow& row) {
        return locale.toDate(row.nextDueText, engine_.DisplayDateFormat());
    };
    for (QDate today(2027, 1, 1); today <= QDate(2028, 12, 31); today = today.addDays(1)) {
        const QDateTime now(today, QTime(9, 0));
        // The clock moves along with the start date, since the expected steps are computed from
        // the same present.
        clock_.setNow(now);
        const std::string on = " on " + today.toString().toStdString();
        for (int months : {1, 2, 3, 6, 12}) {
            for (int day : {29, 30, 31}) {
                // A fresh list each time, because rules with different days may share a next due
                // date and the second would be refused as a repeat.
                QList<RuleListRow> rows;
                const AddOutcome outcome = addMonthlyRule(
                    rows, monthlyOnDay(QString::number(months), QString::number(day)), today,
                    engine_);
                ASSERT_TRUE(outcome.added) << months << " " << day << on;
                // Empty when the steps taken word for word lead to no date; the last day of the
                // month two steps on is expected then.
                const auto literal =
                    literal_steps::monthlyOnDay(months, day, QDateTime(today, QTime(0, 0)), now);
                EXPECT_EQ(dateOf(rows[0]),
                          literal ? *literal : literal_steps::lastDayTwoStepsOn(months, today))
                    << months << " " << day << on;
            }
        }
        // One to four years reach a leap year from both starting years, 2028 from 2027 and 2032
        // from 2028, and common years as well, so both branches are run.
        for (int years : {1, 2, 3, 4}) {
            // Cleared for each Add, so that exactly one box can be asked for below.
            boxes_.clear();
            QList<RuleListRow> rows;
            const AddOutcome outcome = addYearlyRule(
                rows, yearlyOnDate(QString::number(years), "February", "29"), today, engine_);
            // Only the year counts, not whether 29 February of the current year is past.
            if (QDate::isLeapYear(today.year() + years)) {
                ASSERT_TRUE(outcome.added) << years << on;
                EXPECT_EQ(dateOf(rows[0]), QDate(today.year() + years, 2, 29)) << years << on;
                EXPECT_TRUE(boxes_.shown().empty()) << years << on;
            } else {
                EXPECT_FALSE(outcome.added) << years << on;
                EXPECT_TRUE(outcome.message.isEmpty()) << years << on;
                EXPECT_TRUE(rows.isEmpty()) << years << on;
                ASSERT_EQ(boxes_.shown().size(), 1u) << years << on;
                EXPECT_EQ(boxes_.shown()[0].prompt,
                          "Please enter a valid date for the specified month!");
                EXPECT_EQ(boxes_.shown()[0].title, "Exception");
            }
        }
    }
}

// Added on the days that used to refuse them: the start's day of the month does not decide.
TEST_F(RuleInputsTest, AddsFromLeapDaysAndMonthEnds) {
    // One year after 29 February 2028, or one month after 31 January, the same day of the month
    // does not exist. The expected dates depend on the year reached and on the rule alone, so
    // these starts must not lead to a refusal.
    const struct {
        QDate today;
        YearlyRuleInputs inputs;
        const char* nextDue;
    } yearly[] = {
        {QDate(2028, 2, 29), yearlyOnDate("1", "March", "15"), "15 March 2029"},
        {QDate(2028, 2, 29), yearlyOnThe("1", "First", "Monday", "March"), "05 March 2029"},
        {QDate(2027, 1, 31), yearlyOnThe("1", "First", "Monday", "February"), "07 February 2028"},
        {QDate(2027, 1, 31), yearlyOnThe("1", "Last", "Day", "February"), "29 February 2028"},
    };
    for (const auto& c : yearly) {
        clock_.setNow(QDateTime(c.today, QTime(9, 0)));
        QList<RuleListRow> rows;
        const AddOutcome outcome = addYearlyRule(rows, c.inputs, c.today, engine_);
        ASSERT_TRUE(outcome.added) << outcome.message.toStdString() << " " << c.nextDue;
        EXPECT_EQ(rows[0].nextDueText, c.nextDue);
    }
    EXPECT_TRUE(boxes_.shown().empty());

    const QDate newYear(2027, 1, 1);
    clock_.setNow(QDateTime(newYear, QTime(9, 0)));
    QList<RuleListRow> rows;
    // Thirty days from 1 January is the 31st, still in January. The 2nd lies after the start and
    // is taken; the 1st does not, so that rule moves on to 1 February.
    ASSERT_TRUE(addMonthlyRule(rows, monthlyOnDay("1", "1"), newYear, engine_).added);
    ASSERT_TRUE(addMonthlyRule(rows, monthlyOnDay("1", "2"), newYear, engine_).added);
    EXPECT_EQ(rows[0].nextDueText, "01 February 2027");
    EXPECT_EQ(rows[1].nextDueText, "02 January 2027");
}

}  // namespace
