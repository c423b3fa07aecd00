#include "runtime/heap_reserve.h"

#include <unistd.h>

namespace rt {
namespace {

size_t pageSize() {
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}

void touch(char* chunk, size_t size) {
    // Through a volatile pointer: a plain write to memory freed unread may be left out.
    volatile char* const page = chunk;
    for (size_t at = 0; at < size; at += pageSize())
        page[at] = 0;
}

}  // namespace

HeapReserve::~HeapReserve() = default;

bool HeapReserve::TouchFor(size_t bytes, std::chrono::nanoseconds slice) {
    const auto until = std::chrono::steady_clock::now() + slice;
    while (Touched() < bytes) {
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(piece_));
        touch(chunks_.back().get(), piece_);
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return Touched() < bytes;
}

size_t HeapReserve::Touched() const {
    return chunks_.size() * piece_;
}

}  // namespace rt
