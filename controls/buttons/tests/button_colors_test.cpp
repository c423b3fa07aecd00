/*
 * Pins the colour arithmetic behind the button looks: shading one colour, spreading two colours
 * over gradient bands, and deriving the face colours of a style. Exact shading results come first
 * in a table, then the avoid and invert flags get tests of their own. The derived face colours at
 * the end reuse several table values, so a change in shading shows up in both places.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "buttons/button_colors.h"
#include "buttons/button_enums.h"
#include "testsupport/case_name.h"

using namespace buttons;

struct ShadeCase {
    uint32_t colour;
    int amount;
    bool scaleBlue;
    uint32_t expected;
};

class ShadeColorTable : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeColorTable, GivesTheLookColours) {
    const ShadeCase c = GetParam();
    // Shade takes a constant amount, while the tests further down call ShadeColor with a variable
    // because it can change the amount.
    EXPECT_EQ(Shade(c.colour, c.amount, c.scaleBlue), c.expected)
        << std::hex << c.colour << " " << std::dec << c.amount;
}

// Colours keep red in the low byte. Unless clamped, red moves by the exact amount and green ends
// one higher: 0xFF - 32 = 0xDF beside 0xE0. Blue matches green unless scaled, where it becomes
// 0xD6.
INSTANTIATE_TEST_SUITE_P(Values, ShadeColorTable,
                         ::testing::Values(ShadeCase{0xFFFFFF, -32, false, 0xE0E0DF},
                                           ShadeCase{0xFFFFFF, -32, true, 0xD6E0DF},
                                           ShadeCase{0x808080, -16, false, 0x717170},
                                           ShadeCase{0x808080, 16, true, 0x8B9190},
                                           ShadeCase{0x808080, 12, false, 0x8D8D8C},
                                           ShadeCase{0x8080FF, 48, true, 0xA1B1FF},
                                           ShadeCase{0xDFDFDF, 8, false, 0xE8E8E7},
                                           ShadeCase{0x808080, -26, false, 0x676766},
                                           // every channel is clamped
                                           ShadeCase{0xFFFFFF, 300, false, 0xFFFFFF},
                                           ShadeCase{0x102030, -200, true, 0x000000}),
                         [](const auto& test) {
                             // Test names must be unique, and the first two cases differ only in
                             // scaleBlue, so that flag is part of the name.
                             const ShadeCase& c = test.param;
                             char colour[16];
                             std::snprintf(colour, sizeof colour, "Colour%06X", c.colour);
                             return testsupport::caseName({colour, std::to_string(c.amount),
                                                           c.scaleBlue ? "BlueScaled" : "Grey"});
                         });

// With avoid set, -10 on black would vanish in the clamp, so it turns into +10 and the caller sees
// the new amount. A zero amount on white becomes -64.
TEST(ShadeColor, AvoidFlipsTheAmountAwayFromBlackAndHandsItBack) {
    int16_t amount = -10;
    EXPECT_EQ(ShadeColor(0x000000, amount, false, true), 0x0A0A0Au);
    EXPECT_EQ(amount, 10);

    int16_t zero = 0;
    EXPECT_EQ(ShadeColor(0xFFFFFF, zero, false, true), 0xC0C0BFu);
    EXPECT_EQ(zero, -64);
}

TEST(ShadeColor, InvertMirrorsEveryChannelAfterClamping) {
    int16_t amount = 0;
    EXPECT_EQ(ShadeColor(0x000000, amount, false, false, true), 0xFFFFFFu);
}

TEST(GradientColors, RunsFromTheFirstColourExactlyToTheLastStep) {
    const auto colours = GradientColors(40, 0x000000, 0xFFFFFF);
    ASSERT_EQ(colours.size(), 40u);
    EXPECT_EQ(colours.front(), 0x000000u);
    EXPECT_EQ(colours.back(), 0xFFFFFFu);
    // channels rise monotonically
    for (size_t k = 1; k < colours.size(); ++k)
        EXPECT_GE(colours[k] & 0xFF, colours[k - 1] & 0xFF);
}

// A single band has no step between two colours, so it takes the first one; zero bands give an
// empty list.
TEST(GradientColors, OneBandIsTheFromColourWithoutDividingByZero) {
    EXPECT_EQ(GradientColors(1, 0x123456, 0xFFFFFF), std::vector<uint32_t>{0x123456});
    EXPECT_TRUE(GradientColors(0, 0x123456, 0xFFFFFF).empty());
}

TEST(DeriveFaceColors, FollowTheLook) {
    const FaceColors xp = DeriveFaceColors(sb_XP, 0x8080FF, 0x8080FF);
    // This is the back colour shaded by 48 with blue scaled, as in the table; the shadow then
    // starts from this shaded face, not from the back colour.
    EXPECT_EQ(xp.face, 0xA1B1FFu);
    EXPECT_EQ(xp.shadow, Shade(0xA1B1FF, -32, true));
    EXPECT_EQ(xp.light, 0xD6E0DFu);

    const FaceColors mac = DeriveFaceColors(sb_Macintosh, 0xC0C0C0, 0xFFFFFF);
    // Equals 0x808080 shaded by -16, so it does not follow the 0xC0C0C0 passed in.
    EXPECT_EQ(mac.shadow, 0x717170u);
    EXPECT_EQ(mac.light, 0x8B9190u);
    EXPECT_EQ(mac.hoverFace, 0xFFFFFFu);

    const FaceColors java = DeriveFaceColors(sb_Java, 0xC0C0C0, 0xC0C0C0);
    EXPECT_EQ(java.face, 0xC0C0C0u);
    EXPECT_EQ(java.shadow, 0x8D8D8Cu);

    for (int style :
         std::initializer_list<int>{sb_w95, sb_w31, sb_Flat, sb_hover, sb_Netscape, kStyleNone}) {
        const FaceColors other = DeriveFaceColors(style, 0x336699, 0x112233);
        // The remaining styles share one rule: the shadow equals the face and the light colour is
        // fixed.
        EXPECT_EQ(other.shadow, other.face) << style;
        EXPECT_EQ(other.light, 0xE0E0DFu) << style;
    }
}
