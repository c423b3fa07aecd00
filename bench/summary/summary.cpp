// brantisol-bench-summary: the ratios of a benchmark run, from the JSON results the
// benchmark programs wrote and a table of pairs.
//
//   brantisol-bench-summary RATIOS RESULT.json...
//
// RATIOS has one pair a line: "label; measured; reference", each a benchmark's name as it
// reports it without the /iterations:N, /manual_time and /real_time parts, or such a name and
// ":counter" for one of its counters in place of its time; "#" starts a comment. A label ending in
// a goal in brackets ("[1.2]") says the ratio may be at most that. Each ratio is the measured wall
// time over the reference's, both of this run: of their medians when repeated, with the spread of
// the ratios of each repetition's pair beside it. A ratio above its goal is marked MISSED, and the
// missed goals are counted at the end. A pair with a side missing from the results is shown as
// missing.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// A benchmark's wall times in milliseconds: its figure (the median when repeated) and each
// repetition's own.
struct Times {
    double figure = 0;
    QMap<int, double> repetitions;
    bool counter = false;  // a counter's values, not times
};
using Results = QMap<QString, Times>;

QString plainName(QString name) {
    static const QRegularExpression options(
        QStringLiteral("/(iterations:\\d+|manual_time|real_time|min_time:[^/]+|repeats:\\d+)"));
    return name.remove(options);
}

double toMilliseconds(double value, const QString& unit) {
    if (unit == QLatin1String("ns")) return value / 1e6;
    if (unit == QLatin1String("us")) return value / 1e3;
    if (unit == QLatin1String("s")) return value * 1e3;
    return value;
}

// Every field of a run that is not one of Google Benchmark's own is a counter.
bool isCounter(const QString& key, const QJsonValue& value) {
    static const QStringList own{
        QStringLiteral("family_index"), QStringLiteral("per_family_instance_index"),
        QStringLiteral("repetitions"),  QStringLiteral("repetition_index"),
        QStringLiteral("threads"),      QStringLiteral("iterations"),
        QStringLiteral("real_time"),    QStringLiteral("cpu_time")};
    return value.isDouble() && !own.contains(key);
}

void record(Times& times, const QJsonObject& run, double value) {
    if (run[QLatin1String("run_type")].toString() == QLatin1String("aggregate")) {
        if (run[QLatin1String("aggregate_name")].toString() == QLatin1String("median"))
            times.figure = value;
        return;
    }
    times.repetitions[run[QLatin1String("repetition_index")].toInt()] = value;
    if (run[QLatin1String("repetitions")].toInt() <= 1) times.figure = value;
}

bool readResults(const QString& path, Results& results) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonArray runs =
        QJsonDocument::fromJson(file.readAll())[QLatin1String("benchmarks")].toArray();
    for (const QJsonValue& value : runs) {
        const QJsonObject run = value.toObject();
        if (run[QLatin1String("error_occurred")].toBool()) continue;
        const double ms = toMilliseconds(run[QLatin1String("real_time")].toDouble(),
                                         run[QLatin1String("time_unit")].toString());
        const QString name = plainName(
            run[QLatin1String("run_name")].toString(run[QLatin1String("name")].toString()));
        record(results[name], run, ms);
        for (auto it = run.constBegin(); it != run.constEnd(); ++it) {
            if (!isCounter(it.key(), it.value())) continue;
            Times& counter = results[name + QLatin1Char(':') + it.key()];
            counter.counter = true;
            record(counter, run, it.value().toDouble());
        }
    }
    return true;
}

QString milliseconds(double ms) {
    return ms < 1 ? QString::number(ms * 1000, 'f', 1) + QStringLiteral(" us")
                  : QString::number(ms, 'f', ms < 10 ? 2 : 1) + QStringLiteral(" ms");
}

QString figure(const Times& times) {
    return times.counter ? QString::number(times.figure, 'f', 1) : milliseconds(times.figure);
}

QString ratio(double r) {
    return QString::number(r, 'f', 2);
}

// The lowest and highest ratio of the repetitions both sides ran.
QString spread(const Times& measured, const Times& reference) {
    std::optional<double> low, high;
    for (auto it = measured.repetitions.cbegin(); it != measured.repetitions.cend(); ++it) {
        const double b = reference.repetitions.value(it.key());
        if (b <= 0) continue;
        const double r = it.value() / b;
        low = std::min(low.value_or(r), r);
        high = std::max(high.value_or(r), r);
    }
    if (!low || measured.repetitions.size() < 2) return QStringLiteral("single");
    return ratio(*low) + QStringLiteral("-") + ratio(*high);
}

std::optional<double> goalOf(const QString& label) {
    static const QRegularExpression goal(QStringLiteral("\\[([0-9.]+)\\]\\s*$"));
    const QRegularExpressionMatch match = goal.match(label);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: brantisol-bench-summary RATIOS RESULT.json...\n");
        return 2;
    }
    Results results;
    for (int i = 2; i < argc; ++i)
        if (!readResults(QString::fromLocal8Bit(argv[i]), results))
            std::fprintf(stderr, "brantisol-bench-summary: cannot read %s\n", argv[i]);
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "brantisol-bench-summary: cannot read %s\n", argv[1]);
        return 2;
    }
    std::printf(
        "== Ratios of this run (measured / reference wall time; spread over repetitions)\n");
    QStringList missed;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.size() != 3) continue;
        const QString label = parts[0].trimmed();
        const QString measured = parts[1].trimmed(), reference = parts[2].trimmed();
        const std::optional<double> goal = goalOf(label);
        QString shown;
        const bool both = results.contains(measured) && results.contains(reference) &&
                          results[reference].figure > 0;
        if (!both) {
            shown = QStringLiteral("missing (%1)")
                        .arg(results.contains(measured) ? reference : measured);
            if (goal) {
                shown += QStringLiteral("  MISSED");
                missed << label;
            }
        } else {
            const Times& a = results[measured];
            const Times& b = results[reference];
            const double r = a.figure / b.figure;
            shown = QStringLiteral("%1  (%2; %3 / %4)")
                        .arg(ratio(r), spread(a, b), figure(a), figure(b));
            if (goal && r > *goal) {
                shown += QStringLiteral("  MISSED");
                missed << label;
            }
        }
        std::printf("  %-66s %s\n", qPrintable(label), qPrintable(shown));
    }
    if (missed.isEmpty())
        std::printf("\nEvery goal met.\n");
    else
        std::printf("\nMISSED: %lld goal(s) not met: %s\n", missed.size(),
                    qPrintable(missed.join(QStringLiteral("; "))));
    return 0;
}
