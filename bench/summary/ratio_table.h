#pragma once
// The table of pairs and goals `make bench` ends with (bench/ratios.txt), read into lines.
//
// One line a pair or a figure; "#" starts a comment:
//   label; measured; reference    the measured side's wall time over the reference's
//   label; measured               one figure alone: it needs a goal in a time unit
// Each side is a benchmark's name as it reports it without its /iterations:N, /manual_time and
// /real_time parts, or such a name and ":counter" for one of its counters in place of its time.
// A label may end in a goal in brackets:
//   [1.2]       the ratio may be at most 1.2 (a goal of "at least twice as fast" is [0.5])
//   [1500 ms]   the figure may take at most 1.5 s ("us", "ms" or "s"); a counter given a time
//               goal holds milliseconds, and its name says so ("total_ms")

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace benchsummary {

struct Goal {
    double most = 0;    // a ratio, or milliseconds
    bool time = false;  // the most a figure may take, not a ratio
};

struct Line {
    int number = 0;  // in the table, from 1
    QString label;   // with its goal
    QString measured;
    QString reference;  // empty for a figure alone
    std::optional<Goal> goal;
};

struct Table {
    std::vector<Line> lines;
    QStringList errors;  // "line N: what": a line the summary cannot judge
};

Table parseTable(const QString& text);

}  // namespace benchsummary
