/*
 * Checks the plain calculations behind tab drawing, with no window or control: the horizontal
 * extent of each row of a tab with slanted ends, the colour of each gradient row, and the access
 * key in a caption. Rectangles here include their bottom row, so a height is bottom - top + 1.
 */
#include <gtest/gtest.h>

#include "tabs/tab_shape.h"
#include "tabs/tab_types.h"

using namespace tabs;

TEST(TabShape, BothEndsSlantedStepFourInsetsTheFirstRowsThenStaysOneAndZero) {
    // With 4 steps the first row starts 5 in (10 + 5 = 15) and ends 4 in (50 - 4 = 46). Both
    // insets lose one per row until row 4, and then stay at 1 and 0.
    const auto rows = tabShapeRows(gdi::RECT{10, 0, 50, 9}, 4, true, true);
    ASSERT_EQ(rows.size(), 10u);
    const int left[] = {15, 14, 13, 12, 11, 11, 11, 11, 11, 11};
    const int right[] = {46, 47, 48, 49, 50, 50, 50, 50, 50, 50};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y, int(i));
        EXPECT_EQ(rows[i].from, left[i]) << i;
        EXPECT_EQ(rows[i].to, right[i]) << i;
    }
}

TEST(TabShape, EndsFollowTheirFlags) {
    struct Case {
        int16_t steps;
        bool left, right;
        int firstFrom, firstTo;
    };
    // With 2 steps the first row starts at 10 + 3 = 13 when the left end is slanted, and ends at
    // 40 - 2 = 38 when the right end is cut.
    const Case cases[] = {
        {2, true, false, 13, 40},   // left slanted only: the right end stays straight
        {2, false, true, 10, 38},   // left flag clear: right end cut
        {2, false, false, 10, 38},  // no left flag: the right end is cut all the same
        {-1, true, true, 10, 40},   // plain rows
    };
    for (const Case& c : cases) {
        const auto rows = tabShapeRows(gdi::RECT{10, 0, 40, 5}, c.steps, c.left, c.right);
        EXPECT_EQ(rows.front().from, c.firstFrom) << c.steps << c.left << c.right;
        EXPECT_EQ(rows.front().to, c.firstTo) << c.steps << c.left << c.right;
    }
}

TEST(TabShape, GradientFromBlackToWhiteGivesEachRowItsGreyLevel) {
    // Rows 0 to 255 make 256, one for each grey level, so any rounding slip shows up.
    const auto colors =
        gradientRowColors(gdi::RECT{0, 0, 10, 255}, gdi::RGB(0, 0, 0), gdi::RGB(255, 255, 255));
    ASSERT_EQ(colors.size(), 256u);
    for (int r = 0; r < 256; ++r)
        EXPECT_EQ(colors[size_t(r)], gdi::RGB(r, r, r)) << r;
}

TEST(TabShape, GradientOneRowHighTakesTheStartColour) {
    // Top equals bottom, so there is no distance to blend over.
    const auto colors =
        gradientRowColors(gdi::RECT{0, 4, 10, 4}, gdi::RGB(1, 2, 3), gdi::RGB(200, 200, 200));
    EXPECT_EQ(colors, std::vector<gdi::COLORREF>{gdi::RGB(1, 2, 3)});
}

TEST(TabShape, AccessKeyIsTheCharacterAfterTheLastSingleAmpersand) {
    // A doubled ampersand is a literal one and gives no key; of several single ones the last wins,
    // so "&a&b" gives B, 66. An ampersand at the very end has no character after it and gives 0.
    const struct {
        const char* caption;
        int16_t key;
    } cases[] = {{"Save && E&xit", 88}, {"R&&D", 0}, {"&a&b", 66},
                 {"Plain", 0},          {"End&", 0}, {"&general", 71}};
    for (const auto& c : cases)
        EXPECT_EQ(accessKeyOf(QString::fromLatin1(c.caption)), c.key) << c.caption;
}
