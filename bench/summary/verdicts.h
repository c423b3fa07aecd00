#pragma once
// What the summary says of each line of the table, from the run's results: the ratio or the
// figure, its spread over the repetitions, and whether its goal was met. A goal whose figures
// are missing from the run is missed: a run that did not measure it does not meet it. So is a
// goal whose benchmark failed in any repetition, shown with the failure's message.

#include "ratio_table.h"
#include "run_results.h"

namespace benchsummary {

struct Verdict {
    QString shown;  // the ratio or figure with its spread and sides, or what failed or is missing
    bool missed = false;
};

Verdict judge(const Line& line, const Results& results);

// The summary's last line, after the goals: every goal met, or the missed ones named. A run
// whose table or results could not be read whole is not said to meet every goal.
QString closingLine(int goals, const QStringList& missed, bool readWhole);

}  // namespace benchsummary
