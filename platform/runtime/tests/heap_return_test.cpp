#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/heap_return.h"
#include "testsupport/resident_memory.h"

using namespace std::chrono_literals;

namespace {

using testsupport::residentBytes;

constexpr size_t kFreed = 64 * 1024 * 1024;

// The heap as a closed list leaves it: many small pieces written and let go, with pieces still
// in use between them, and the heap kept whole (no top given back on its own).
class FreedHeap : public ::testing::Test {
  protected:
    void SetUp() override {
        // A sanitizer's allocator keeps its memory elsewhere, which the return leaves alone.
        const auto probe = std::make_unique<char[]>(64 * 1024);
        if (probe.get() >= sbrk(0)) GTEST_SKIP() << "the heap is not the C library's";
        mallopt(M_TRIM_THRESHOLD, int(4 * kFreed));
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        std::vector<char*> freed;
        for (size_t made = 0; made < kFreed; made += kPiece) {
            freed.push_back(static_cast<char*>(std::malloc(kPiece)));
            std::memset(freed.back(), 1, kPiece);
            if (freed.size() % 256 == 0) kept_.push_back(std::make_unique<char[]>(64));
        }
        for (char* piece : freed)
            std::free(piece);
    }
    void TearDown() override {
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        malloc_trim(0);
    }

    static constexpr size_t kPiece = 3000;
    std::vector<std::unique_ptr<char[]>> kept_;
};

TEST_F(FreedHeap, GivesTheFreedPagesBackInShortStepsAndTheHeapGoesOn) {
    const size_t before = residentBytes();
    rt::HeapReturn heapReturn;
    int steps = 0;
    auto longest = 0ns;
    for (bool more = true; more; ++steps) {
        const auto start = std::chrono::steady_clock::now();
        more = heapReturn.StepFor(1ms);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_GT(steps, 1);
    // A step takes pieces for its slice and leaves their pages to another thread; a loaded
    // machine may stretch it.
    EXPECT_LT(longest, 100ms);
    EXPECT_LT(residentBytes() + kFreed * 3 / 4, before);
    // The pieces are the heap's again: written and read, zero where their pages went.
    std::vector<char*> again;
    for (size_t made = 0; made < kFreed; made += kPiece) {
        again.push_back(static_cast<char*>(std::malloc(kPiece)));
        std::memset(again.back(), 2, kPiece);
    }
    for (char* piece : again) {
        EXPECT_EQ(piece[kPiece - 1], 2);
        std::free(piece);
    }
}

// Ended half way, the pieces it held are the heap's again.
TEST_F(FreedHeap, EndedHalfWayLeavesAWholeHeap) {
    {
        rt::HeapReturn heapReturn;
        heapReturn.StepFor(1ms);
        while (heapReturn.Taken() == 0)  // the first pieces' pages given back
            std::this_thread::sleep_for(1ms);
    }
    void* const end = sbrk(0);
    std::vector<void*> again;
    for (size_t made = 0; made < kFreed / 2; made += 1024 * 1024)
        again.push_back(std::malloc(1024 * 1024));
    EXPECT_EQ(sbrk(0), end) << "the heap grew: a piece held was not given back";
    for (void* piece : again)
        std::free(piece);
}

}  // namespace
