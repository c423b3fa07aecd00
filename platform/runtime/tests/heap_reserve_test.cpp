/*
 * Checks that 1 ns slices need several calls to touch 1 MiB, overshoot it by less than 64 KiB, and
 * leave nothing more to do.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/heap_reserve.h"

using namespace std::chrono_literals;

TEST(HeapReserve, TouchesSliceBySliceUpToTheSizeAsked) {
    rt::HeapReserve reserve;
    // Starts at 1 to count the call that answers false.
    int slices = 1;
    while (reserve.TouchFor(1024 * 1024, 1ns))
        ++slices;
    EXPECT_GE(reserve.Touched(), size_t(1024 * 1024));
    EXPECT_LT(reserve.Touched(), size_t(1024 * 1024) + 64 * 1024);
    EXPECT_GT(slices, 1);
    EXPECT_FALSE(reserve.TouchFor(1024 * 1024, 1s));
}
