#pragma once
// What the benchmark programs of one run wrote: each benchmark's wall times and counters by
// name, and the machine's load as each program started.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <vector>

namespace benchsummary {

// A benchmark's wall times in milliseconds, or a counter's values: its figure (the median
// when repeated) and each repetition's own.
struct Times {
    double figure = 0;
    QMap<int, double> repetitions;
    bool counter = false;
};

struct ProgramRun {
    QString program;
    QString load;  // the load averages over 1, 5 and 15 minutes; empty when not reported
};

struct Results {
    QMap<QString, Times> byName;  // "name" or "name:counter"
    std::vector<ProgramRun> programs;
};

// Adds what one program wrote as JSON (Google Benchmark's format); false when it holds no run.
bool readResults(const QString& program, const QByteArray& json, Results& results);

}  // namespace benchsummary
