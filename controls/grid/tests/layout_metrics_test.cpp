// Layout figures: header band, caption bar, row height, check box and image offsets.

#include <gtest/gtest.h>

#include <limits>

#include "grid/layout/grid_metrics.h"

namespace grid {
namespace {

TEST(GridMetrics, HeaderAndCaptionFollowTheHeaderTextHeight) {
    struct Case {
        int32_t h;
        bool caption, headers, small;
        int32_t lines, captionHeight, headerBottom;
    };
    const Case cases[] = {
        {13, false, true, false, 1, 0, 26},   // one line: twice the text height
        {13, false, true, true, 1, 0, 17},    // small: 13 + Round(13 / 3)
        {13, true, true, false, 1, 20, 46},   // caption Round(19.5) = 20
        {15, true, true, false, 1, 22, 52},   // caption Round(22.5) = 22
        {13, true, false, false, 1, 20, 20},  // no header row: the caption alone
        {13, false, true, false, 2, 0, 39},
    };
    for (const Case& c : cases) {
        MetricsInput in;
        in.headerTextHeight = c.h;
        in.hasCaption = c.caption;
        in.columnHeaders = c.headers;
        in.columnHeaderSmall = c.small;
        in.columnHeaderLines = c.lines;
        const MetricsResult r = ComputeMetrics(in);
        EXPECT_EQ(r.metrics.CaptionHeight, c.captionHeight) << c.h;
        EXPECT_EQ(r.metrics.HeaderBottom, c.headerBottom) << c.h;
    }
}

TEST(GridMetrics, RowHeightIsTheLargerOfMinimumAndHeaderTextPlusOffsets) {
    MetricsInput in;
    in.headerTextHeight = 13;
    in.minVerticalOffset = 2;
    EXPECT_EQ(ComputeMetrics(in).defaultRowHeight, 13 + 4 + 2);
    in.minRowHeightPixels = 30;
    EXPECT_EQ(ComputeMetrics(in).defaultRowHeight, 30 + 4 + 2);
}

// Figures no window can show (a minimum row height or an offset as large as a Long goes):
// the row height is the tallest or lowest an int holds, not one wrapped round.
TEST(GridMetrics, RowHeightStopsAtWhatAnIntHolds) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t minRowHeightPixels, minVerticalOffset, rowHeight;
    };
    for (const Case c :
         {Case{0, kMax, kMax}, Case{0, kMax / 2, kMax}, Case{kMax, 2, kMax},
          Case{kMax - 4, 2, kMax}, Case{0, kMin, kMin}, Case{0, kMin / 2, kMin + 15}}) {
        MetricsInput in;
        in.headerTextHeight = 13;
        in.minRowHeightPixels = c.minRowHeightPixels;
        in.minVerticalOffset = c.minVerticalOffset;
        EXPECT_EQ(ComputeMetrics(in).defaultRowHeight, c.rowHeight)
            << c.minRowHeightPixels << " " << c.minVerticalOffset;
    }
}

TEST(GridMetrics, CheckBoxAndImageOffsets) {
    MetricsInput in;
    in.headerTextHeight = 13;
    in.previousRowHeight = 19;  // the box follows the previous run's row height
    in.rowCheckBoxes = true;
    in.hasImageList = true;
    in.imageWidth = 16;
    in.imageHeight = 16;
    in.anyRowImage = true;
    GridMetrics m = ComputeMetrics(in).metrics;
    EXPECT_EQ(m.CheckBoxSize, 16);
    EXPECT_EQ(m.ImageLeft, 18);
    EXPECT_EQ(m.TextLeft, 18 + 16 + 2);
    EXPECT_EQ(m.TextFlags, 0x40000);

    in.previousRowHeight = 15;
    in.rowCheckBoxes = false;
    in.anyRowImage = false;
    in.displayEllipsis = false;
    m = ComputeMetrics(in).metrics;
    EXPECT_EQ(m.CheckBoxSize, 11);
    EXPECT_EQ(m.ImageLeft, 3);
    EXPECT_EQ(m.TextLeft, 3);
    EXPECT_EQ(m.TextFlags, 0);
}

}  // namespace
}  // namespace grid
