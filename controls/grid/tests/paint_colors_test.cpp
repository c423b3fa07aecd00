// Colour arithmetic and the theme colour sets.

#include <gtest/gtest.h>

#include "gdi/color.h"
#include "gdi/visual_styles.h"
#include "grid/paint/grid_colors.h"
#include "grid/paint/theme_colors.h"
#include "runtime/error.h"

namespace grid {
namespace {

using gdi::RGB;

// The weight runs from 0 to 255: 255 gives the first colour and 0 the second. At 128, red is 255 *
// 128 / 255 = 128 and blue 255 * 127 / 255 = 127; at 150, black over white leaves 105 in each
// channel.
TEST(GridColors, BlendColorWeighsTheFirstColour) {
    struct Case {
        int64_t a, b;
        int weight;
        int32_t expected;
    };
    const Case cases[] = {
        {RGB(255, 0, 0), RGB(0, 0, 255), 128, int32_t(RGB(128, 0, 127))},
        {RGB(10, 20, 30), RGB(200, 100, 50), 255, int32_t(RGB(10, 20, 30))},
        {RGB(10, 20, 30), RGB(200, 100, 50), 0, int32_t(RGB(200, 100, 50))},
        {RGB(0, 0, 0), RGB(255, 255, 255), 150, int32_t(RGB(105, 105, 105))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendColor(c.a, c.b, c.weight), c.expected);
}

// The amount is added to each channel and the result held within 0 to 255: 255 - 50 = 205, 16 - 50
// stops at 0 and 240 + 50 stops at 255.
TEST(GridColors, AdjustColorTranslatesAndClamps) {
    EXPECT_EQ(AdjustColor(RGB(255, 255, 255), -50), int32_t(RGB(205, 205, 205)));
    EXPECT_EQ(AdjustColor(RGB(16, 16, 16), -50), 0);
    EXPECT_EQ(AdjustColor(RGB(240, 240, 240), 50), int32_t(RGB(255, 255, 255)));
    // A system colour is translated first: button face (192, 192, 192) in the classic table.
    const gdi::COLORREF face = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    // The expected colour is worked out from the system table, so the test does not fix the
    // table's own value.
    EXPECT_EQ(AdjustColor(0x8000000F, -10),
              int32_t(RGB(gdi::GetRValue(face) - 10, gdi::GetGValue(face) - 10,
                          gdi::GetBValue(face) - 10)));
    // A colour that does not translate counts as white.
    EXPECT_EQ(AdjustColor(0x7F000000, -55), int32_t(RGB(200, 200, 200)));
}

// Unlike AdjustColor, this does not look up system colours: 0x8000000F is read as red 15 with
// green and blue 0, and 40 less takes every channel to 0.
TEST(GridColors, ShiftColorMovesAndClampsRawChannels) {
    EXPECT_EQ(ShiftColor(RGB(250, 10, 128), 10), int32_t(RGB(255, 20, 138)));
    EXPECT_EQ(ShiftColor(RGB(250, 10, 128), -20), int32_t(RGB(230, 0, 108)));
    // Taken raw, a system colour shifted down gives black (the row-number separator).
    EXPECT_EQ(ShiftColor(0x8000000F, -40), 0);
}

TEST(GridColors, ToIntegerWrapsSixteenBits) {
    EXPECT_EQ(ToInteger(65280), -256);
    EXPECT_EQ(ToInteger(32767), 32767);
    EXPECT_EQ(ToInteger(32768), -32768);
    // Taking 65536 away once brings 65280 to -256, but 98304 only to 32768, which is still too
    // large for sixteen bits, so it raises an error.
    EXPECT_THROW(ToInteger(98304), rt::RuntimeError);
}

TEST(GridColors, TranslateColorFailsWithMinusOne) {
    EXPECT_EQ(GridTranslateColor(0x00123456), 0x00123456);
    EXPECT_EQ(GridTranslateColor(0x80000005), int32_t(gdi::GetSysColor(gdi::COLOR_WINDOW)));
    // The failure value cannot be mistaken for a colour, since a translated colour uses only the
    // low 24 bits.
    EXPECT_EQ(GridTranslateColor(0x7F000000), -1);
}

TEST(ThemeColors, FiveSetsWithTheirGridColour) {
    struct Case {
        int32_t theme;
        uint32_t backColorBkg, backColorSel, foreColorSel, gridColor;
    };
    // Plain values hold blue in the high byte and red in the low one, so 0xC56A31 is red 0x31,
    // green 0x6A, blue 0xC5.
    const Case cases[] = {
        {Blue, 0x8000000C, 0xC56A31, 0xFFFFFF, 0xF9BE96},
        {silver, 0x8000000C, 0xBFB4B2, 0x000000, 0xAB9B9B},
        {Olive, 0x8000000C, 0x70A093, 0xFFFFFF, 0x82BAA4},
        {Storm, 0x6A7D6A, 0x778A77, 0xE1F9F7, 0x95B8AF},
        {Earth, 0x0F4C66, 0x37748E, 0xE1EEF9, 0x629FB9},
    };
    for (const Case& c : cases) {
        ThemeColors colors;
        SetDefaultThemeColor(c.theme, 0, colors);
        EXPECT_EQ(colors.BackColorBkg, c.backColorBkg) << c.theme;
        EXPECT_EQ(colors.BackColorSel, c.backColorSel) << c.theme;
        EXPECT_EQ(colors.ForeColorSel, c.foreColorSel) << c.theme;
        EXPECT_EQ(colors.GridColor, c.gridColor) << c.theme;
        // Window background and text are the same in all five sets and stay system colours, not
        // fixed ones.
        EXPECT_EQ(colors.BackColor, 0x80000005u);
        EXPECT_EQ(colors.ForeColor, 0x80000008u);
    }
}

TEST(ThemeColors, GradientSelectionKeepsWindowTextAndOtherThemesChangeNothing) {
    ThemeColors colors;
    // With 0 as the second argument Blue selects in white text; with 1 it uses the window text
    // colour.
    SetDefaultThemeColor(Blue, 1, colors);
    EXPECT_EQ(colors.ForeColorSel, 0x80000008u);

    ThemeColors untouched;
    // A marker value shows whether a call wrote to the set at all.
    untouched.BackColorSel = 0x123456;
    for (int32_t theme : {int32_t(CustomTheme), int32_t(Autodetect), 99, -1}) {
        SetDefaultThemeColor(theme, 0, untouched);
        EXPECT_EQ(untouched.BackColorSel, 0x123456u);
    }
}

TEST(ThemeColors, DetectionFollowsTheVisualStyle) {
    {
        // The style setting lasts until the end of its block, so each case starts without the one
        // before it.
        gdi::ScopedVisualStyle off(std::nullopt);
        EXPECT_EQ(DetectTheme(), CustomTheme);
        EXPECT_EQ(GetThemeName(), QStringLiteral("Classic"));
    }
    const std::pair<QString, int32_t> cases[] = {
        {QStringLiteral("Metallic"), silver},
        {QStringLiteral("HomeStead"), Olive},
        {QStringLiteral("NormalColor"), Blue},
    };
    for (const auto& [scheme, theme] : cases) {
        gdi::ScopedVisualStyle on(scheme);
        EXPECT_EQ(DetectTheme(), theme) << scheme.toStdString();
    }
}

}  // namespace
}  // namespace grid
