#include "run_results.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace benchsummary {
namespace {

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

QString loadOf(const QJsonObject& context) {
    QStringList averages;
    for (const QJsonValue& average : context[QLatin1String("load_avg")].toArray())
        averages << QString::number(average.toDouble(), 'f', 2);
    return averages.join(QLatin1Char(' '));
}

}  // namespace

bool readResults(const QString& program, const QByteArray& json, Results& results) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonArray runs = document[QLatin1String("benchmarks")].toArray();
    if (runs.isEmpty()) return false;
    results.programs.push_back({program, loadOf(document[QLatin1String("context")].toObject())});
    for (const QJsonValue& value : runs) {
        const QJsonObject run = value.toObject();
        if (run[QLatin1String("error_occurred")].toBool()) continue;
        const double ms = toMilliseconds(run[QLatin1String("real_time")].toDouble(),
                                         run[QLatin1String("time_unit")].toString());
        const QString name = plainName(
            run[QLatin1String("run_name")].toString(run[QLatin1String("name")].toString()));
        record(results.byName[name], run, ms);
        for (auto it = run.constBegin(); it != run.constEnd(); ++it) {
            if (!isCounter(it.key(), it.value())) continue;
            Times& counter = results.byName[name + QLatin1Char(':') + it.key()];
            counter.counter = true;
            record(counter, run, it.value().toDouble());
        }
    }
    return true;
}

}  // namespace benchsummary
