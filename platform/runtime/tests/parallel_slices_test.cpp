/*
 * Checks how work is cut into slices and run on several threads. SlicesFor picks a slice count
 * from the number of items and the shortest slice wanted, and RunSlices hands each slice its index
 * and a half-open range of items. The callbacks run at the same time, so what they share here is
 * atomic or locked. Tests that need real parallel work skip themselves when SlicesFor answers less
 * than 2.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#include "runtime/parallel_slices.h"

TEST(ParallelSlices, EveryItemIsWorkedOnceWhateverTheSlices) {
    for (const size_t count : {size_t(0), size_t(1), size_t(7), size_t(10001)}) {
        for (const size_t slices : {size_t(1), size_t(2), size_t(4)}) {
            std::vector<std::atomic<int>> worked(count);
            // Counting each visit shows a gap as 0 and an overlap as 2, also when there are fewer
            // items than slices.
            rt::RunSlices(slices, count, [&](size_t, size_t begin, size_t end) {
                for (size_t i = begin; i < end; ++i)
                    worked[i].fetch_add(1);
            });
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(worked[i].load(), 1) << count << " items in " << slices << ", item " << i;
        }
    }
}

TEST(ParallelSlices, NoSliceIsShorterThanAskedNorMoreThanTheThreads) {
    EXPECT_EQ(rt::SlicesFor(999, 1000), size_t(1));
    // A shortest length of 0 must not end in a division by zero.
    EXPECT_EQ(rt::SlicesFor(10, 0), size_t(1));
    const size_t many = rt::SlicesFor(1'000'000, 1000);
    EXPECT_GE(many, size_t(1));
    EXPECT_LE(many, size_t(std::max(QThread::idealThreadCount(), 1)));
    // 2500 items hold only two full slices of 1000.
    EXPECT_LE(rt::SlicesFor(2500, 1000), size_t(2));
}

TEST(ParallelSlices, SlicesRunOnThreadsOtherThanTheCaller) {
    rt::StartSliceThreads();  // twice: the threads made the first time serve the second
    rt::StartSliceThreads();
    if (rt::SlicesFor(4000, 1000) < 2) GTEST_SKIP() << "one processor: every slice runs here";
    std::mutex guard;
    std::set<QThread*> threads;
    rt::RunSlices(rt::SlicesFor(4000, 1000), 4000, [&](size_t, size_t, size_t) {
        const std::lock_guard lock(guard);
        threads.insert(QThread::currentThread());
    });
    EXPECT_GT(threads.size(), size_t(1));
    // The caller works on a slice too instead of just waiting.
    EXPECT_TRUE(threads.contains(QThread::currentThread()));
}

TEST(ParallelSlices, AThrowingSliceReachesTheCallerOnceAllHaveEnded) {
    if (rt::SlicesFor(4000, 1000) < 2) GTEST_SKIP() << "one processor: one slice only";
    std::atomic<int> ended = 0;
    EXPECT_THROW(rt::RunSlices(4, 400,
                               [&](size_t slice, size_t, size_t) {
                                   if (slice == 2) throw std::runtime_error("slice 2");
                                   // Keeps the other slices busy after slice 2 has thrown: a
                                   // RunSlices that did not wait for them would leave the count
                                   // below 3, with callbacks still using this test's locals.
                                   QThread::msleep(20);
                                   ended.fetch_add(1);
                               }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 3);
}
