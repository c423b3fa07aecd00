// Memory touched ahead of a load and handed back, or touched again once the memory let go is
// given back: with the program's heap policy, the load's allocations take it without faulting
// pages in.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "forms/form.h"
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
constexpr int kReturnWaitMs = 20000;  // the return on the slowest machine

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

// Runs the program's events until the return has ended; the least the program held in RAM
// meanwhile, once given.
bool waitForTheReturn(size_t* leastResident = nullptr) {
    QElapsedTimer waited;
    waited.start();
    while (returningMemory() && waited.elapsed() < kReturnWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (leastResident) *leastResident = std::min(*leastResident, testsupport::residentBytes());
    }
    return !returningMemory();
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
    ASSERT_TRUE(waitForTheReturn());
    EXPECT_LT(testsupport::residentBytes(), residentOnClosing - kBytes / 2)
        << "the memory was not given back";
    std::vector<std::unique_ptr<char[]>> nextWindow;
    EXPECT_LT(faultsFilling(rt::kNextWindowBytes / 2, nextWindow),
              long(rt::kNextWindowBytes / 2 / kPage / 20));
}

// A window holding rows well beyond what a window of the standard site takes.
class WindowOfManyRows final : public Form {
  public:
    WindowOfManyRows() : Form(QStringLiteral("frmManyRows")) { faultsFilling(kBytes, rows_); }

  private:
    std::vector<std::unique_ptr<char[]>> rows_;
};

// The same window opened again after the return finds what it took touched again, not only
// what a window of the standard site takes; the memory went back to the system meanwhile.
TEST(FreedMemoryReturn, TouchesAgainWhatTheLastClosedWindowTook) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
    keepFreedMemoryUntilQuiet();
    auto* window = new WindowOfManyRows;
    const size_t residentOnClosing = testsupport::residentBytes();
    window->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    size_t least = residentOnClosing;
    ASSERT_TRUE(waitForTheReturn(&least));
    EXPECT_LT(least, residentOnClosing - kBytes / 2) << "the memory was not given back";
    std::vector<std::unique_ptr<char[]>> reopened;
    EXPECT_LT(faultsFilling(kFilled, reopened), long(kFilled / kPage / 20));
}

}  // namespace
}  // namespace forms::test
