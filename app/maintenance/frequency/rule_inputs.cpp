/*
 * Turns the contents of the tabs into rule texts, refusal messages and rows to store.
 * ruleInputsProblem is to be asked before ruleRows, which does not repeat its checks. The two Add
 * functions check their inputs, build a text and hand it to appendRule, the one place where a list
 * grows. Next due dates come from the engine passed in, and nothing is kept between calls.
 */
#include "maintenance/frequency/rule_inputs.h"

#include <algorithm>
#include <cmath>

#include "regional/regional_settings.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace maintenance {
namespace {

const QString kValidValue = QStringLiteral("Please enter a valid value.");

// An interval counts whole days, weeks, months or years, at least one: a fraction would be
// rounded to another interval than the one typed, "0.4" to none at all.
bool isWholeInterval(const QString& countText) {
    // Text that holds no number, such as "." or "", reads as 0 and fails the lower bound; "3.0"
    // passes as 3.
    const double count = rt::Val(countText);
    return count >= 1 && count == std::floor(count);
}

QString everyWhole(const QString& countText) {
    // Str puts a blank where a minus sign would stand, which with the blank of the literal makes
    // two: "2" gives "Every  2".
    return QStringLiteral("Every ") + rt::Str(rt::CInt(rt::Val(countText)));
}

// The next due date of a rule a save writes; a rule the engine cannot date is no rule to
// store, since a row without its date would never fall due.
QString nextDueOrRaise(const NextDueEngine& engine, const QString& rule, const QDateTime& start) {
    // The call needs the flag, but it is not read here: computed() alone decides, whatever the
    // reason for a missing date.
    bool invalidDate = false;
    const NextDue next = engine.LexicalAnalyser(rule, start, invalidDate);
    if (!next.computed())
        rt::raise(
            rt::err::InvalidProcedureCall,
            QStringLiteral("The next due date of the rule \"%1\" cannot be computed.").arg(rule));
    return next.text;
}

QList<RuleRow> listRows(const QList<RuleListRow>& rows) {
    QList<RuleRow> out;
    out.reserve(rows.size());
    for (const RuleListRow& row : rows) {
        // Each date is chosen for itself: the stored value where there is one, otherwise the
        // display text.
        out.append({row.rule, row.start.isValid() ? QVariant(row.start) : QVariant(row.startText),
                    row.nextDue.isValid() ? QVariant(row.nextDue) : QVariant(row.nextDueText)});
    }
    return out;
}

bool hasNextDue(const QList<RuleListRow>& rows, const QString& nextDue) {
    // Compares display texts, the form that added and loaded rows have in common.
    return std::any_of(rows.begin(), rows.end(),
                       [&](const RuleListRow& row) { return row.nextDueText == nextDue; });
}

bool outsideDaysOfMonth(const QString& dayText) {
    // 31 is the limit for the longest month. A day that only some months lack, such as 30
    // February, passes here and is left to the engine.
    const double day = rt::Val(dayText);
    return day <= 0 || day > 31;
}

// Appends the rule's row unless the engine refuses it or its date is already listed.
AddOutcome appendRule(QList<RuleListRow>& rows, const QString& rule, QDate start,
                      const NextDueEngine& engine) {
    bool invalidDate = false;
    // The start goes in as midnight of its date, so no time of day takes part.
    const NextDue next = engine.LexicalAnalyser(rule, QDateTime(start, QTime(0, 0)), invalidDate);
    if (invalidDate) return {false, {}, AddOutcome::Focus::None};  // the engine told the user
    if (!next.computed())
        return {false, QStringLiteral("The next due date of this rule cannot be computed."),
                AddOutcome::Focus::None};
    // Different rules can meet on one date: from 9 March 2011 both "On The First Monday" and "On
    // Day 4" fall due on 4 April, and the second is refused.
    if (hasNextDue(rows, next.text))
        return {false, QStringLiteral("This Frequency date has already been added!"),
                AddOutcome::Focus::None};
    const QString startText =
        regional::regionalSettings().format(start, engine.DisplayDateFormat());
    // The two empty dates make listRows write this row's texts.
    rows.append({rule, startText, next.text, {}, {}});
    return {true, {}, AddOutcome::Focus::None};
}

}  // namespace

QString dailyRule(const QString& daysText) {
    return everyWhole(daysText) + QStringLiteral(" Day(s)");
}

QString weeklyRule(const QString& weeksText, const QString& weekday) {
    return everyWhole(weeksText) + QStringLiteral(" Week(s) On ") + weekday;
}

