// Memory touched ahead of a load and handed back, or touched again once the memory let go is
// given back: with the program's heap policy, the load's allocations take it without faulting
// pages in.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "forms/freed_memory.h"
#include "runtime/heap_reserve.h"
#include "testsupport/resident_memory.h"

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

// Fills `bytes` in pieces of about a cell's text, as a window's rows do; the page faults it took.
long faultsFilling(size_t bytes, std::vector<std::unique_ptr<char[]>>& pieces) {
    pieces.reserve(pieces.size() + bytes / kPiece);
    const long before = minorFaults();
    for (size_t made = 0; made < bytes; made += kPiece) {
        pieces.push_back(std::make_unique_for_overwrite<char[]>(kPiece));
        std::memset(pieces.back().get(), 1, kPiece);
    }
    return minorFaults() - before;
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
    // Fresh memory would fault in a page every 4 KiB; most of it came touched.
    EXPECT_LT(faultsFilling(kFilled, pieces), long(kFilled / kPage / 20));
}

// A closed window's memory given back once the program is quiet: all but what the next window
// takes, which that window's allocations find touched.
TEST(FreedMemoryReturn, KeepsTouchedMemoryForTheNextWindow) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
    keepFreedMemoryUntilQuiet();
    {
        std::vector<std::unique_ptr<char[]>> closedWindow;
        faultsFilling(kBytes, closedWindow);
    }
    const size_t residentOnClosing = testsupport::residentBytes();
    returnFreedMemoryWhenQuiet();
    QElapsedTimer waited;
    waited.start();
    while (returningMemory() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(returningMemory());
    EXPECT_LT(testsupport::residentBytes(), residentOnClosing - kBytes / 2)
        << "the memory was not given back";
    std::vector<std::unique_ptr<char[]>> nextWindow;
    EXPECT_LT(faultsFilling(rt::kNextWindowBytes / 2, nextWindow),
              long(rt::kNextWindowBytes / 2 / kPage / 20));
}

}  // namespace
}  // namespace forms::test
