#pragma once
// Memory a closed window let go, given back to the system.

namespace forms {

// Once the events now queued have run (the closed window's own deferred deletions among
// them), gives the memory the C library keeps free back to the system: the rows of a long
// list or the pages of a report, freed in the middle of the heap, would otherwise stay with
// the program for a reuse that may never come. Calls before then come to one.
void returnFreedMemorySoon();

}  // namespace forms
