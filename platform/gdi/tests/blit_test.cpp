// Block transfers: raster operations on 2 × 2 images, monochrome conversions, stretching,
// colour keys, alpha and gradients.

#include <gtest/gtest.h>

#include <array>

#include "gdi/alpha.h"
#include "gdi/blit.h"
#include "gdi/gradient.h"
#include "testsupport/image_probe.h"

using namespace gdi;
using testsupport::kBlack;
using testsupport::kRed;
using testsupport::kWhite;
using testsupport::pixelAt;

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
// A half-level channel keeps brush bits apart from the all-or-nothing channels of the other
// colours, so a raster operation that mixes in the brush shows it as 128.
constexpr COLORREF kGrey = RGB(128, 128, 128);

using Quad = std::array<COLORREF, 4>;  // (0,0) (1,0) (0,1) (1,1)

// The DC draws straight into image, so the pixels are in place when the function returns it. Entry
// i goes to column i % 2 and row i / 2: entry 2 lands at (0,1).
QImage quad(const Quad& q) {
    QImage image = testsupport::blankImage(2, 2, 0);
    DC dc(image);
    for (int i = 0; i < 4; ++i)
        dc.SetPixel(i % 2, i / 2, q[size_t(i)]);
    return image;
}

// Reads in the order in which quad() writes, so a result compares directly with a Quad literal.
Quad pixels(const QImage& image) {
    return {pixelAt(image, 0, 0), pixelAt(image, 1, 0), pixelAt(image, 0, 1), pixelAt(image, 1, 1)};
}

// The four positions pair different source and destination colours, and each expected value
// follows bit by bit. ROP_DSna keeps destination bits where the source is clear: yellow without
// green leaves red at (0,1). ROP_PSDPxax takes the destination where the source is set and the
// brush elsewhere: green over yellow with a grey brush gives RGB(128, 255, 128).
TEST(Blit, EachRasterOperationCombinesPatternSourceAndDestination) {
    const Quad source = {kBlack, kWhite, kGreen, kRed};
    const Quad dest = {kWhite, kWhite, kYellow, kBlack};
    struct Case {
        uint32_t rop;
        Quad expected;
    };
    const Case cases[] = {
        {SRCCOPY, source},
        {SRCAND, {kBlack, kWhite, kGreen, kBlack}},
        {SRCPAINT, {kWhite, kWhite, kYellow, kRed}},
        {ROP_DSna, {kWhite, kBlack, kRed, kBlack}},
        {ROP_PSDPxax, {kGrey, kWhite, RGB(128, 255, 128), RGB(0, 128, 128)}},
        {PATCOPY, {kGrey, kGrey, kGrey, kGrey}},
        {DSTINVERT, {kBlack, kBlack, RGB(0, 0, 255), kWhite}},
    };
    for (const Case& c : cases) {
        // The blit overwrites its destination, so each case needs new images.
        QImage src = quad(source), dst = quad(dest);
        DC s(src), d(dst);
        // The selected brush is the pattern operand; operations without a pattern must give the
        // same result despite it.
        d.SelectObject(CreateSolidBrush(kGrey));
        EXPECT_TRUE(BitBlt(d, 0, 0, 2, 2, &s, 0, 0, c.rop));
        EXPECT_EQ(pixels(dst), c.expected) << std::hex << c.rop;
    }
}

