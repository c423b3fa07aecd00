// Figures, lines and pixels with the device context's geometry, mix modes and clip.

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "gdi/dc.h"
#include "testsupport/image_probe.h"

using namespace gdi;
using testsupport::kBlack;
using testsupport::kRed;
using testsupport::kWhite;
using testsupport::pixelArt;

namespace {

const std::map<testsupport::Colour, char> kLegend = {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'r'}};

// Gives each test a new 8 × 6 white surface and a context on it. image must stay declared before
// dc: members are built in this order, and dc draws into image.
class DcTest : public ::testing::Test {
  protected:
    QImage image = testsupport::blankImage(8, 6, kWhite);
    DC dc{image};
    // Reads the image directly, so the context's clip does not hide anything from the comparison.
    std::string art() const {
        return pixelArt(image, image.rect(), kLegend).join('\n').toStdString();
    }
    std::string row(int y) const {
        return pixelArt(image, QRect(0, y, 8, 1), kLegend)[0].toStdString();
    }
};

// Right and bottom are exclusive: (1,1,6,5) covers columns 1 to 5 and rows 1 to 4. No pen is
// selected, so the black outline also pins the default pen.
TEST_F(DcTest, OnePixelRectangleCoversLeftToRightMinusOneAndFillsInside) {
    dc.SelectObject(CreateSolidBrush(kRed));
    dc.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(art(),
              "........\n"
              ".#####..\n"
              ".#rrr#..\n"
              ".#rrr#..\n"
              ".#####..\n"
              "........");
}

// Without an outline the last column and row are not filled either: (1,1,4,4) paints only columns
// and rows 1 and 2.
TEST_F(DcTest, RectangleWithoutPenFillsOnePixelLess) {
    dc.SelectObject(NullPen());
    dc.SelectObject(CreateSolidBrush(kRed));
    dc.Rectangle(1, 1, 4, 4);
    // Four rows of 8 characters and the three line breaks between them make 35.
    EXPECT_EQ(art().substr(0, 35),
              "........\n"
              ".rr.....\n"
              ".rr.....\n"
              "........");
}

// The end point left out depends on the direction: 1 to 6 paints columns 1 to 5, while 6 to 1
// paints columns 6 to 2. The current position still becomes the end point, so a following LineTo
// starts on the pixel that was left out.
TEST_F(DcTest, LineToLeavesOutItsEndPointAndMovesTheCurrentPosition) {
    struct Case {
        POINT from, to;
        QString row;  // row 2
    };
    for (const Case& c : {Case{{1, 2}, {6, 2}, ".#####.."}, Case{{6, 2}, {1, 2}, "..#####."}}) {
        image.fill(Qt::white);
        dc.MoveToEx(c.from.x, c.from.y);
        dc.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(row(2), c.row.toStdString());
        EXPECT_EQ(dc.currentPosition(), c.to);
    }
}

// Along a row or a column, in either direction, a line leaves out its end point and keeps to
// the clip, however the clip is shaped.
TEST_F(DcTest, RowAndColumnLinesLeaveOutTheirEndAndKeepToTheClip) {
    // The clip is two separate blocks: rows 0 and 1 in full, and columns 0 to 2 of rows 4 and 5.
    // The upward line in column 0 therefore shows at rows 5, 4 and 1, vanishes at 3 and 2, and
    // leaves out its end at row 0.
    dc.setClip(QRegion(0, 0, 8, 2) + QRegion(0, 4, 3, 2));
    dc.SelectObject(CreatePen(PS_SOLID, 1, kBlack));
    const std::array<std::array<POINT, 2>, 4> lines = {{
        {POINT{7, 0}, POINT{1, 0}},
        {POINT{0, 5}, POINT{0, 0}},
        {POINT{2, 1}, POINT{6, 1}},
        {POINT{2, 4}, POINT{2, 6}},
    }};
    for (const auto& line : lines) {
        dc.MoveToEx(line[0].x, line[0].y);
        dc.LineTo(line[1].x, line[1].y);
    }
    EXPECT_EQ(art(),
              "..######\n"
              "#.####..\n"
              "........\n"
              "........\n"
              "#.#.....\n"
              "#.#.....");
}

