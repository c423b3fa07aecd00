// Memory touched ahead of a load and handed back: with the program's heap policy, the load's
// allocations take it without faulting pages in.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "forms/freed_memory.h"
#include "runtime/heap_reserve.h"

namespace forms::test {
namespace {

using namespace std::chrono_literals;

constexpr size_t kBytes = 32 * 1024 * 1024;
constexpr size_t kFilled = kBytes / 2;  // with the heap's own headers, well within the reserve
constexpr size_t kPiece = 96;           // about a cell's text
constexpr size_t kPage = 4096;

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

TEST(HeapReserve, TheNextAllocationsTakeTheTouchedMemoryWithoutFaults) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
    keepFreedMemoryUntilQuiet();
    {
        rt::HeapReserve reserve;
        while (reserve.TouchFor(kBytes, 10ms)) {
        }
    }
    std::vector<std::unique_ptr<char[]>> pieces;
    pieces.reserve(kFilled / kPiece);
    const long before = minorFaults();
    for (size_t made = 0; made < kFilled; made += kPiece) {
        pieces.push_back(std::make_unique_for_overwrite<char[]>(kPiece));
        std::memset(pieces.back().get(), 1, kPiece);
    }
    // Fresh memory would fault in a page every 4 KiB; most of it came touched.
    EXPECT_LT(minorFaults() - before, long(kFilled / kPage / 20));
}

}  // namespace
}  // namespace forms::test