TEST(Blit, OperationsThatNeedASourceRefuseNone) {
    QImage dst = quad({kWhite, kWhite, kWhite, kWhite});
    DC d(dst);
    EXPECT_FALSE(BitBlt(d, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    // PATCOPY needs no source, so here it is the negative width that makes the call fail.
    EXPECT_FALSE(BitBlt(d, 0, 0, -2, 2, nullptr, 0, 0, PATCOPY));
    EXPECT_EQ(pixels(dst), (Quad{kWhite, kWhite, kWhite, kWhite}));
}

// Conversion to monochrome tests for equality with the background colour, not for brightness: the
// white pixel at (0,1) becomes 0 because the background is the key.
TEST(Blit, ColourToMonochromeMarksTheSourceBackgroundWhite) {
    constexpr COLORREF key = RGB(255, 0, 255);
    QImage src = quad({key, kRed, kWhite, key});
    QImage mask = MonochromeBitmap(2, 2);
    DC s(src), m(mask);
    // The colour to match is set on the source context, not on the mask's.
    s.SetBkColor(key);
    BitBlt(m, 0, 0, 2, 2, &s, 0, 0, SRCCOPY);
    EXPECT_EQ(mask.pixelIndex(0, 0), 1);
    EXPECT_EQ(mask.pixelIndex(1, 0), 0);
    EXPECT_EQ(mask.pixelIndex(0, 1), 0);
    EXPECT_EQ(mask.pixelIndex(1, 1), 1);
}

// Expansion works the other way round: a 0 bit becomes the text colour and a 1 bit the background
// colour, both taken from the destination context. The bitmap starts with its bits clear, so the
// two pixels not set below come out in the text colour.
TEST(Blit, MonochromeToColourTakesTheDestinationTextAndBackgroundColours) {
    QImage mono = MonochromeBitmap(2, 2);
    mono.setPixel(1, 0, 1);
    mono.setPixel(0, 1, 1);
    QImage dst = quad({kBlack, kBlack, kBlack, kBlack});
    DC s(mono), d(dst);
    d.SetTextColor(RGB(10, 20, 30));
    d.SetBkColor(RGB(200, 100, 50));
    BitBlt(d, 0, 0, 2, 2, &s, 0, 0, SRCCOPY);
    EXPECT_EQ(pixels(dst),
              (Quad{RGB(10, 20, 30), RGB(200, 100, 50), RGB(200, 100, 50), RGB(10, 20, 30)}));
}

TEST(Blit, MaskedDrawingLeavesTheKeyColourTransparent) {
    // The masked-bitmap recipe: a mask of the key, the key blacked out of a copy, the mask
    // ANDed onto the destination, then the copy ORed over it.
    constexpr COLORREF key = RGB(255, 0, 255);
    QImage picture = quad({key, kRed, kGreen, key});
    QImage dest = quad({kYellow, kYellow, kGrey, kGrey});
    QImage mask = MonochromeBitmap(2, 2);
    QImage colour = ColorBitmap(2, 2);
    DC p(picture), d(dest), m(mask), c(colour);
    BitBlt(c, 0, 0, 2, 2, &p, 0, 0, SRCCOPY);
    // The mask has to be made while the key is still the background of c: it comes out as 1, 0, 0,
    // 1. The blits after it need black and white instead, which is why the colours change in
    // between.
    c.SetBkColor(key);
    BitBlt(m, 0, 0, 2, 2, &c, 0, 0, SRCCOPY);
    c.SetTextColor(kBlack);
    c.SetBkColor(kWhite);
    // The mask expands to white at the key pixels and black elsewhere, so D and not S clears the
    // key pixels of c and keeps the rest: black, red, green, black.
    BitBlt(c, 0, 0, 2, 2, &m, 0, 0, ROP_DSna);
    d.SetTextColor(kBlack);
    d.SetBkColor(kWhite);
    // White mask pixels keep the destination and black ones clear it, leaving yellow, black,
    // black, grey. The OR that follows then has black on one side at every pixel, so no colours
    // mix.
    BitBlt(d, 0, 0, 2, 2, &m, 0, 0, SRCAND);
    BitBlt(d, 0, 0, 2, 2, &c, 0, 0, SRCPAINT);
    EXPECT_EQ(pixels(dest), (Quad{kYellow, kRed, kGreen, kGrey}));
}

// Destination column x takes source column x * 2 / 4, rounded down, so columns 0 and 1 read column
// 0, and 2 and 3 read column 1. Rows work alike, and (2,1) therefore takes source pixel (1,0).
TEST(Blit, StretchTakesTheNearestSourcePixel) {
    QImage src = quad({kRed, kGreen, kYellow, kBlack});
    QImage dst = testsupport::blankImage(4, 4, kWhite);
    DC s(src), d(dst);
    StretchBlt(d, 0, 0, 4, 4, &s, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(pixelAt(dst, 1, 1), kRed);
    EXPECT_EQ(pixelAt(dst, 2, 1), kGreen);
    EXPECT_EQ(pixelAt(dst, 1, 2), kYellow);
    EXPECT_EQ(pixelAt(dst, 3, 3), kBlack);
}

TEST(Blit, OverlappingCopyWithinOneImageReadsTheOldPixels) {
    QImage image = testsupport::blankImage(1, 4, kWhite);
    DC dc(image);
    for (int y = 0; y < 4; ++y)
        dc.SetPixel(0, y, RGB(y, 0, 0));
    // Copying in place from the top down would carry row 0 into every row below it. Row 3 must end
    // up with the 2 that row 2 held beforehand.
    BitBlt(dc, 0, 1, 1, 3, &dc, 0, 0, SRCCOPY);  // down by one row
    EXPECT_EQ(pixelAt(image, 0, 1), RGB(0, 0, 0));
    EXPECT_EQ(pixelAt(image, 0, 3), RGB(2, 0, 0));
}

TEST(Blit, TransparentBltLeavesOutTheKeyColour) {
    QImage src = quad({kRed, kGreen, kGreen, kBlack});
    QImage dst = quad({kWhite, kWhite, kWhite, kWhite});
    DC s(src), d(dst);
    TransparentBlt(d, 0, 0, 2, 2, s, 0, 0, 2, 2, kGreen);
    EXPECT_EQ(pixels(dst), (Quad{kRed, kWhite, kWhite, kBlack}));
}

// With white over black, each result channel equals the constant alpha itself: 255 * 64 / 255 =
// 64.
TEST(Blit, AlphaBlendWeighsTheSourceByTheConstantAlpha) {
    struct Case {
        uint8_t alpha;
        COLORREF expected;
    };
    for (const Case& c : {Case{0, kBlack}, Case{255, kWhite}, Case{128, RGB(128, 128, 128)},
                          Case{64, RGB(64, 64, 64)}}) {
        QImage src = quad({kWhite, kWhite, kWhite, kWhite});
        QImage dst = quad({kBlack, kBlack, kBlack, kBlack});
        DC s(src), d(dst);
        BLENDFUNCTION blend;
        blend.SourceConstantAlpha = c.alpha;
        EXPECT_TRUE(AlphaBlend(d, 0, 0, 2, 2, s, 0, 0, 2, 2, blend));
        EXPECT_EQ(pixelAt(dst, 1, 1), c.expected) << int(c.alpha);
    }
    QImage src = quad({}), dst = quad({});
    DC s(src), d(dst);
    BLENDFUNCTION perPixel;
    // Alpha per source pixel is refused; only the constant alpha is accepted here.
    perPixel.AlphaFormat = AC_SRC_ALPHA;
    EXPECT_FALSE(AlphaBlend(d, 0, 0, 2, 2, s, 0, 0, 2, 2, perPixel));
}

TEST(Gradient, RunsFromTheFirstVertexColourTowardsTheSecond) {
    QImage image = testsupport::blankImage(10, 4, kWhite);
    DC dc(image);
    // A default GRADIENT_RECT joins the first two vertices.
    const GRADIENT_RECT g;
    // The second vertex on the left: the colours follow the vertices, not their order.
    const std::array<TRIVERTEX, 2> h = {vertex(10, 4, RGB(200, 0, 100)), vertex(0, 0, kBlack)};
    ASSERT_TRUE(GradientFill(dc, h, std::span(&g, 1), GRADIENT_FILL_RECT_H));
    EXPECT_EQ(pixelAt(image, 0, 0), kBlack);
    EXPECT_EQ(pixelAt(image, 0, 3), kBlack);
    EXPECT_EQ(pixelAt(image, 5, 2), RGB(100, 0, 50));
    EXPECT_EQ(pixelAt(image, 9, 0), RGB(180, 0, 90));  // 9/10 of the way

    // Channels run over 16 bits and the pixel takes the high byte. Halfway down, 65535 less 32767
    // is 32768, which gives 128; at row 3 of 4 about 16384 is left, which gives 64. Blue only
    // falls from 0xFFFF to 0xFF00, so it stays 255.
    const std::array<TRIVERTEX, 2> v = {TRIVERTEX{0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0},
                                        TRIVERTEX{10, 4, 0, 0, 0xFF00, 0}};
    ASSERT_TRUE(GradientFill(dc, v, std::span(&g, 1), GRADIENT_FILL_RECT_V));
    EXPECT_EQ(pixelAt(image, 3, 0), kWhite);
    EXPECT_EQ(pixelAt(image, 3, 2), RGB(128, 128, 255));
    EXPECT_EQ(pixelAt(image, 9, 3), RGB(64, 64, 255));
    EXPECT_FALSE(GradientFill(dc, v, std::span(&g, 1), GRADIENT_FILL_TRIANGLE));
    // The edges lie a billion pixels apart, so an offset of 500,000,005 times a channel difference
    // of 255 no longer fits in 32 bits. Column 5 is just past halfway, and 127.5 is cut to 127.
    const std::array<TRIVERTEX, 2> huge = {vertex(-500'000'000, 0, kBlack),
                                           vertex(500'000'000, 4, kWhite)};
    ASSERT_TRUE(GradientFill(dc, huge, std::span(&g, 1), GRADIENT_FILL_RECT_H));
    EXPECT_EQ(pixelAt(image, 5, 0), RGB(127, 127, 127));
    // Index 2 is past the end of the two vertices, and the call must refuse it.
    const GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(GradientFill(dc, v, std::span(&bad, 1), GRADIENT_FILL_RECT_V));
}

}  // namespace
