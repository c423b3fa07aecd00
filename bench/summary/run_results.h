#pragma once
// What the benchmark programs of one run wrote: each benchmark's wall times and counters by
// name, the failures of those that failed, and the machine's load as each program started.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace benchsummary {

// A benchmark's wall times in milliseconds, or a counter's values: its figure (the median
// when repeated) and each repetition's own. A repeated benchmark whose file was cut off before
// its median has no figure: the repetitions read are not all it ran.
struct Times {
    std::optional<double> figure;
    QMap<int, double> repetitions;
    int repeated = 1;      // the repetitions the benchmark ran
    bool counter = false;  // a counter's values in no time unit (one in ms is named "..._ms")
};

// The first repetition of a benchmark that failed, and its message.
struct Failure {
    QString benchmark;
    int repetition = 1;   // from 1
    int repetitions = 1;  // of the benchmark
    QString message;
};

struct ProgramRun {
    QString program;
    QString load;  // the load averages over 1, 5 and 15 minutes; empty when not reported
};

struct Results {
    QMap<QString, Times> byName;      // "name" or "name:counter"
    QMap<QString, Failure> failures;  // by the benchmark's name
    std::vector<ProgramRun> programs;
};

enum class Read {
    Whole,
    CutOff,  // its program ended while writing it: the runs written whole were read
    Nothing  // no run could be read
};

// Adds what one program wrote as JSON (Google Benchmark's format).
Read readResults(const QString& program, const QByteArray& json, Results& results);

// The failure of the benchmark a side of the table names (its own, or the one whose counter
// it names); null when it did not fail.
const Failure* failureOf(const Results& results, const QString& side);

}  // namespace benchsummary
