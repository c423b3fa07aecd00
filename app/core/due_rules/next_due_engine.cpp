#include "core/due_rules/next_due_engine.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/due_rules/rule_text.h"
#include "forms/date_picker_value.h"
#include "forms/msgbox.h"
#include "runtime/clock.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace maintenance {
namespace {

// Ends the rule with this outcome; LexicalAnalyser turns it into an empty result.
struct Fault {
    NextDueStatus status;
};

[[noreturn]] void fail(NextDueStatus status) {
    throw Fault{status};
}

// Runs a write of the working date; a refused write ends the rule with the given outcome.
template <typename Write>
void writeOr(NextDueStatus onRefusal, Write&& write) {
    try {
        write();
    } catch (const rt::RuntimeError&) {
        fail(onRefusal);
    }
}

int16_t wholeNumber(double number) {
    try {
        return rt::CInt(number);
    } catch (const rt::RuntimeError&) {
        fail(NextDueStatus::NumberOverflow);
    }
}

// "First" to "Fourth" count 1 to 4; any other ordinal ("Last") is 5, the last such day.
int ordinalNumber(const QString& ordinal) {
    static const QStringList ordinals{QStringLiteral("First"), QStringLiteral("Second"),
                                      QStringLiteral("Third"), QStringLiteral("Fourth")};
    const qsizetype index = ordinals.indexOf(ordinal);
    return index < 0 ? 5 : int(index) + 1;
}

// A month step is 30 days for each month of the interval, in whole days so that the time of
// day stays the start's.
qint64 monthStepDays(double months) {
    const double days = rt::roundHalfEven(30.0 * months);
    // Longer than the picker's whole range (or not a number at all): no date to land on.
    if (!(std::abs(days) <= 1e7)) fail(NextDueStatus::DateOutOfRange);
    return qint64(days);
}

constexpr int kLeapYear = 2000;

forms::DatePickerValue pickerValue(const QDateTime& start) {
    try {
        return forms::DatePickerValue(start);
    } catch (const rt::RuntimeError&) {
        fail(NextDueStatus::DateOutOfRange);
    }
}

}  // namespace

class NextDueEngine::Run {
  public:
    Run(const NextDueEngine& engine, const QDateTime& start, const PresentReader& readPresent,
        bool leapDayFallsBack)
        : engine_(engine),
          start_(pickerValue(start)),
          readPresent_(readPresent),
          date_(start_),
          leapDayFallsBack_(leapDayFallsBack) {}

    QString daily(const QString& rule) {
        addDays(wholeNumber(numberAt(rule, 6)));
        return written();
    }

    QString weekly(const QString& rule) {
        const QString name = textFrom(rule, positionOf(rule, u"On") + 3);
        const int16_t weeks = wholeNumber(numberAt(rule, 6));
        const int16_t weekday = engine_.WeekdayNumber(name);
        if (weekday == 0) fail(NextDueStatus::UnknownWeekday);
        writeOr(NextDueStatus::DateOutOfRange, [&] { date_.setDayOfWeek(weekday); });
        if (date_ < start_) addDays(wholeNumber(7.0 * weeks));
        return written();
    }

    QString monthly(const QString& head, const QString& tail) {
        const qint64 step = monthStepDays(numberAt(head, 6));
        if (tail.contains(u"On Day")) {
            const int16_t day = wholeNumber(numberAt(tail, 7));
            if (day < 1 || day > 31) fail(NextDueStatus::NoSuchDayOfMonth);
            // Steps that do not move forward never reach the present.
            if (step <= 0) fail(NextDueStatus::NeverReachesPresent);
            const forms::DatePickerValue present = pickerValue(readPresent_());
            do {
                const forms::DatePickerValue before = date_;
                addDays(step);
                // A month without the day is stepped over once; a second month in a row
                // without it gives its last day, where the rule would otherwise never roll.
                if (!date_.hasDay(day)) addDays(step);
                setDayOrLast(day);
                // A step that stays in the month it began in (30 days from the 1st of a
                // 31-day month, or a step shorter than a month) sets the day back to where it
                // began or earlier: the due date is that day of the following month.
                if (date_ <= before) {
                    date_.setDay(1);
                    addDays(31);  // from the 1st, 31 days always land in the next month
                    setDayOrLast(day);
                }
            } while (date_ < present);
            return written();
        }
        const QString ordinalAndName = rt::Trim(textFrom(tail, 7));
        const qsizetype blank = positionOf(ordinalAndName, u" ");
        if (blank == 0) fail(NextDueStatus::MalformedRule);
        const int ordinal = ordinalNumber(rt::Trim(ordinalAndName.left(blank)));
        const QString name = rt::Trim(textFrom(ordinalAndName, blank));
        addDays(step);
        return ordinalDate(name, ordinal);
    }

