#include "core/due_rules/next_due_engine.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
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

// The weekday, 1 (Sunday) to 7, of the name among the names, Sunday first; else 0.
int16_t weekdayNumber(const std::array<QString, 7>& names, QStringView name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? 0 : int16_t(it - names.begin() + 1);
}

// "First" to "Fourth" count 1 to 4; any other ordinal ("Last") is 5, the last such day.
int ordinalNumber(QStringView ordinal) {
    static constexpr std::array<QStringView, 4> ordinals{u"First", u"Second", u"Third", u"Fourth"};
    const auto it = std::find(ordinals.begin(), ordinals.end(), ordinal);
    return it == ordinals.end() ? 5 : int(it - ordinals.begin()) + 1;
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
        Caller caller)
        : engine_(engine),
          start_(pickerValue(start)),
          readPresent_(readPresent),
          date_(start_),
          roll_(caller == Caller::Roll) {}

    QString daily(QStringView rule) {
        addDays(wholeNumber(numberAt(rule, 6)));
        return written();
    }

    QString weekly(QStringView rule) {
        const QStringView name = textFrom(rule, positionOf(rule, u"On") + 3);
        const int16_t weeks = wholeNumber(numberAt(rule, 6));
        const int16_t weekday = weekdayNumber(engine_.weekdayNames_, name);
        if (weekday == 0) fail(NextDueStatus::UnknownWeekday);
        writeOr(NextDueStatus::DateOutOfRange, [&] { date_.setDayOfWeek(weekday); });
        if (date_ < start_) addDays(wholeNumber(7.0 * weeks));
        return written();
    }

    QString monthly(QStringView head, QStringView tail) {
        const qint64 step = monthStepDays(numberAt(head, 6));
        if (contains(tail, u"On Day")) {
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
        const QStringView ordinalAndName = withoutBlanks(textFrom(tail, 7));
        const qsizetype blank = positionOf(ordinalAndName, u" ");
        if (blank == 0) fail(NextDueStatus::MalformedRule);
        const int ordinal = ordinalNumber(withoutBlanks(ordinalAndName.left(blank)));
        const QStringView name = withoutBlanks(textFrom(ordinalAndName, blank));
        addDays(step);
        return ordinalDate(name, ordinal);
    }

    QString yearly(QStringView head, QStringView tail) {
        const double years = numberAt(head, 6);
        if (contains(tail, u"Of")) {
            const qsizetype blank = positionOf(tail, u" ");
            if (blank == 0) fail(NextDueStatus::MalformedRule);
            const int ordinal = ordinalNumber(withoutBlanks(tail.left(blank)));
            const QStringView rest = withoutBlanks(textFrom(tail, blank));
            const qsizetype nameEnd = positionOf(rest, u" ");
            const QStringView name = withoutBlanks(rest.left(nameEnd));
            const QStringView monthName = withoutBlanks(textFrom(rest, nameEnd + 3));
            stepYears(years);
            date_.setMonth(monthNamed(monthName));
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
                if (!roll_ || !leapDate || leapDate->month() != 2 || leapDate->day() != 29)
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

    // The month of a name followed by the working year, read as a date. A month name as the
    // window writes it reads as its month whatever the year: it is known without the reading.
    int monthNamed(QStringView name) const {
        const auto& names = engine_.monthNames_;
        const auto known = std::find(names.begin(), names.end(), name);
        if (!name.isEmpty() && known != names.end()) return int(known - names.begin()) + 1;
        const auto month = readInWorkingYear(name);
        if (!month) fail(NextDueStatus::MonthNameUnreadable);
        return month->month();
    }

    // The text, a blank and the working year, read as a date by the regional settings.
    std::optional<QDate> readInWorkingYear(QStringView text) const {
        return readInYear(text, date_.Year());
    }
    std::optional<QDate> readInYear(QStringView text, int year) const {
        // Joined on the stack: a rule's text seldom outgrows the room kept for it.
        QVarLengthArray<QChar, 64> dated(text.begin(), text.end());
        dated.append(u' ');
        char digits[12];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), year).ptr;
        for (const char* digit = digits; digit != end; ++digit)
            dated.append(QLatin1Char(*digit));
        return engine_.regional_.readDate(QStringView(dated.data(), dated.size()));
    }

    // The ordinal-th weekday called name, or with the name "Day" the ordinal-th day, of the
    // working date's month; ordinal 5 is the last.
    QString ordinalDate(QStringView name, int ordinal) {
        if (name == u"Day") {
            if (ordinal <= 4)
                date_.setDay(ordinal);
            else
                setDayOrLast(31);
            return written();
        }
        // The month's first seven days hold each weekday once; the other days repeat them.
        const QDate first(date_.Year(), date_.Month(), 1);
        std::array<bool, 7> named{};
        for (int day = 1; day <= 7; ++day)
            named[size_t(day - 1)] = engine_.regional_.longDayName(first.addDays(day - 1)) == name;
        const int days = first.daysInMonth();
        int count = 0;
        int found = 0;
        for (int day = 1; day <= days && count < ordinal; ++day) {
            if (named[size_t((day - 1) % 7)]) {
                ++count;
                found = day;
            }
        }
        // No day of the month has that name: there is no date to give.
        if (found == 0) fail(NextDueStatus::UnknownWeekday);
        date_.setDay(found);
        return written();
    }

    // A stored rule rolled to a day before the present's would stay overdue, to be rolled
    // again at every log-in: it gets no date and keeps the one it has.
    QString written() const {
        if (roll_ && QDate(date_.Year(), date_.Month(), date_.Day()) < readPresent_().date())
            fail(NextDueStatus::NeverReachesPresent);
        return engine_.displayDate_.write(date_.Year(), date_.Month(), date_.Day());
    }

    const NextDueEngine& engine_;
    const forms::DatePickerValue start_;
    // The time is read only where it decides: by the rule form that goes by it, once for the
    // computation, and by a roll's result.
    const PresentReader& readPresent_;
    forms::DatePickerValue date_;
    const bool roll_;  // of a stored rule, rather than the Add of a new one
};