TEST_F(DcTest, PolylineThroughABoxDrawsEveryPixelOnce) {
    // XOR shows a pixel drawn twice as white again.
    dc.SetROP2(R2_XORPEN);
    // White XORed onto white gives black, so one pass over the white surface shows as '#'.
    dc.SelectObject(CreatePen(PS_SOLID, 1, kWhite));
    // Each segment leaves its end point to the next one, and the last leaves (1,1) to the first. A
    // segment that also drew its end would turn the corners white again.
    const std::array<POINT, 5> box = {{{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}}};
    dc.Polyline(box);
    EXPECT_EQ(art(),
              "........\n"
              ".#####..\n"
              ".#...#..\n"
              ".#...#..\n"
              ".#####..\n"
              "........");
}

// The pattern repeats every 6 pixels, so 14 pixels hold two full periods and two pixels of a
// third. MoveToEx starts the pattern afresh, so the second pass puts its dashes on the first
// pass's, and only the gaps change.
TEST_F(DcTest, DottedPenDrawsThreeOnThreeOffAndFillsGapsOnlyWhenOpaque) {
    QImage wide = testsupport::blankImage(14, 1, kWhite);
    DC line(wide);
    line.SelectObject(CreatePen(PS_DOT, 1, kBlack));
    line.SetBkColor(kRed);
    line.SetBkMode(TRANSPARENT);
    line.MoveToEx(0, 0);
    line.LineTo(14, 0);
    EXPECT_EQ(pixelArt(wide, wide.rect(), kLegend)[0].toStdString(), "###...###...##");
    line.SetBkMode(OPAQUE);
    line.MoveToEx(0, 0);
    line.LineTo(14, 0);
    EXPECT_EQ(pixelArt(wide, wide.rect(), kLegend)[0].toStdString(), "###rrr###rrr##");
}

TEST_F(DcTest, LinesAndFiguresFarOutsideTheSurfaceDrawOnlyWhatShows) {
    QImage wide = testsupport::blankImage(14, 1, kWhite);
    DC line(wide);
    line.SelectObject(CreatePen(PS_DOT, 1, kBlack));
    line.SetBkMode(TRANSPARENT);
    // Column 0 is step 5 of the line, the last pixel of a gap, and the next dash begins at column
    // 1. A line cut to the surface before the pattern is counted would start with a dash instead.
    line.MoveToEx(-5, 0);
    line.LineTo(14, 0);  // the pattern keeps its phase from where the line starts
    EXPECT_EQ(pixelArt(wide, wide.rect(), kLegend)[0].toStdString(), ".###...###...#");

    // Coordinates of this size still fit in an int, but products of them do not. Both figures
    // enclose the whole surface and have their outlines far away, so (4,3) must show the fill.
    constexpr int far = 1'000'000'000;
    dc.SelectObject(CreateSolidBrush(kRed));
    dc.MoveToEx(-far, -far);
    dc.LineTo(far, far);
    dc.Ellipse(-far, -far, far, far);
    const std::array<POINT, 3> huge = {{{-far, -far}, {far, 0}, {-far, far}}};
    dc.Polygon(huge);
    EXPECT_EQ(dc.GetPixel(4, 3), kRed);
    // The wide pen is checked apart from the one-pixel one; 5 pixels centred on row 2 include that
    // row whatever the length of the line.
    dc.SelectObject(CreatePen(PS_SOLID, 5, kBlack));
    dc.MoveToEx(-far, 2);
    dc.LineTo(far, 2);
    EXPECT_EQ(row(2), "########");
}

