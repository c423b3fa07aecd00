/*
 * Checks the geometry, text and colour helpers of the progress bar without creating a widget.
 * FillFraction turns a range into a fraction, FilledBar snaps that fraction to a pitch of 10
 * pixels, and ChunkGaps returns the strips that cut the filled bar into chunks. Horizontal bars
 * grow from the left and vertical ones from the bottom, so a vertical bar's top moves up while its
 * lower edge stays at the height of the control.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "buttons/progress_geometry.h"
#include "testsupport/case_name.h"

using namespace buttons;

// W and H are the size of the whole control, and expected is the filled part in the same
// coordinates.
struct BarCase {
    int W, H;
    ProgressRange range;
    bool vertical;
    QRect expected;
};

class FilledBarTable : public ::testing::TestWithParam<BarCase> {};

TEST_P(FilledBarTable, SnapsToThePitch) {
    const BarCase c = GetParam();
    const QRect bar = FilledBar(c.W, c.H, FillFraction(c.range), c.vertical);
    EXPECT_EQ(bar.left(), c.expected.left());
    EXPECT_EQ(bar.top(), c.expected.top());
    // The far edges are compared as start plus size, since QRect::right() and bottom() lie one
    // pixel before them; an empty bar then simply ends where it starts.
    EXPECT_EQ(bar.left() + bar.width(), c.expected.left() + c.expected.width());
    EXPECT_EQ(bar.top() + bar.height(), c.expected.top() + c.expected.height());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilledBarTable,
    ::testing::Values(
        BarCase{200, 24, {0, 100, 37}, false, QRect(0, 0, 70, 24)},    // e = 74
        BarCase{205, 24, {0, 100, 100}, false, QRect(0, 0, 200, 24)},  // e = 205
        BarCase{200, 24, {0, 100, 0}, false, QRect(0, 0, 0, 24)},
        BarCase{200, 24, {0, 100, 250}, false, QRect(0, 0, 200, 24)},  // above Max: full
        BarCase{200, 24, {0, 100, -5}, false, QRect(0, 0, 0, 24)},     // below Min: empty
        BarCase{200, 24, {50, 50, 50}, false, QRect(0, 0, 0, 24)},     // empty range: empty
        BarCase{24, 200, {0, 100, 37}, true, QRect(0, 130, 24, 70)},   // e = 192, top 130
        BarCase{24, 200, {0, 100, 100}, true, QRect(0, 0, 24, 200)},   // e = -4, top 0
        BarCase{24, 200, {0, 100, 0}, true, QRect(0, 200, 24, 0)}),
    [](const auto& test) {
        const BarCase& c = test.param;
        // Test names may not hold a minus sign, so -5 becomes Minus5. Size, range and value are
        // all in the name to keep the names unique.
        auto number = [](int n) { return (n < 0 ? "Minus" : "") + std::to_string(std::abs(n)); };
        return std::string(c.vertical ? "Vertical" : "Horizontal") + std::to_string(c.W) + "x" +
               std::to_string(c.H) + "_From" + number(c.range.min) + "To" + number(c.range.max) +
               "_At" + number(c.range.value);
    });

TEST(ChunkGaps, CutEightPixelChunks) {
    const QRect bar(0, 0, 70, 24);
    const auto gaps = ChunkGaps(bar, 200, 24, false);
    ASSERT_FALSE(gaps.empty());
    // A gap is 2 pixels wide at the start of each pitch of 10, which leaves 8 for the chunk. The
    // last gap, at 70, already lies just past the bar.
    EXPECT_EQ(gaps.front(), QRect(10, 0, 2, 24));
    EXPECT_EQ(gaps.back(), QRect(70, 0, 2, 24));

    const auto rows = ChunkGaps(QRect(0, 130, 24, 70), 24, 200, true);
    // Rows are counted from the bottom: the first gap takes rows 198 and 199, the last one rows
    // 138 and 139, with the final chunk above it in rows 130 to 137.
    EXPECT_EQ(rows.front(), QRect(0, 198, 24, 2));
    EXPECT_EQ(rows.back(), QRect(0, 138, 24, 2));
}

TEST(ProgressText, PercentOrSearching) {
    EXPECT_EQ(ProgressText(0.37, false), QStringLiteral("37 %"));
    EXPECT_EQ(ProgressText(0.0, false), QStringLiteral("0 %"));
    // A fraction that does not end is written with 15 significant digits.
    EXPECT_EQ(ProgressText(1.0 / 3.0, false), QStringLiteral("33.3333333333333 %"));
    // Searching replaces the percentage whatever the fraction is.
    EXPECT_EQ(ProgressText(0.5, true), QStringLiteral("Searching.."));
}

TEST(BlendTowardWhite, KeepsAtZeroAndWhitensAt255) {
    EXPECT_EQ(BlendTowardWhite(0x6A240A, 0), 0x6A240Au);
    EXPECT_EQ(BlendTowardWhite(0x6A240A, 255), 0xFFFFFFu);
    // 150 + 105 * x / 255 per channel
    EXPECT_EQ(BlendTowardWhite(0x000000, 150), 0x969696u);
    EXPECT_EQ(BlendTowardWhite(0x0000FF, 150), 0x9696FFu);
}

TEST(CornerCutShape, TakesThreePixelsAtEachCorner) {
    // In each corner the corner pixel and its two direct neighbours are cut; the diagonal
    // neighbour, such as (1, 1), stays.
    const QRegion shape = CornerCutShape(10, 6);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(9, 0), QPoint(8, 0), QPoint(9, 1),
          QPoint(0, 5), QPoint(1, 5), QPoint(0, 4), QPoint(9, 5), QPoint(8, 5), QPoint(9, 4)})
        EXPECT_FALSE(shape.contains(p)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(1, 1), QPoint(2, 0), QPoint(0, 2), QPoint(8, 4), QPoint(5, 3)})
        EXPECT_TRUE(shape.contains(p)) << p.x() << "," << p.y();
}
