#pragma once
// The rule inputs of the frequency-type window without the window: the rule texts its tabs
// build, the checks before an Add or a save, and the rows of tblFreqDetail a save writes.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/due_rules/next_due_engine.h"
#include "maintenance/facility/frequency_details.h"

namespace maintenance {

// The captions of the five tabs, which are also the stored frequency types.
namespace frequency_type {
inline const QString Daily = QStringLiteral("Daily");
inline const QString Weekly = QStringLiteral("Weekly");
inline const QString Monthly = QStringLiteral("Monthly");
inline const QString Yearly = QStringLiteral("Yearly");
inline const QString AsRequired = QStringLiteral("As Required");
}  // namespace frequency_type

// One row of the monthly or yearly rule list. Added rows hold their dates as texts in the
// display date format; rows loaded from the database also keep the stored values, which are
// written back unchanged.
struct RuleListRow {
    QString rule;
    QString startText;
    QString nextDueText;
    QDateTime start;    // invalid for added rows
    QDateTime nextDue;  // invalid for added rows
};

// What the tabs hold when Save or Update is pressed.
struct RuleInputs {
    QString type;  // the caption of the active tab
    QString daysText;
    QString weeksText;
    QStringList selectedWeekdays;  // in list order
    QList<RuleListRow> monthRows;
    QList<RuleListRow> yearRows;
    QString remark;
};

// "Every  n Day(s)" and "Every  n Week(s) On W": n is the typed number rounded to a whole
// number (halves to even) and written after a blank. Raises error 6 beyond 16 bits.
QString dailyRule(const QString& daysText);
QString weeklyRule(const QString& weeksText, const QString& weekday);

// The message that refuses a save or an update of these inputs; empty when they may be saved.
// A daily or weekly interval is a whole number of at least 1.
QString ruleInputsProblem(const RuleInputs& inputs);

// The rows a save writes for the inputs' type, in list order; none for an unknown type.
// Daily and weekly rules start now; a rule whose next due date cannot be computed raises
// error 5 and nothing is written.
QList<RuleRow> ruleRows(const RuleInputs& inputs, const QDateTime& now,
                        const NextDueEngine& engine);

// The outcome of an Add button. A refused Add names the message to show (empty when the
// engine has shown its own) and the box that takes the focus.
struct AddOutcome {
    enum class Focus { None, Interval, Day };
    bool added = false;
    QString message;
    Focus focus = Focus::None;
};

struct MonthlyRuleInputs {
    QString monthsText;
    bool onDay = true;  // "On Day d"; otherwise "On The" ordinal and weekday (or "Day")
    QString dayText;
    QString ordinal;
    QString weekday;
};

struct YearlyRuleInputs {
    QString yearsText;
    bool onDate = true;  // month and day; otherwise ordinal, weekday (or "Day") of the month
    QString monthName;
    QString dayText;
    QString ordinal;
    QString weekday;
};

// Builds the rule, computes its next due date from the start date and appends the row,
// unless a row already has that next due date. The interval is a whole number of at least 1.
AddOutcome addMonthlyRule(QList<RuleListRow>& rows, const MonthlyRuleInputs& inputs, QDate start,
                          const NextDueEngine& engine);
AddOutcome addYearlyRule(QList<RuleListRow>& rows, const YearlyRuleInputs& inputs, QDate today,
                         const NextDueEngine& engine);

}  // namespace maintenance