// A pen as wide as an int goes covers everything it reaches, near the surface or far from it:
// its reach is not computed in an int.
TEST_F(DcTest, PensAsWideAsAnIntGoesCoverWhatTheyReach) {
    constexpr int widest = std::numeric_limits<int>::max();
    dc.SelectObject(CreatePen(PS_SOLID, widest, kBlack));
    dc.MoveToEx(0, 2);
    dc.LineTo(7, 2);
    EXPECT_EQ(art(), "########\n########\n########\n########\n########\n########");

    QImage beside = testsupport::blankImage(8, 6, kWhite);
    DC far(beside);
    far.SelectObject(CreatePen(PS_SOLID, widest, kBlack));
    // Half the pen's width is about 1,073,741,823, more than the distance of 1,000,000,000 to the
    // line, so the stroke reaches past column 0 and must cover the surface although both end
    // points are far outside it.
    far.MoveToEx(1'000'000'000, 3);
    far.LineTo(1'000'000'005, 3);
    EXPECT_EQ(pixelArt(beside, beside.rect(), kLegend).join('\n').toStdString(),
              "########\n########\n########\n########\n########\n########");
}

TEST_F(DcTest, XorTwiceRestoresThePicture) {
    dc.SelectObject(CreateSolidBrush(kRed));
    dc.Rectangle(0, 0, 5, 5);
    const QImage before = image.copy();
    dc.SetROP2(R2_XORPEN);
    dc.SelectObject(CreatePen(PS_SOLID, 1, RGB(0, 255, 255)));
    dc.SelectObject(CreateSolidBrush(RGB(12, 34, 56)));
    dc.Ellipse(1, 1, 8, 6);
    // Without this check the test would also pass if neither ellipse drew anything.
    EXPECT_NE(image, before);
    dc.Ellipse(1, 1, 8, 6);
    EXPECT_EQ(image, before);
}

// The box (2,3,22,15) has exclusive right and bottom edges, so the outline touches columns 2 to 21
// and rows 3 to 14. The two-point QRect used here includes both of its corners.
TEST_F(DcTest, EllipseStaysInsideItsRectangle) {
    QImage big = testsupport::blankImage(30, 20, kWhite);
    DC d(big);
    d.SelectObject(HollowBrush());
    d.Ellipse(2, 3, 22, 15);
    EXPECT_EQ(testsupport::boundsOfOther(big, kWhite), QRect(QPoint(2, 3), QPoint(21, 14)));
    // Hollow: the centre keeps its colour.
    EXPECT_EQ(d.GetPixel(12, 9), kWhite);
}

// The one-pixel outline would run along column 5, and a centred 3-pixel pen covers 4 to 6: (6,6)
// is black, (7,7) is not, and the bounds grow by one on each side. PS_INSIDEFRAME moves the stroke
// inwards, so they stay at 5 to 14.
TEST_F(DcTest, WidePenIsCentredOnTheOutlineUnlessInsideFrame) {
    QImage big = testsupport::blankImage(20, 20, kWhite);
    DC d(big);
    d.SelectObject(HollowBrush());
    d.SelectObject(CreatePen(PS_SOLID, 3, kBlack));
    d.Rectangle(5, 5, 15, 15);
    EXPECT_EQ(testsupport::boundsOfOther(big, kWhite), QRect(QPoint(4, 4), QPoint(15, 15)));
    EXPECT_EQ(d.GetPixel(6, 6), kBlack);
    EXPECT_EQ(d.GetPixel(7, 7), kWhite);
    big.fill(Qt::white);
    d.SelectObject(CreatePen(PS_INSIDEFRAME, 3, kBlack));
    d.Rectangle(5, 5, 15, 15);
    EXPECT_EQ(testsupport::boundsOfOther(big, kWhite), QRect(QPoint(5, 5), QPoint(14, 14)));
}

// The default mode is ALTERNATE: the centre is wound twice, an even number, and stays empty.
// WINDING fills wherever the count is not zero, so drawing the same star over the first one fills
// the centre.
TEST_F(DcTest, PolygonFillModesDifferOnlyForOverlaps) {
    // A pentagram: its centre is inside twice.
    const std::array<POINT, 5> star = {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}};
    QImage big = testsupport::blankImage(21, 21, kWhite);
    DC d(big);
    d.SelectObject(NullPen());
    d.SelectObject(CreateSolidBrush(kBlack));
    d.Polygon(star);
    EXPECT_EQ(d.GetPixel(10, 10), kWhite);
    d.SetPolyFillMode(WINDING);
    d.Polygon(star);
    EXPECT_EQ(d.GetPixel(10, 10), kBlack);
}

TEST_F(DcTest, PixelsOutsideTheSurfaceOrClipAreInvalid) {
    EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
    // Column 8 and row 6 are the first ones beyond the 8 × 6 surface.
    EXPECT_EQ(dc.GetPixel(8, 0), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(0, 6, kRed), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(3, 3, kRed), kRed);
    EXPECT_EQ(dc.GetPixel(3, 3), kRed);
    const Region left = CreateRectRgn(0, 0, 2, 6);
    SelectClipRgn(dc, &left);
    // The clip limits reading as well as writing: this pixel was set and read just before, and the
    // surface still holds it.
    EXPECT_EQ(dc.GetPixel(3, 3), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(4, 4, kRed), CLR_INVALID);
    dc.FillRect(RECT{0, 0, 8, 6}, CreateSolidBrush(kBlack));
    SelectClipRgn(dc, nullptr);
    // FillRect was cut to the clip's two columns. The white at column 4 also shows that the
    // refused SetPixel wrote nothing.
    EXPECT_EQ(row(4), "##......");
}

TEST_F(DcTest, SaveAndRestoreBringBackSelectionsModesAndClip) {
    const Pen pen = CreatePen(PS_DOT, 1, kRed);
    dc.SelectObject(pen);
    dc.SetTextColor(kRed);
    // SaveDC returns the depth of the saved states, counted from 1.
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SelectObject(CreatePen(PS_SOLID, 4, kBlack));
    dc.SetTextColor(kBlack);
    dc.SetROP2(R2_XORPEN);
    const Region r = CreateRectRgn(0, 0, 1, 1);
    SelectClipRgn(dc, &r);
    // A second state on the stack: restoring level 1 must discard this one too, which is why the
    // relative RestoreDC(-1) finds nothing at the end.
    dc.SaveDC();
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.pen(), pen);
    EXPECT_EQ(dc.GetTextColor(), kRed);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_FALSE(dc.clip().has_value());
    EXPECT_FALSE(dc.RestoreDC(-1));  // nothing saved any more
}

