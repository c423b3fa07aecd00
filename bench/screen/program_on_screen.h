#pragma once
// The real program on an X server of its own, on a copy of the generated site, worked
// through XTest as a user would (the end-to-end suite's harness), each action timed from the
// moment its input goes to the last paint of the window it changes, read through the probe.

#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>

#include "harness/session.h"

namespace bench {
class SiteDatabase;
}

namespace screen {

// The site the benchmarks measure on: the generated one (1) or one grown by a factor. The
// shared program is started again on the site chosen.
void measureOnSite(int scale);
bench::SiteDatabase& site();

// A new program on a fresh copy of the site, its log-in window showing.
std::unique_ptr<e2e::Session> startOnSite();
// Types the site's staff member and password into the log-in window, without submitting.
void typeLogIn(e2e::Session& s);
// The one program the window benchmarks share: logged in, the windows the due check opens at
// log-in closed. Ended by endProgram().
e2e::Session& loggedInProgram();
void endProgram();

// Each sends its input and returns the moment it went (the action's start).
qint64 pressAt(e2e::Session& s, QPoint at);    // for what acts on the press
qint64 releaseAt(e2e::Session& s, QPoint at);  // for what acts on the release (a click)
qint64 keyTimed(e2e::Session& s, const QString& key);

// When the window last painted after `since`, once it has settled.
qint64 lastPaintOf(e2e::Session& s, const QString& window, qint64 since);
// When the window's first paint after it last showed ended.
qint64 firstPaintOf(e2e::Session& s, const QString& window);

QSize clientSize(e2e::Session& s, const QString& window);

// What the program holds in RAM now, and the most it has held since its peak was last reset
// (megabytes).
double residentMb(e2e::Session& s);
double peakMb(e2e::Session& s);
// What the windows closed before the program's last memory return let go of its heap.
double letGoMb(e2e::Session& s);
void resetPeakMemory(e2e::Session& s);
// What the shared program held just after log-in (its start windows closed, once quiet). Made
// on a program started for it, unless the shared one was measured so.
double loggedInMb();
// The state a user meets the program in: quiet for longer than the moment after which it
// gives the memory its closed windows let go back (the shared program's, once its windows have
// closed), and that return ended. What the return ran on past the pause, in milliseconds.
double pauseAsAUser();

// Clicks its Exit button and waits until it has gone.
void closeWindow(e2e::Session& s, const QString& window);

}  // namespace screen
