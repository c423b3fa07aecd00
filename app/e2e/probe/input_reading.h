#pragma once
// How much of the suite's input the program has read: every press and release of a mouse
// button or a key that reached one of its windows, counted as the program takes it from the
// X server. The suite waits on it so that each input is read before the next one goes.

#include <QtGlobal>

namespace probe {

// The count so far; -1 when the program does not run on X.
qint64 inputsRead();
// Whether the window that read the last button press still shows: while it does, it holds the
// pointer and reads the release; once it has gone the release goes to what lies under the
// pointer.
bool pressWindowShown();

}  // namespace probe
