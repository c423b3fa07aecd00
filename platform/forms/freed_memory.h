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
// stay with the program for a reuse that may never come. Calls before then come to one. The
// return runs on a thread of its own: walking a heap of many freed pieces takes the C library
// a long moment (hundreds of milliseconds on a large site), which the window thread never
// waits for.
void returnFreedMemoryWhenQuiet();

// A window is being made: the memory it is about to use is the memory a return would take
// away (each page taken back costs a fault to have again), so a pending return waits until
// the program is quiet again.
void postponeReturningMemory();

// What a return does, in place of giving the memory back (for tests); empty puts the return
// back. It runs on the return's thread.
void setMemoryReturnForTest(std::function<void()> work);

}  // namespace forms
