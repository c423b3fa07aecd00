/*
 * Turns the table's text into lines ready to be judged, and into errors for the rows that are not.
 * Each row is split at semicolons, the goal in its label is read, and the goal is then checked
 * against the row's form: a pair takes a ratio, a lone figure a time. A bad row adds one error and
 * is left out, so the rows after it are still read.
 */
#include "ratio_table.h"

#include <QRegularExpression>

namespace benchsummary {
namespace {

// A value in "ms", or in a unit not listed here, comes back unchanged; 1500 with "us" gives 1.5.
double inMilliseconds(double value, const QString& unit) {
    if (unit == QLatin1String("us")) return value / 1e3;
    if (unit == QLatin1String("s")) return value * 1e3;
    return value;
}

// The goal a label ends in; an error when it ends in brackets that are no goal.
std::optional<Goal> goalOf(const QString& label, QString& error) {
    // Anchored at the label's end, so brackets earlier in a label stay plain text.
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]*)\\]$"));
    static const QRegularExpression goal(
        QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]+)?)\\s*(us|ms|s)?\\s*$"));
    const QRegularExpressionMatch inBrackets = bracket.match(label);
    if (!inBrackets.hasMatch()) return std::nullopt;
    const QRegularExpressionMatch m = goal.match(inBrackets.captured(1));
    if (!m.hasMatch()) {
        error = QStringLiteral("no goal in \"[%1]\"").arg(inBrackets.captured(1));
        return std::nullopt;
    }
    const QString unit = m.captured(2);
    if (unit.isEmpty()) return Goal{m.captured(1).toDouble(), false};
    return Goal{inMilliseconds(m.captured(1).toDouble(), unit), true};
}

QString checked(const Line& line, bool alone) {
    if (line.measured.isEmpty() || (!alone && line.reference.isEmpty()))
        return QStringLiteral("a side without a benchmark's name");
    // This test must come before the next one, which reads the goal without asking whether there
    // is one.
    if (alone && !line.goal) return QStringLiteral("a figure alone needs a goal in a time unit");
    if (alone && !line.goal->time) return QStringLiteral("a figure alone has no ratio goal");
    if (!alone && line.goal && line.goal->time)
        return QStringLiteral("a pair's goal is a ratio, without a unit");
    // A counter is named after a colon; an argument's value after one ("rows:1000") is a number.
    static const QRegularExpression counter(QStringLiteral(":[A-Za-z_]\\w*$"));
    // "load:total_ms" passes and "load:hits" is refused, while "load/rows:1000" counts as a plain
    // name.
    if (alone && counter.match(line.measured).hasMatch() &&
        !line.measured.endsWith(QLatin1String("_ms")))
        return QStringLiteral("a time goal on a counter not in milliseconds");
    return {};
}

}  // namespace

Table parseTable(const QString& text) {
    Table table;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString row = rows[i].trimmed();
        if (row.isEmpty() || row.startsWith(QLatin1Char('#'))) continue;
        // Skipped blank and comment rows count too, so the number matches the line in the file.
        const int number = int(i) + 1;
        const QStringList parts = row.split(QLatin1Char(';'));
        if (parts.size() < 2 || parts.size() > 3) {
            table.errors
                << QStringLiteral("line %1: not \"label; measured[; reference]\"").arg(number);
            continue;
        }
        Line line;
        line.number = number;
        line.label = parts[0].trimmed();
        line.measured = parts[1].trimmed();
        if (parts.size() == 3) line.reference = parts[2].trimmed();
        QString error;
        line.goal = goalOf(line.label, error);
        // The count of parts tells a lone figure, not an empty reference: "a; b;" has three parts
        // and is refused as a pair lacking a side.
        if (error.isEmpty()) error = checked(line, parts.size() == 2);
        if (!error.isEmpty()) {
            table.errors << QStringLiteral("line %1: %2").arg(number).arg(error);
            continue;
        }
        table.lines.push_back(line);
    }
    return table;
}

}  // namespace benchsummary