TEST_F(DcTest, FrameRectAndFillRectIgnoreTheMixMode) {
    // R2_NOP leaves the surface alone, so any pixel painted below shows that the mix mode was
    // passed over.
    dc.SetROP2(R2_NOP);
    dc.FrameRect(RECT{1, 1, 5, 4}, CreateSolidBrush(kBlack));
    dc.FillRect(RECT{2, 2, 4, 3}, CreateSolidBrush(kRed));
    // Were its corners swapped into order, this rectangle would cover pixel (4,4), which is in the
    // last row compared.
    dc.FillRect(RECT{5, 5, 4, 4}, CreateSolidBrush(kRed));  // inverted: nothing
    EXPECT_EQ(art().substr(0, 44),
              "........\n"
              ".####...\n"
              ".#rr#...\n"
              ".####...\n"
              "........");
}

TEST(DcMonochrome, ColoursBecomeBlackOrWhiteByBrightness) {
    QImage mono(4, 1, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0);
    DC dc(mono);
    EXPECT_TRUE(dc.isMonochrome());
    // SetPixel returns the colour actually stored, not the one asked for: light grey comes back as
    // white, dark blue as black. Unlike a blit into a monochrome image, the background colour
    // plays no part.
    EXPECT_EQ(dc.SetPixel(0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetPixel(1, 0, RGB(0, 0, 120)), 0u);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255));
}

}  // namespace
