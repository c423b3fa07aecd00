#pragma once
// The free memory of the window thread's heap given back to the system a short step at a
// time. The C library's own return (malloc_trim) walks the whole heap in one go with the heap
// locked, and gives each free block's pages back meanwhile: on a large site that takes
// hundreds of milliseconds, during which any allocation waits, a key's handling or a window's
// opening included. Here a step takes free pieces from the heap as any allocation would, for a
// slice of time; a thread of its own then gives their pages back, which may take milliseconds
// a call on a busy virtual machine, while the window thread goes on. The pieces are kept until
// the return ends, so the heap never hands the same piece out twice; then they go back to the
// heap, their pages gone until they are used again.

#include <chrono>
#include <cstddef>
#include <memory>

namespace rt {

class HeapReturn {
  public:
    HeapReturn();
    // The pieces go back to the heap: at once, or as soon as the pages under way are given
    // back, on the thread giving them.
    ~HeapReturn();
    HeapReturn(const HeapReturn&) = delete;
    HeapReturn& operator=(const HeapReturn&) = delete;

    // Takes more pieces for about `slice` and has their pages given back, unless the last
    // pieces' pages are still under way; false once no free piece of a page or more is left in
    // the heap and every page taken is back.
    bool StepFor(std::chrono::nanoseconds slice);
    // What the pieces whose pages are back hold (0 while pages are under way).
    size_t Taken() const;

  private:
    struct Pieces;
    std::shared_ptr<Pieces> pieces_;
};

}  // namespace rt
