#pragma once
// Heap memory touched ahead of a load the program is about to do, a slice of time at a time
// while it waits anyway, and handed back to the heap as the load begins: the load's
// allocations then take pages that are already mapped. A page's first touch costs a fault,
// about 11 µs on the virtual machines this program is measured on, and a list of tens of
// thousands of rows faults in tens of thousands of pages. The heap keeps what is handed back
// only while it keeps freed memory (forms::keepFreedMemoryUntilQuiet).

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

// What a window of the standard site takes beyond its rows (its controls' drawing surfaces,
// the grid's cells and columns).
constexpr size_t kNextWindowBytes = 8 * 1024 * 1024;

class HeapReserve {
  public:
    // Touched in pieces of this size: the heap places them as it places allocations of that
    // size. The default stays below the C library's least threshold for a block of its own
    // mapping, so that every piece comes from the heap a load's small allocations come from.
    explicit HeapReserve(size_t pieceBytes = 64 * 1024) : piece_(pieceBytes) {}
    ~HeapReserve();  // hands the touched memory back to the heap
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    // Touches more memory for about `slice`, up to `bytes` in all; false once that much is
    // touched.
    bool TouchFor(size_t bytes, std::chrono::nanoseconds slice);
    size_t Touched() const;

  private:
    const size_t piece_;
    std::vector<std::unique_ptr<char[]>> chunks_;
};

}  // namespace rt