QString ruleInputsProblem(const RuleInputs& inputs) {
    namespace type = frequency_type;
    if (inputs.type == type::Daily)
        return isWholeInterval(inputs.daysText) ? QString() : kValidValue;
    if (inputs.type == type::Weekly) {
        // The interval is checked first, so when both are wrong the user hears of the interval.
        if (!isWholeInterval(inputs.weeksText)) return kValidValue;
        if (inputs.selectedWeekdays.isEmpty())
            return QStringLiteral("Please select at least one weekday.");
        return {};
    }
    const QString noRule = QStringLiteral("Please add at least one frequency type.");
    if (inputs.type == type::Monthly) return inputs.monthRows.isEmpty() ? noRule : QString();
    if (inputs.type == type::Yearly) return inputs.yearRows.isEmpty() ? noRule : QString();
    // Trim serves the check only; the remark is stored with its blanks.
    if (inputs.type == type::AsRequired && rt::Trim(inputs.remark).isEmpty())
        return QStringLiteral("Please enter a remark or a comment.");
    // An unknown type is not refused here, though ruleRows then gives no rows for it.
    return {};
}

QList<RuleRow> ruleRows(const RuleInputs& inputs, const QDateTime& now,
                        const NextDueEngine& engine) {
    namespace type = frequency_type;
    if (inputs.type == type::Daily) {
        const QString rule = dailyRule(inputs.daysText);
        return {{rule, now, nextDueOrRaise(engine, rule, now)}};
    }
    if (inputs.type == type::Weekly) {
        QList<RuleRow> rows;
        // One row for each weekday, all with the same start. If one raises, the rows gathered so
        // far are dropped with it.
        for (const QString& weekday : inputs.selectedWeekdays) {
            const QString rule = weeklyRule(inputs.weeksText, weekday);
            rows.append({rule, now, nextDueOrRaise(engine, rule, now)});
        }
        return rows;
    }
    if (inputs.type == type::Monthly) return listRows(inputs.monthRows);
    if (inputs.type == type::Yearly) return listRows(inputs.yearRows);
    // A remark is not a rule to date, so the engine is not asked and the next due date stays null.
    if (inputs.type == type::AsRequired) return {{inputs.remark, now, QVariant()}};
    return {};
}

AddOutcome addMonthlyRule(QList<RuleListRow>& rows, const MonthlyRuleInputs& inputs, QDate start,
                          const NextDueEngine& engine) {
    using Focus = AddOutcome::Focus;
    if (!isWholeInterval(inputs.monthsText))
        return {false, QStringLiteral("Please enter a valid value for the month(s)."),
                Focus::Interval};
    // The interval goes in as typed, not through everyWhole: "3.0" gives "Every 3.0 Month(s),".
    QString rule = QStringLiteral("Every ") + inputs.monthsText + QStringLiteral(" Month(s),");
    if (inputs.onDay) {
        if (outsideDaysOfMonth(inputs.dayText)) return {false, kValidValue, Focus::Day};
        rule += QStringLiteral(" On Day ") + inputs.dayText;
    } else {
        rule += QStringLiteral(" On The ") + inputs.ordinal + QLatin1Char(' ') + inputs.weekday;
    }
    return appendRule(rows, rule, start, engine);
}

AddOutcome addYearlyRule(QList<RuleListRow>& rows, const YearlyRuleInputs& inputs, QDate today,
                         const NextDueEngine& engine) {
    using Focus = AddOutcome::Focus;
    if (!isWholeInterval(inputs.yearsText))
        return {false, QStringLiteral("Please enter a valid value for the year(s).."),
                Focus::Interval};
    // This text ends in a blank and the date form adds its own, hence two in "Every 1 Year(s),
    // June 15" and one in "Every 2 Year(s), Last Day Of February".
    QString rule = QStringLiteral("Every ") + inputs.yearsText + QStringLiteral(" Year(s), ");
    if (inputs.onDate) {
        if (outsideDaysOfMonth(inputs.dayText))
            return {false, QStringLiteral("Please enter a valid day."), Focus::None};
        rule += QLatin1Char(' ') + inputs.monthName + QLatin1Char(' ') + inputs.dayText;
    } else {
        rule += inputs.ordinal + QLatin1Char(' ') + inputs.weekday + QStringLiteral(" Of ") +
                inputs.monthName;
    }
    return appendRule(rows, rule, today, engine);
}

}  // namespace maintenance
