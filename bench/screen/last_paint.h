#pragma once
// The end of what an input makes a window draw: its last paint after the input, once the
// window has drawn nothing more for a while. The program's paints are read through its
// probe, the benchmark's own windows' through a clock of the same kind in this process.

#include <QString>
#include <functional>

namespace screen {

// Calls `pause` until `lastPaint` (nanoseconds on the machine's monotonic clock) is later
// than `since` and has not moved for the settle time; returns it. Throws on a time-out.
qint64 waitForLastPaint(const std::function<qint64()>& lastPaint,
                        const std::function<void()>& pause, qint64 since, const QString& what);

// Runs this process's events for a moment.
void runEventsForAMoment();

}  // namespace screen
