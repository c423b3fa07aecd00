// Regions: shapes, combination, offset, bounding box, hit test, framing and clipping.

#include <gtest/gtest.h>

#include <array>

#include "gdi/dc.h"
#include "gdi/region.h"
#include "testsupport/image_probe.h"

using namespace gdi;
using testsupport::kBlack;
using testsupport::kWhite;

namespace {

// Checks regions in two ways: by what the region functions answer, such as type, bounding box, hit
// test and summed area, and by the pixels left when a region is framed or used as a clip on a
// small white image. This helper turns such an image into rows of text, so a wrong frame can be
// read directly in the failure message.
std::string art(const QImage& image) {
    return testsupport::pixelArt(image, image.rect(), {{kWhite, '.'}, {kBlack, '#'}})
        .join('\n')
        .toStdString();
}

TEST(Region, CombineModes) {
    const Region a = CreateRectRgn(0, 0, 4, 4);
    const Region b = CreateRectRgn(2, 2, 6, 6);
    struct Case {
        int mode;
        int type;
        int area;
        bool hasCorner;  // (5, 5)
    };
    // Both squares cover 16 pixels and share 4, so OR gives 16 + 16 - 4 = 28, XOR 24 and DIFF 12.
    // The point (5, 5) lies in b alone, which is why COPY, taking just a, lacks it.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, 4, false},   {RGN_OR, COMPLEXREGION, 28, true},
        {RGN_XOR, COMPLEXREGION, 24, true},  {RGN_DIFF, COMPLEXREGION, 12, false},
        {RGN_COPY, SIMPLEREGION, 16, false},
    };
    for (const Case& c : cases) {
        Region r;
        EXPECT_EQ(CombineRgn(r, a, b, c.mode), c.type) << c.mode;
        int area = 0;
        // The rectangles of a QRegion do not overlap, so their areas can simply be added.
        for (const QRect& part : r.toQRegion())
            area += part.width() * part.height();
        EXPECT_EQ(area, c.area) << c.mode;
        EXPECT_EQ(PtInRegion(r, 5, 5), c.hasCorner) << c.mode;
    }
    Region r;
    EXPECT_EQ(CombineRgn(r, a, CreateRectRgn(10, 10, 12, 12), RGN_AND), NULLREGION);
    // 9 is none of the combine modes, and the call reports that through its result.
    EXPECT_EQ(CombineRgn(r, a, b, 9), RGN_ERROR);
}

TEST(Region, OffsetBoxAndHitTestExcludeRightAndBottomEdges) {
    Region r = CreateRectRgn(7, 5, 1, 2);  // corners in any order
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{1, 2, 7, 5}));
    EXPECT_TRUE(PtInRegion(r, 1, 2));
    EXPECT_TRUE(PtInRegion(r, 6, 4));
    EXPECT_FALSE(PtInRegion(r, 7, 4));
    EXPECT_FALSE(PtInRegion(r, 6, 5));
    OffsetRgn(r, -1, 10);
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{0, 12, 6, 15}));
    EXPECT_EQ(GetRgnBox(Region(), &box), NULLREGION);
    // For an empty region the box is cleared, not left with the values of the call before.
    EXPECT_EQ(box, RECT{});
}

TEST(Region, EllipseAndRoundRectangleKeepInsideTheirBoxes) {
    RECT box;
    const Region e = CreateEllipticRgn(1, 1, 59, 29);
    GetRgnBox(e, &box);
    // The ellipse reaches all four sides of its box, though the box's corner pixel is outside it.
    EXPECT_EQ(box, (RECT{1, 1, 59, 29}));
    EXPECT_FALSE(PtInRegion(e, 1, 1));
    EXPECT_TRUE(PtInRegion(e, 30, 15));
    const Region rr = CreateRoundRectRgn(0, 0, 20, 10, 6, 6);
    GetRgnBox(rr, &box);
    EXPECT_EQ(box, (RECT{0, 0, 20, 10}));
    EXPECT_FALSE(PtInRegion(rr, 0, 0));
    EXPECT_TRUE(PtInRegion(rr, 10, 0));
    EXPECT_TRUE(PtInRegion(rr, 0, 5));
}

TEST(Region, WindingPolygonTrianglesCutCorners) {
    // The corner cuts of a button: legs of 2 at the top left.
    const std::array<POINT, 3> corner = {{{0, 0}, {2, 0}, {0, 2}}};
    const Region cut = CreatePolygonRgn(corner, WINDING);
    EXPECT_TRUE(PtInRegion(cut, 0, 0));
    EXPECT_FALSE(PtInRegion(cut, 2, 0));
    // (1, 1) lies on the slanted side, x + y = 2, and is left out, as is the end point (2, 0).
    EXPECT_FALSE(PtInRegion(cut, 1, 1));
    Region shape;
    CombineRgn(shape, CreateRectRgn(0, 0, 10, 10), cut, RGN_DIFF);
    EXPECT_FALSE(PtInRegion(shape, 0, 0));
    EXPECT_TRUE(PtInRegion(shape, 2, 0));
}

TEST(Region, FrameRgnPaintsTheBorderInsideTheRegion) {
    QImage image = testsupport::blankImage(7, 5, kWhite);
    DC dc(image);
    Region two;
    // The frame follows the outline of the union. Pixel (3, 2) stays white because its four
    // neighbours are in the region, while (4, 2) is painted as it has nothing above it.
    CombineRgn(two, CreateRectRgn(1, 1, 4, 4), CreateRectRgn(3, 2, 6, 4), RGN_OR);
    FrameRgn(dc, two, CreateSolidBrush(kBlack), 1, 1);
    EXPECT_EQ(art(image),
              ".......\n"
              ".###...\n"
              ".#..##.\n"
              ".#####.\n"
              ".......");
}

TEST(Region, SelectedClipLimitsEverythingDrawn) {
    QImage image = testsupport::blankImage(6, 4, kWhite);
    DC dc(image);
    const Region e = CreateEllipticRgn(0, 0, 6, 4);
    SelectClipRgn(dc, &e);
    FillRgn(dc, CreateRectRgn(0, 0, 6, 4), CreateSolidBrush(kBlack));
    dc.SelectObject(CreatePen(PS_SOLID, 1, kBlack));
    dc.MoveToEx(0, 0);
    // The line starts at (0, 0), outside the ellipse, so an unclipped pen would blacken that
    // pixel.
    dc.LineTo(6, 0);
    EXPECT_EQ(testsupport::pixelAt(image, 0, 0), kWhite);
    EXPECT_EQ(testsupport::pixelAt(image, 3, 2), kBlack);
    // Fill and line are both black, so the count equals the region's area only if neither went
    // past the clip and the fill left no hole.
    EXPECT_EQ(testsupport::countPixels(image, image.rect(), kBlack), [&] {
        int n = 0;
        for (const QRect& r : e.toQRegion())
            n += r.width() * r.height();
        return n;
    }());
}

}  // namespace