NextDueEngine::NextDueEngine(const regional::RegionalSettings& settings)
    : regional_(settings), displayDate_(regional_) {
    // 3 January 2010 is a Sunday.
    for (int weekday = 1; weekday <= 7; ++weekday)
        weekdayNames_[size_t(weekday - 1)] =
            regional_.format(QDate(2010, 1, weekday + 2), QStringLiteral("dddd"));
    for (int month = 1; month <= 12; ++month) {
        const QString name = regional_.format(QDate(2010, month, 1), QStringLiteral("MMMM"));
        if (regional_.readDate(name + QStringLiteral(" 2010")) == QDate(2010, month, 1))
            monthNames_[size_t(month - 1)] = name;
    }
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
    const QStringView text(rule);
    const qsizetype comma = positionOf(text, u",");
    const QStringView head = text.left(comma);
    const QStringView tail = textFrom(text, comma + 2);
    try {
        const auto run = [&] { return Run(*this, start, readPresent, caller); };
        if (contains(head, u"Month")) return {run().monthly(head, tail)};
        if (contains(head, u"Year")) return {run().yearly(head, tail)};
        if (contains(text, u"Day")) return {run().daily(text)};
        if (contains(text, u"Week")) return {run().weekly(text)};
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
            return QStringLiteral("its steps give no date from today on");
        case NextDueStatus::MonthNameUnreadable:
            return QStringLiteral("its month name is not one of this computer's month names");
        case NextDueStatus::NumberOverflow:
            return QStringLiteral("a number in it is too large");
        case NextDueStatus::DateOutOfRange:
            return QStringLiteral("its next due date would fall outside the years 1601 to 9999");
        case NextDueStatus::MalformedRule:
            return QStringLiteral("its ordinal is not followed by a blank");
    }
    return {};
}

int16_t NextDueEngine::WeekdayNumber(const QString& name) const {
    return weekdayNumber(weekdayNames_, name);
}

}  // namespace maintenance
