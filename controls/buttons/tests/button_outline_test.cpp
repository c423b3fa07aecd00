/*
 * Pins the window outlines of the button shapes and the inner regions that painting clips to.
 * Straight and slanted shapes are probed by single pixels, mostly at the corners where the styles
 * differ, while round shapes are compared as whole regions. The last tests trace small keyed
 * pictures, which must lose their key-coloured pixels. Everything works on plain regions and
 * images, without a window.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "buttons/button_enums.h"
#include "buttons/button_outline.h"

using namespace buttons;

namespace {

// Lists the gaps row by row from the left, so expected lists must keep that order. Pixels beyond W
// x H are not looked at, which hides the extra row and column of the rectangle outline.
std::vector<QPoint> missingPixels(const QRegion& region, int W, int H) {
    std::vector<QPoint> missing;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!region.contains(QPoint(x, y))) missing.emplace_back(x, y);
    return missing;
}

}  // namespace

TEST(RectangleOutline, IsOnePixelLargerThanTheWindowWithoutCuts) {
    for (int style : std::initializer_list<int>{sb_w95, sb_Flat, sb_hover, sb_Netscape, kStyleNone})
        EXPECT_EQ(RectangleOutline(80, 24, style, true), QRegion(0, 0, 81, 25)) << style;
}

TEST(RectangleOutline, CutsAndBevelsTakeTheirCorners) {
    using P = std::vector<QPoint>;
    // The w31 look drops all four corner pixels, Java only the top right and bottom left, and a
    // disabled Java button none.
    EXPECT_EQ(missingPixels(RectangleOutline(20, 10, sb_w31, true), 20, 10),
              (P{{0, 0}, {19, 0}, {0, 9}, {19, 9}}));
    EXPECT_EQ(missingPixels(RectangleOutline(20, 10, sb_Java, true), 20, 10), (P{{19, 0}, {0, 9}}));
    EXPECT_TRUE(missingPixels(RectangleOutline(20, 10, sb_Java, false), 20, 10).empty());
    // Qt's rasterisation of the bevel triangles (legs 2 at the top, 3 at the bottom), pinned.
    const P bevel{{0, 0}, {1, 0},  {18, 0}, {19, 0}, {0, 1},  {19, 1},
                  {0, 8}, {19, 8}, {0, 9},  {1, 9},  {18, 9}, {19, 9}};
    EXPECT_EQ(missingPixels(RectangleOutline(20, 10, sb_XP, true), 20, 10), bevel);
    EXPECT_EQ(missingPixels(RectangleOutline(20, 10, sb_Macintosh, true), 20, 10), bevel);
}

TEST(SlantedOutline, LeftDiagonalWidensAndMarksItsSlant) {
    EXPECT_EQ(SlantRun(24), 25);
    // A slant over 24 rows takes 25 columns; a width of 28 grows to 33, eight more than the slant,
    // while 40 is already wide enough and stays.
    EXPECT_EQ(WidenedForSlant(28, 24), 33);
    EXPECT_EQ(WidenedForSlant(40, 24), 40);
    const Outline o = SlantedOutline(33, 24, sb_LeftDiagonal, sb_w95, true);
    EXPECT_EQ(o.contentLeft, 25);
    // The right side is straight, so the content runs to the full width.
    EXPECT_EQ(o.contentRight, 33);
    EXPECT_TRUE(o.window.contains(QPoint(0, 0)));
    EXPECT_FALSE(o.window.contains(QPoint(0, 23)));  // under the slant
    EXPECT_TRUE(o.window.contains(QPoint(32, 23)));
}

TEST(SlantedOutline, FullDiagonalMarksBothSlantsAndCutsNoCorner) {
    const Outline o = SlantedOutline(100, 24, sb_FullDiagonal, sb_XP, true);
    EXPECT_EQ(o.contentLeft, 25);
    // The right slant takes the same 25 columns: 100 - 25 = 75.
    EXPECT_EQ(o.contentRight, 75);
    EXPECT_TRUE(o.window.contains(QPoint(0, 0)));
    EXPECT_TRUE(o.window.contains(QPoint(97, 23)));
    EXPECT_FALSE(o.window.contains(QPoint(99, 0)));
}

// The w31 corner cuts apply to the left side of a right diagonal and to the right side of a left
// diagonal; the slanted side keeps its top corner.
TEST(SlantedOutline, CutsOnlyTheStraightSide) {
    const Outline right = SlantedOutline(60, 20, sb_RightDiagonal, sb_w31, true);
    EXPECT_FALSE(right.window.contains(QPoint(0, 0)));
    EXPECT_FALSE(right.window.contains(QPoint(0, 19)));
    const Outline left = SlantedOutline(60, 20, sb_LeftDiagonal, sb_w31, true);
    EXPECT_FALSE(left.window.contains(QPoint(59, 0)));
    EXPECT_TRUE(left.window.contains(QPoint(0, 0)));
}

TEST(RoundOutline, InnerRegionsAreEllipsesOneAndTwoPixelsIn) {
    const Outline o = RoundOutline(60, 30);
    EXPECT_EQ(o.window, QRegion(0, 0, 60, 30, QRegion::Ellipse));
    // Each step in moves the origin by one and takes two off both sizes, so the three ellipses
    // share a centre.
    EXPECT_EQ(o.inner1, QRegion(1, 1, 58, 28, QRegion::Ellipse));
    EXPECT_EQ(o.inner2, QRegion(2, 2, 56, 26, QRegion::Ellipse));
}

TEST(PixelOrInvalid, AnswersAllBitsOutsideThePicture) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x20, 0x30));
    // The answer has red in the low byte, so red 0x10, green 0x20, blue 0x30 reads 0x302010.
    EXPECT_EQ(PixelOrInvalid(image, 1, 1), 0x302010u);
    EXPECT_EQ(PixelOrInvalid(image, 2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(PixelOrInvalid(image, 0, -1), 0xFFFFFFFFu);
}

TEST(TracePictureOutline, KeyColouredPixelsLeaveTheOutline) {
    // A magenta-keyed 10 x 8 picture with a 4 x 4 blue square at (3, 2); one near-key pixel.
    QImage picture(10, 8, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    for (int y = 2; y < 6; ++y)
        for (int x = 3; x < 7; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 200));
    // Off the key by two in red and green, close enough to count as key; the trace rewrites it in
    // the picture passed in.
    picture.setPixel(0, 7, qRgb(253, 2, 255));
    const Outline o = TracePictureOutline(picture, 10, 8);
    EXPECT_EQ(o.window, QRegion(3, 2, 4, 4));
    EXPECT_EQ(picture.pixel(0, 7), qRgb(255, 0, 255));  // set to the key exactly
    // inner regions shrink the square by one and two pixels and are aligned on the outline
    EXPECT_EQ(o.inner1.boundingRect(), QRect(4, 3, 2, 2));
    // Two pixels off each side of a 4 x 4 square leave nothing.
    EXPECT_TRUE(o.inner2.isEmpty());
}

// White fills all 24 colour bits, as does the answer for pixels past the picture. Only column 0 is
// white here, so the outline starts at x = 1 and still reaches the right, top and bottom borders.
TEST(TracePictureOutline, WhiteKeyAlsoMatchesThePixelsPastThePicture) {
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 4; ++y)
        for (int x = 1; x < 6; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    const Outline o = TracePictureOutline(picture, 6, 4);
    EXPECT_EQ(o.window, QRegion(1, 0, 5, 4));
}
