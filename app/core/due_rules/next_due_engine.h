#pragma once
// The next-due engine: turns a frequency rule text and a start moment into the text of the
// rule's next due date, written in the display date format chosen from the regional
// settings. The frequency-type window owns one and offers it as its LexicalAnalyser; the
// start-up due check rolls every overdue rule forward with it.

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/due_rules/display_date.h"
#include "regional/regional_settings.h"

namespace maintenance {

// What became of a rule. Only Computed carries a date; every other outcome has an empty text.
enum class NextDueStatus {
    Computed,
    NotARule,             // none of the rule forms, such as a remark
    InvalidYearlyDate,    // a yearly date that does not exist; the user was told
    UnknownWeekday,       // a weekday name that is no regional weekday name
    NoSuchDayOfMonth,     // "On Day" d with d outside 1 to 31
    NeverReachesPresent,  // steps that give no date from today on
    MonthNameUnreadable,  // a yearly month name that does not read as a month
    NumberOverflow,       // an interval, a day or 7 x weeks beyond 16 bits
    DateOutOfRange,       // a date before 1601 or after 9999
    MalformedRule,        // an ordinal part without the blank that ends the ordinal
};

struct NextDue {
    QString text;
    NextDueStatus status = NextDueStatus::Computed;

    bool computed() const { return status == NextDueStatus::Computed; }
};

// Why a rule gave no date, in words for the user ("" for Computed).
QString NoDateReason(NextDueStatus status);

class NextDueEngine {
  public:
    // Takes the regional names and date order as they are now: a window that resets makes
    // a new engine.
    explicit NextDueEngine(
        const regional::RegionalSettings& regional = regional::regionalSettings());

    // "dd MMMM yyyy" where the regional settings read a date text day first, else
    // "MMMM dd yyyy".
    const QString& DisplayDateFormat() const { return displayDate_.format(); }

    // The next due date of a rule being added or saved, from the start, the time read once
    // for it. A yearly date that does not exist in the year it falls in (29 February in a
    // common year too) shows the "Exception" box and sets invalidDate, which is never cleared.
    // A monthly "On Day" date is later than the start and not earlier than the present; a
    // month reached without the day is stepped over by a further month step, and where that
    // month lacks it too, the month's last day is taken.
    NextDue LexicalAnalyser(const QString& rule, const QDateTime& start, bool& invalidDate) const;
    // The roll of a stored rule, telling nobody, with the present given: a caller that goes
    // through many rules reads the time once for all of them and reports them once. Dates
    // are those of LexicalAnalyser, but 29 February falls on the 28th in a common year, so
    // that the rule still rolls, and a date before the present's day is none.
    NextDue NextDueDate(const QString& rule, const QDateTime& start,
                        const QDateTime& present) const;

    // 1 (Sunday) to 7 (Saturday) for a long regional weekday name, matched exactly; else 0.
    int16_t WeekdayNumber(const QString& name) const;

  private:
    class Run;  // one call's working date and the steps of the rule forms
    enum class Caller { Add, Roll };
    // Gives the present: reading the time costs more than most rules' whole computation.
    using PresentReader = std::function<QDateTime()>;

    NextDue compute(const QString& rule, const QDateTime& start, const PresentReader& readPresent,
                    Caller caller) const;

    regional::RegionalSettings regional_;
    DisplayDate displayDate_;
    std::array<QString, 7> weekdayNames_;  // Sunday first
    // The regional month names, January first, that read as their month followed by a year
    // (empty for one that does not), as the window writes them into yearly rules.
    std::array<QString, 12> monthNames_;
};

}  // namespace maintenance