    QString yearly(const QString& head, const QString& tail) {
        const double years = numberAt(head, 6);
        if (tail.contains(u"Of")) {
            const qsizetype blank = positionOf(tail, u" ");
            if (blank == 0) fail(NextDueStatus::MalformedRule);
            const int ordinal = ordinalNumber(rt::Trim(tail.left(blank)));
            const QString rest = rt::Trim(textFrom(tail, blank));
            const qsizetype nameEnd = positionOf(rest, u" ");
            const QString name = rt::Trim(rest.left(nameEnd));
            const QString monthName = rt::Trim(textFrom(rest, nameEnd + 3));
            stepYears(years);
            const auto month = readInWorkingYear(monthName);
            if (!month) fail(NextDueStatus::MonthNameUnreadable);
            date_.setMonth(month->month());
            return ordinalDate(name, ordinal);
        }
        try {
            stepYears(years);
            const auto date = readInWorkingYear(tail);
            if (date) {
                // From the 1st of the working year's month, the month then the day of a date
                // of that year are always taken.
                writeOr(NextDueStatus::InvalidYearlyDate, [&] {
                    date_.setMonth(date->month());
                    date_.setDay(date->day());
                });
            } else {
                // 29 February in a common year: a stored rule falls on the 28th, so that it
                // still rolls; a rule being added is refused.
                const auto leapDate = readInYear(tail, kLeapYear);
                if (!leapDayFallsBack_ || !leapDate || leapDate->month() != 2 ||
                    leapDate->day() != 29)
                    fail(NextDueStatus::InvalidYearlyDate);
                date_.setMonth(2);
                setDayOrLast(29);
            }
        } catch (const Fault&) {
            fail(NextDueStatus::InvalidYearlyDate);
        }
        return written();
    }

  private:
    void addDays(qint64 days) {
        writeOr(NextDueStatus::DateOutOfRange, [&] { date_.addDays(days); });
    }

    // The day in the working date's month; the month's last day where it has no such day.
    void setDayOrLast(int day) {
        while (!date_.hasDay(day))
            --day;
        date_.setDay(day);
    }

    // The year step goes by the first of the month: the start's day (29 February, the 31st)
    // has no say in whether the year or the month named by the rule can be reached.
    void stepYears(double years) {
        const int16_t year = wholeNumber(date_.Year() + wholeNumber(years));
        date_.setDay(1);
        writeOr(NextDueStatus::DateOutOfRange, [&] { date_.setYear(year); });
    }

    // The text, a blank and the working year, read as a date by the regional settings.
    std::optional<QDate> readInWorkingYear(const QString& text) const {
        return readInYear(text, date_.Year());
    }
    std::optional<QDate> readInYear(const QString& text, int year) const {
        return engine_.regional_.readDate(text + u' ' + QString::number(year));
    }

    // The ordinal-th weekday called name, or with the name "Day" the ordinal-th day, of the
    // working date's month; ordinal 5 is the last.
    QString ordinalDate(const QString& name, int ordinal) {
        if (name == u"Day") {
            if (ordinal <= 4) {
                date_.setDay(ordinal);
            } else {
                for (int day = 28; day <= 31 && date_.hasDay(day); ++day)
                    date_.setDay(day);
            }
            return written();
        }
        int count = 0;
        int found = 0;
        for (int day = 1; day <= 31 && date_.hasDay(day) && count < ordinal; ++day) {
            date_.setDay(day);
            if (engine_.regional_.longDayName(workingDay()) == name) {
                ++count;
                found = day;
            }
        }
        // No day of the month has that name: there is no date to give.
        if (found == 0) fail(NextDueStatus::UnknownWeekday);
        date_.setDay(found);
        return written();
    }

    QDate workingDay() const { return QDate(date_.Year(), date_.Month(), date_.Day()); }

    QString written() const {
        return engine_.regional_.format(workingDay(), engine_.displayDateFormat_);
    }

