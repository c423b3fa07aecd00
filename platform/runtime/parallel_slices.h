#pragma once
// A long range of work split into slices that run at once: the calling thread takes the first,
// a few threads kept for this the others. Sizing a long list's columns measures every row's
// texts, a large part of opening its window. The threads stay (idle) once made: making them
// again for each list would cost what slicing saves.

#include <cstddef>
#include <functional>

namespace rt {

// Makes the threads now, each with its heap: the program calls this while it starts, so that
// its first long list does not wait for them (a thread and its heap take milliseconds to make
// on a virtual machine). Nothing without an application.
void StartSliceThreads();

// How many slices a range of `count` items is worth, none with fewer than `least` items: 1
// without an application (no threads then) or on one processor.
size_t SlicesFor(size_t count, size_t least);

// Runs work(slice, begin, end) over [0, count) cut into `slices` slices of near-equal length,
// and returns when every slice has ended. An exception thrown by a slice is thrown here (the
// first slice's first), once all have ended. Not to be called from a slice.
void RunSlices(size_t slices, size_t count,
               const std::function<void(size_t slice, size_t begin, size_t end)>& work);

}  // namespace rt
