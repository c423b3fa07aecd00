/*
 * Checks the date arithmetic of DatePickerValue without making a widget. A table of writes runs
 * through one parameterised test, in which a write either moves the date and keeps the time of day
 * or throws and leaves the value as it was. Separate tests cover reading the parts, the days of a
 * month, ordering, a local time the clock skips and a moment given in UTC. The daylight-saving
 * test relies on a fixture that changes the time zone of the whole process and puts it back.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>

#include "forms/date_picker_value.h"
#include "runtime/error.h"

namespace {

using forms::DatePickerValue;

// Hour, minute and second are all non-zero, so a write that dropped any of them would show in the
// comparisons.
const QTime kTime(14, 30, 15);

QDateTime at(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), kTime);
}

struct Write {
    // Also becomes the test's name suffix, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* what;
    QDate from;
    std::function<void(DatePickerValue&)> write;
    QDate expected;  // invalid: the write is refused
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const Write& write, std::ostream* os) {
    *os << write.what;
}

class DatePickerWrites : public ::testing::TestWithParam<Write> {};

TEST_P(DatePickerWrites, MoveTheDateKeepingTheTimeOrAreRefusedUnchanged) {
    const Write& c = GetParam();
    DatePickerValue value(QDateTime(c.from, kTime));
    if (c.expected.isValid()) {
        c.write(value);
        EXPECT_EQ(value.Value(), QDateTime(c.expected, kTime));
    } else {
        try {
            c.write(value);
            // FAIL() returns from the test, so the unchanged check below is reached only after a
            // caught RuntimeError.
            FAIL() << "taken, giving " << value.Value().toString().toStdString();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::InvalidPropertyValue);
        }
        EXPECT_EQ(value.Value(), QDateTime(c.from, kTime));
    }
}

// A day the target month lacks is refused, not clamped: 31 January with month 2 does not become
// the 28th. Weekday writes stay in the week that starts on Sunday: 9 March 2011 is day 4, so day 1
// goes back three days to the 6th and day 7 goes on three to the 12th. 1 January 1601 was a
// Monday, so its Sunday falls in 1600, before the range.
INSTANTIATE_TEST_SUITE_P(
    Table, DatePickerWrites,
    ::testing::Values(
        Write{"YearKeepsMonthAndDay", QDate(2011, 3, 9), [](auto& v) { v.setYear(2014); },
              QDate(2014, 3, 9)},
        Write{"YearOntoLeapDay", QDate(2012, 2, 29), [](auto& v) { v.setYear(2016); },
              QDate(2016, 2, 29)},
        Write{"YearFromLeapDayIntoCommonYear",
              QDate(2012, 2, 29),
              [](auto& v) { v.setYear(2013); },
              {}},
        Write{"YearAfterTheRange", QDate(2011, 3, 9), [](auto& v) { v.setYear(10000); }, {}},
        Write{"YearBeforeTheRange", QDate(2011, 3, 9), [](auto& v) { v.setYear(1600); }, {}},
        Write{"MonthKeepsDay", QDate(2011, 1, 30), [](auto& v) { v.setMonth(3); },
              QDate(2011, 3, 30)},
        Write{"MonthWithoutTheDay", QDate(2011, 1, 31), [](auto& v) { v.setMonth(2); }, {}},
        Write{"MonthThirteen", QDate(2011, 1, 1), [](auto& v) { v.setMonth(13); }, {}},
        Write{"DayOfTheMonth", QDate(2011, 4, 2), [](auto& v) { v.setDay(30); },
              QDate(2011, 4, 30)},
        Write{"DayTheMonthLacks", QDate(2011, 4, 2), [](auto& v) { v.setDay(31); }, {}},
        Write{"DayZero", QDate(2011, 4, 2), [](auto& v) { v.setDay(0); }, {}},
        Write{"LeapDay", QDate(2012, 2, 1), [](auto& v) { v.setDay(29); }, QDate(2012, 2, 29)},
        Write{"LeapDayOfCommonYear", QDate(2011, 2, 1), [](auto& v) { v.setDay(29); }, {}},
        Write{"SundayOfTheWeek", QDate(2011, 3, 9), [](auto& v) { v.setDayOfWeek(1); },
              QDate(2011, 3, 6)},
        Write{"SaturdayOfTheWeek", QDate(2011, 3, 9), [](auto& v) { v.setDayOfWeek(7); },
              QDate(2011, 3, 12)},
        Write{"SundayStaysSunday", QDate(2011, 3, 6), [](auto& v) { v.setDayOfWeek(1); },
              QDate(2011, 3, 6)},
        Write{"WeekdayZero", QDate(2011, 3, 9), [](auto& v) { v.setDayOfWeek(0); }, {}},
        Write{"WeekdayEight", QDate(2011, 3, 9), [](auto& v) { v.setDayOfWeek(8); }, {}},
        Write{"SundayBeforeTheRange", QDate(1601, 1, 1), [](auto& v) { v.setDayOfWeek(1); }, {}},
        Write{"DaysAcrossAYear", QDate(2011, 12, 20), [](auto& v) { v.addDays(30); },
              QDate(2012, 1, 19)},
        Write{"DaysBack", QDate(2011, 3, 9), [](auto& v) { v.addDays(-9); }, QDate(2011, 2, 28)},
        Write{"DaysPastTheRange", QDate(9999, 12, 30), [](auto& v) { v.addDays(2); }, {}},
        Write{"DaysFarPastTheRange",
              QDate(2011, 3, 9),
              [](auto& v) { v.addDays(INT64_MAX / 2); },
              {}},
        Write{"ValueBeforeTheRange",
              QDate(2011, 3, 9),
              [](auto& v) { v.setValue(QDateTime(QDate(1600, 12, 31), kTime)); },
              {}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(DatePickerValue, ReadsItsDateParts) {
    const DatePickerValue value(at(2011, 3, 9));
    EXPECT_EQ(value.Year(), 2011);
    EXPECT_EQ(value.Month(), 3);
    EXPECT_EQ(value.Day(), 9);
    EXPECT_EQ(value.DayOfWeek(), 4);  // Wednesday
    // Sunday is 1 and Saturday 7, unlike QDate::dayOfWeek, where Monday is 1 and Sunday 7.
    EXPECT_EQ(DatePickerValue(at(2011, 3, 6)).DayOfWeek(), 1);
    EXPECT_EQ(DatePickerValue(at(2011, 3, 12)).DayOfWeek(), 7);
}

TEST(DatePickerValue, KnowsWhichDaysItsMonthHas) {
    const DatePickerValue february(at(2012, 2, 10));
    EXPECT_TRUE(february.hasDay(1));
    EXPECT_TRUE(february.hasDay(29));
    EXPECT_FALSE(february.hasDay(30));
    EXPECT_FALSE(february.hasDay(0));
}

// Runs in a time zone with a daylight-saving change, restoring the zone afterwards.
class InBerlin : public ::testing::Test {
  protected:
    // Both initialisers read TZ before the body overwrites it. The flag is needed because qgetenv
    // gives an empty array both for an unset variable and for an empty one.
    InBerlin() : saved_(qgetenv("TZ")), hadZone_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    ~InBerlin() override {
        if (hadZone_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it last read, so it has to read the restored variable
        // again.
        tzset();
    }

  private:
    QByteArray saved_;
    bool hadZone_;
};

TEST_F(InBerlin, ATimeTheClockSkipsStillNamesAMoment) {
    // 27 March 2011 went from 02:00 straight to 03:00.
    DatePickerValue value(QDateTime(QDate(2011, 3, 26), QTime(2, 30)));
    value.addDays(1);
    EXPECT_EQ(value.Day(), 27);
    EXPECT_EQ(value.Value(), QDateTime(QDate(2011, 3, 27), QTime(3, 30)));
    // The wall-clock time stays: a day later it is 02:30 again.
    value.addDays(1);
    EXPECT_EQ(value.Value(), QDateTime(QDate(2011, 3, 28), QTime(2, 30)));
}

TEST(DatePickerValue, OrdersByDateThenTimeOfDay) {
    EXPECT_LT(DatePickerValue(at(2011, 3, 9)), DatePickerValue(at(2011, 3, 10)));
    // On the same date the time of day decides: 09:00 comes before 14:30:15.
    EXPECT_LT(DatePickerValue(QDateTime(QDate(2011, 3, 10), QTime(9, 0))),
              DatePickerValue(at(2011, 3, 10)));
    EXPECT_EQ(DatePickerValue(at(2011, 3, 9)), DatePickerValue(at(2011, 3, 9)));
}

TEST(DatePickerValue, TakesAMomentAsLocalTime) {
    const QDateTime utc(QDate(2011, 3, 9), QTime(12, 0), Qt::UTC);
    // QDateTime compares instants, so the two are equal even where the local clock reads
    // differently from UTC.
    EXPECT_EQ(DatePickerValue(utc).Value(), utc);
}

}  // namespace