    const NextDueEngine& engine_;
    const forms::DatePickerValue start_;
    // The time is read only by the rule form that goes by it, once for the computation.
    const PresentReader& readPresent_;
    forms::DatePickerValue date_;
    const bool leapDayFallsBack_;
};

NextDueEngine::NextDueEngine(const regional::RegionalSettings& settings) : regional_(settings) {
    const auto monthNameOf = [this](const QString& text) {
        const auto date = regional_.readDate(text);
        return date ? regional_.format(*date, QStringLiteral("MMMM")) : QString();
    };
    const bool dayFirst =
        monthNameOf(QStringLiteral("1/1/2010")) != monthNameOf(QStringLiteral("1/12/2010"));
    displayDateFormat_ = dayFirst ? QStringLiteral("dd MMMM yyyy") : QStringLiteral("MMMM dd yyyy");
    // 3 January 2010 is a Sunday.
    for (int weekday = 1; weekday <= 7; ++weekday)
        weekdayNames_[size_t(weekday - 1)] =
            regional_.format(QDate(2010, 1, weekday + 2), QStringLiteral("dddd"));
}

NextDue NextDueEngine::LexicalAnalyser(const QString& rule, const QDateTime& start,
                                       bool& invalidDate) const {
    NextDue next = compute(rule, start, rt::Now, Caller::Add);
    if (next.status == NextDueStatus::InvalidYearlyDate) {
        forms::MsgBox(QStringLiteral("Please enter a valid date for the specified month!"),
                      forms::vbExclamation, QStringLiteral("Exception"));
        invalidDate = true;
    }
    return next;
}

NextDue NextDueEngine::NextDueDate(const QString& rule, const QDateTime& start,
                                   const QDateTime& present) const {
    return compute(
        rule, start, [&present] { return present; }, Caller::Roll);
}

NextDue NextDueEngine::compute(const QString& rule, const QDateTime& start,
                               const PresentReader& readPresent, Caller caller) const {
    const qsizetype comma = positionOf(rule, u",");
    const QString head = rule.left(comma);
    const QString tail = textFrom(rule, comma + 2);
    const bool roll = caller == Caller::Roll;
    try {
        const auto run = [&] {
            // Rules of files written before the Add took whole intervals only: their steps
            // would put them before today again at every roll.
            const double interval = numberAt(rule, 6);
            if (roll && interval != std::floor(interval)) fail(NextDueStatus::FractionalInterval);
            return Run(*this, start, readPresent, roll);
        };
        if (head.contains(u"Month")) return {run().monthly(head, tail)};
        if (head.contains(u"Year")) return {run().yearly(head, tail)};
        if (rule.contains(u"Day")) return {run().daily(rule)};
        if (rule.contains(u"Week")) return {run().weekly(rule)};
        return {QString(), NextDueStatus::NotARule};
    } catch (const Fault& fault) {
        return {QString(), fault.status};
    }
}

QString NoDateReason(NextDueStatus status) {
    switch (status) {
        case NextDueStatus::Computed:
            return {};
        case NextDueStatus::NotARule:
            return QStringLiteral("the text is not a rule of any known form");
        case NextDueStatus::InvalidYearlyDate:
            return QStringLiteral("its date does not exist in the year it falls in");
        case NextDueStatus::UnknownWeekday:
            return QStringLiteral("its weekday name is not one of this computer's weekday names");
        case NextDueStatus::NoSuchDayOfMonth:
            return QStringLiteral("its day of the month is not one from 1 to 31");
        case NextDueStatus::NeverReachesPresent:
            return QStringLiteral("its monthly steps never move forward to today");
        case NextDueStatus::MonthNameUnreadable:
            return QStringLiteral("its month name is not one of this computer's month names");
        case NextDueStatus::NumberOverflow:
            return QStringLiteral("a number in it is too large");
        case NextDueStatus::DateOutOfRange:
            return QStringLiteral("its next due date would fall outside the years 1601 to 9999");
        case NextDueStatus::MalformedRule:
            return QStringLiteral("its ordinal is not followed by a blank");
        case NextDueStatus::FractionalInterval:
            return QStringLiteral("its interval is not a whole number");
    }
    return {};
}

int16_t NextDueEngine::WeekdayNumber(const QString& name) const {
    const auto it = std::find(weekdayNames_.begin(), weekdayNames_.end(), name);
    return it == weekdayNames_.end() ? 0 : int16_t(it - weekdayNames_.begin() + 1);
}

}  // namespace maintenance
