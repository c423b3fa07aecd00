#include "run_results.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <iterator>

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
    times.repeated = std::max(run[QLatin1String("repetitions")].toInt(), 1);
    if (run[QLatin1String("run_type")].toString() == QLatin1String("aggregate")) {
        if (run[QLatin1String("aggregate_name")].toString() == QLatin1String("median"))
            times.figure = value;
        return;
    }
    times.repetitions[run[QLatin1String("repetition_index")].toInt()] = value;
    if (times.repeated == 1) times.figure = value;
}

QString loadOf(const QJsonObject& context) {
    QStringList averages;
    for (const QJsonValue& average : context[QLatin1String("load_avg")].toArray())
        averages << QString::number(average.toDouble(), 'f', 2);
    return averages.join(QLatin1Char(' '));
}

// Where a walk over a JSON document stands: inside a string's text or not, minding escapes.
struct JsonTextWalk {
    bool inText = false;
    bool escaped = false;

    // Takes the next character; true when it belongs to a string, its quotes included.
    bool inString(char c) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            return true;
        }
        inText = c == '"';
        return inText;
    }
};

// Google Benchmark writes a value that is no number as a bare NaN or Infinity (a counter that
// is 0 in every repetition has NaN as its coefficient of variation); JSON has no such token, and
// a document holding one would be refused whole. Each is made null: no value, where it stands.
QByteArray withNonNumbersAsNull(const QByteArray& json) {
    static const char* const nonNumbers[] = {"NaN", "-NaN", "Infinity", "-Infinity"};
    QByteArray read;
    read.reserve(json.size());
    JsonTextWalk walk;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (!walk.inString(c)) {
            const QByteArrayView rest = QByteArrayView(json).sliced(i);
            const auto nonNumber =
                std::find_if(std::begin(nonNumbers), std::end(nonNumbers),
                             [&](const char* token) { return rest.startsWith(token); });
            if (nonNumber != std::end(nonNumbers)) {
                read += "null";
                i += qsizetype(std::strlen(*nonNumber)) - 1;
                continue;
            }
        }
        read += c;
    }
    return read;
}

// The document up to the end of the last run it holds whole, closed; empty when its list of
// runs never began. A program that ends while writing (an abort, a crash) leaves its file cut
// anywhere, inside a run's text too; the runs before it are whole and are its figures.
QByteArray closedAfterLastWholeRun(const QByteArray& json) {
    int depth = 0;
    JsonTextWalk walk;
    qsizetype runsBegin = -1;  // the top object's array: the runs
    qsizetype lastRunEnd = -1;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (walk.inString(c)) continue;
        if (c == '{' || c == '[') {
            if (++depth == 2 && c == '[' && runsBegin < 0) runsBegin = i + 1;
        } else if (c == '}' || c == ']') {
            if (--depth == 2 && c == '}' && runsBegin >= 0) lastRunEnd = i + 1;
        }
    }
    if (runsBegin < 0) return {};
    return json.left(lastRunEnd >= 0 ? lastRunEnd : runsBegin) + "]}";
}

void readRun(const QJsonObject& run, Results& results) {
    const QString name =
        plainName(run[QLatin1String("run_name")].toString(run[QLatin1String("name")].toString()));
    if (run[QLatin1String("error_occurred")].toBool()) {
        // The first failure is the one that tells why; the repetitions after it were not run.
        if (!results.failures.contains(name))
            results.failures.insert(name, {name, run[QLatin1String("repetition_index")].toInt() + 1,
                                           std::max(run[QLatin1String("repetitions")].toInt(), 1),
                                           run[QLatin1String("error_message")].toString()});
        return;
    }
    const double ms = toMilliseconds(run[QLatin1String("real_time")].toDouble(),
                                     run[QLatin1String("time_unit")].toString());
    record(results.byName[name], run, ms);
    for (auto it = run.constBegin(); it != run.constEnd(); ++it) {
        if (!isCounter(it.key(), it.value())) continue;
        Times& counter = results.byName[name + QLatin1Char(':') + it.key()];
        counter.counter = !it.key().endsWith(QLatin1String("_ms"));
        record(counter, run, it.value().toDouble());
    }
}

}  // namespace

Read readResults(const QString& program, const QByteArray& json, Results& results) {
    Read read = Read::Whole;
    QJsonParseError error{};
    const QByteArray numbers = withNonNumbersAsNull(json);
    QJsonDocument document = QJsonDocument::fromJson(numbers, &error);
    if (error.error != QJsonParseError::NoError) {
        read = Read::CutOff;
        document = QJsonDocument::fromJson(closedAfterLastWholeRun(numbers));
    }
    const QJsonArray runs = document[QLatin1String("benchmarks")].toArray();
    if (runs.isEmpty()) return Read::Nothing;
    results.programs.push_back({program, loadOf(document[QLatin1String("context")].toObject())});
    for (const QJsonValue& run : runs)
        readRun(run.toObject(), results);
    return read;
}

const Failure* failureOf(const Results& results, const QString& side) {
    static const QRegularExpression counter(QStringLiteral(":[A-Za-z_]\\w*$"));
    auto failure = results.failures.constFind(side);
    if (failure == results.failures.cend())
        failure = results.failures.constFind(QString(side).remove(counter));
    return failure == results.failures.cend() ? nullptr : &*failure;
}

}  // namespace benchsummary
