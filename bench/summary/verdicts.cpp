/*
 * Turns a line of the table and the figures read from a run into the text of its verdict, and the
 * verdicts' outcome into the closing line. A judgement first looks for a failure on either side,
 * then for a figure that is missing, and only then compares with the goal. That order matters: the
 * code that computes the figure or ratio dereferences both sides without checking them again.
 * Every outcome passes through one helper that adds the mark, so a line without a goal cannot be
 * missed.
 */
#include "verdicts.h"

#include <algorithm>
#include <optional>

namespace benchsummary {
namespace {

// Below 1 ms the value is shown in microseconds: 0.1 gives "100.0 us", 2 gives "2.00 ms" and 1190
// gives "1190.0 ms".
QString milliseconds(double ms) {
    return ms < 1 ? QString::number(ms * 1000, 'f', 1) + QStringLiteral(" us")
                  : QString::number(ms, 'f', ms < 10 ? 2 : 1) + QStringLiteral(" ms");
}

// The figure must be present. A counter is shown without a unit, as it need not be a time.
QString figure(const Times& times) {
    return times.counter ? QString::number(*times.figure, 'f', 1) : milliseconds(*times.figure);
}

QString ratio(double r) {
    return QString::number(r, 'f', 2);
}

// The lowest and highest of the repetitions' values: each one's own, or the ratio of each
// repetition both sides ran.
template <typename Shown>
QString spread(const Times& measured, const Times* reference, Shown shown) {
    std::optional<double> low, high;
    int values = 0;
    for (auto it = measured.repetitions.cbegin(); it != measured.repetitions.cend(); ++it) {
        double value = it.value();
        if (reference) {
            const double b = reference->repetitions.value(it.key());
            // QMap-style value() gives 0 for a repetition the reference did not run, so this skips
            // missing partners as well as a division by zero.
            if (b <= 0) continue;
            value /= b;
        }
        // The first value is compared with itself and so becomes both the lowest and the highest.
        low = std::min(low.value_or(value), value);
        high = std::max(high.value_or(value), value);
        ++values;
    }
    if (values < 2) return QStringLiteral("single");
    return shown(*low) + QStringLiteral("-") + shown(*high);
}

Verdict marked(QString shown, const Line& line, bool met) {
    // Without a goal met is ignored.
    if (!line.goal) return {shown, false};
    return {shown + (met ? QStringLiteral("  met") : QStringLiteral("  MISSED")), !met};
}

// The failed benchmark, the repetition it failed in and its message.
QString failed(const Failure& failure) {
    const QString repetition = failure.repetitions > 1 ? QStringLiteral(", repetition %1 of %2")
                                                             .arg(failure.repetition)
                                                             .arg(failure.repetitions)
                                                       : QString();
    return QStringLiteral("failed (%1%2): %3").arg(failure.benchmark, repetition, failure.message);
}

// Why a side has no figure: not measured, or its results cut off before the median of its
// repetitions (those read are not all it ran, and may be the fast ones); empty when it has one.
QString missingOf(const Results& results, const QString& side) {
    const auto times = results.byName.constFind(side);
    if (times == results.byName.cend()) return QStringLiteral("missing (%1)").arg(side);
    if (times->figure) return {};
    return QStringLiteral("missing (%1: its results cut off after %2 of its %3 repetitions)")
        .arg(side)
        .arg(times->repetitions.size())
        .arg(times->repeated);
}

}  // namespace

Verdict judge(const Line& line, const Results& results) {
    for (const QString& side : {line.measured, line.reference}) {
        if (side.isEmpty()) continue;
        // A failure on either side comes before a missing figure on the other, so its message is
        // not hidden.
        if (const Failure* failure = failureOf(results, side))
            return marked(failed(*failure), line, false);
    }
    for (const QString& side : {line.measured, line.reference}) {
        if (side.isEmpty()) continue;
        if (const QString missing = missingOf(results, side); !missing.isEmpty())
            return marked(missing, line, false);
    }
    const Times& a = *results.byName.constFind(line.measured);
    // The goal is dereferenced unchecked: a figure alone must come with one, which the table's
    // parser demands.
    if (line.reference.isEmpty())
        return marked(QStringLiteral("%1  (%2)")
                          .arg(milliseconds(*a.figure), spread(a, nullptr, milliseconds)),
                      line, *a.figure <= line.goal->most);
    const Times& b = *results.byName.constFind(line.reference);
    // Nothing can be divided by this reference, so it is reported as if it had not been measured.
    if (*b.figure <= 0)
        return marked(QStringLiteral("missing (%1)").arg(line.reference), line, false);
    const double r = *a.figure / *b.figure;
    return marked(QStringLiteral("%1  (%2; %3 / %4)")
                      .arg(ratio(r), spread(a, &b, ratio), figure(a), figure(b)),
                  line, !line.goal || r <= line.goal->most);
}

QString closingLine(int goals, const QStringList& missed, bool readWhole) {
    // Missed goals are named even when the reading was incomplete; readWhole counts only when none
    // was missed.
    if (!missed.isEmpty())
        return QStringLiteral("MISSED: %1 of %2 goal(s) not met: %3")
            .arg(missed.size())
            .arg(goals)
            .arg(missed.join(QStringLiteral("; ")));
    if (!readWhole)
        return QStringLiteral(
                   "Not judged whole: the %1 goal(s) judged were met, but the table or a results "
                   "file could not be read whole (above)")
            .arg(goals);
    return QStringLiteral("Every goal met (%1).").arg(goals);
}

}  // namespace benchsummary
