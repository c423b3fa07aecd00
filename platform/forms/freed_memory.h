#pragma once
// Memory a closed window let go, given back to the system.

#include <functional>

namespace forms {

// Call once at the start: memory let go stays with the program while it works, the next window
// taking it without faulting fresh pages in, until a return below gives it back. Left to
// itself the C library hands a large block back at once and keeps little of the heap's top.
void keepFreedMemoryUntilQuiet();

// Once the program has been quiet for a moment after a window closed (no window made, no key,
// click or wheel since), gives the memory the C library keeps free back to the system: the rows
// of a long list or the pages of a report, freed in the middle of the heap, would otherwise
// stay with the program for a reuse that may never come; then what a next window takes is
// touched again, for its opening to fault no fresh pages in: as much as the windows closed
// since the last return let go (the same window is often opened again), at least what a
// window of the standard site takes (rt::kNextWindowBytes). Calls before then come to one. The
// return goes a short step at a time between the window thread's events, and ends at once when a
// key, a click or a window comes: nothing the user does waits for it.
void returnFreedMemoryWhenQuiet();

// A window is about to be destroyed, all it holds still in use: what it lets go is measured
// against this for the next return.
void windowClosing();

// True while a return waits for a quiet moment or runs.
bool returningMemory();

// What the windows closed before the last return let go of the heap they held: as much is
// touched again for the next window.
size_t memoryClosedWindowsLetGo();

// A window is being made: the memory it is about to use is the memory a return would take
// away (each page taken back costs a fault to have again), so a pending or running return
// waits until the program is quiet again.
void postponeReturningMemory();

// One step of the return, in place of the heap's (for tests): true while more is left; empty
// puts the heap's back.
void setMemoryReturnStepForTest(std::function<bool()> step);

}  // namespace forms
