#pragma once
// Child processes the suite starts (the X server, the window manager, the program): started
// with an environment of their own, asked whether they still run, stopped by their id.

#include <sys/types.h>
#include <QStringList>
#include <optional>

namespace e2e {

// Starts `program` with `arguments`; `environment` entries ("NAME=value") replace or add to
// the suite's own. Descriptors the suite opened without close-on-exec stay open in the child.
// Output goes to `logPath` (appended), or nowhere.
pid_t startProcess(const QString& program, const QStringList& arguments,
                   const QStringList& environment = {}, const QString& logPath = {});

// The exit status when the process has ended (a signal counts as 128 + its number); nothing
// while it runs. Reaps it.
std::optional<int> exitStatus(pid_t pid);

// Waits up to `ms` (stretched by the machine's load, see load_clock.h) for the process to end.
std::optional<int> waitForExit(pid_t pid, int ms);

// Asks the process to end, then kills it if it does not within a second (stretched by the load).
void stopProcess(pid_t pid);

}  // namespace e2e
