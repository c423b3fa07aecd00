#include "runtime/heap_reserve.h"

#include <unistd.h>

namespace rt {
namespace {

// Below the C library's least threshold for giving a block its own mapping: every chunk comes
// from the heap the load's small allocations come from.
constexpr size_t kChunk = 64 * 1024;

size_t pageSize() {
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}

void touch(char* chunk) {
    // Through a volatile pointer: a plain write to memory freed unread may be left out.
    volatile char* const page = chunk;
    for (size_t at = 0; at < kChunk; at += pageSize())
        page[at] = 0;
}

}  // namespace

HeapReserve::~HeapReserve() = default;

bool HeapReserve::TouchFor(size_t bytes, std::chrono::nanoseconds slice) {
    const auto until = std::chrono::steady_clock::now() + slice;
    while (Touched() < bytes) {
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunk));
        touch(chunks_.back().get());
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return Touched() < bytes;
}

size_t HeapReserve::Touched() const {
    return chunks_.size() * kChunk;
}

}  // namespace rt
