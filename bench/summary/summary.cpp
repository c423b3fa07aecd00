// brantisol-bench-summary: the ratios of a benchmark run, from the JSON results the
// benchmark programs wrote and a table of pairs.
//
//   brantisol-bench-summary RATIOS RESULT.json...
//
// RATIOS has one pair a line: "label; measured; reference", each a benchmark's name as it
// reports it without the /iterations:N, /manual_time and /real_time parts; "#" starts a
// comment. Each ratio is the measured wall time over the reference's, both of this run. A
// pair with a side missing from the results is shown as missing.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

namespace {

// Wall time in milliseconds by the benchmark's plain name.
using Times = QMap<QString, double>;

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

bool readResults(const QString& path, Times& times) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonArray runs =
        QJsonDocument::fromJson(file.readAll())[QLatin1String("benchmarks")].toArray();
    for (const QJsonValue& value : runs) {
        const QJsonObject run = value.toObject();
        // Repeated benchmarks count by their median.
        QString name = run[QLatin1String("name")].toString();
        if (run[QLatin1String("run_type")].toString() == QLatin1String("aggregate")) {
            if (run[QLatin1String("aggregate_name")].toString() != QLatin1String("median"))
                continue;
            name = run[QLatin1String("run_name")].toString();
        }
        if (run[QLatin1String("error_occurred")].toBool()) continue;
        times[plainName(name)] = toMilliseconds(run[QLatin1String("real_time")].toDouble(),
                                                run[QLatin1String("time_unit")].toString());
    }
    return true;
}

QString milliseconds(double ms) {
    return ms < 1 ? QString::number(ms * 1000, 'f', 1) + QStringLiteral(" us")
                  : QString::number(ms, 'f', ms < 10 ? 2 : 1) + QStringLiteral(" ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: brantisol-bench-summary RATIOS RESULT.json...\n");
        return 2;
    }
    Times times;
    for (int i = 2; i < argc; ++i)
        if (!readResults(QString::fromLocal8Bit(argv[i]), times))
            std::fprintf(stderr, "brantisol-bench-summary: cannot read %s\n", argv[i]);
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "brantisol-bench-summary: cannot read %s\n", argv[1]);
        return 2;
    }
    std::printf("== Ratios of this run (measured / reference wall time)\n");
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.size() != 3) continue;
        const QString label = parts[0].trimmed();
        const QString measured = parts[1].trimmed(), reference = parts[2].trimmed();
        QString shown;
        if (!times.contains(measured) || !times.contains(reference)) {
            shown =
                QStringLiteral("missing (%1)").arg(times.contains(measured) ? reference : measured);
        } else {
            const double a = times[measured], b = times[reference];
            shown = QStringLiteral("%1  (%2 / %3)")
                        .arg(b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-"),
                             milliseconds(a), milliseconds(b));
        }
        std::printf("  %-58s %s\n", qPrintable(label), qPrintable(shown));
    }
    return 0;
}
