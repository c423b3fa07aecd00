// Picture objects and image lists.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "gdi/image_list.h"
#include "gdi/picture.h"
#include "runtime/error.h"
#include "testsupport/image_probe.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

using namespace gdi;
using testsupport::kWhite;
using testsupport::pixelAt;

namespace {

// Checks Picture objects and image lists by drawing them through a DC into a small QImage and
// reading pixels back with pixelAt; failures are compared as error numbers through errorOf.
// redSquare supplies the bitmap for the drawing and list tests. Its border has the same grey as
// kMask, so a drawn corner pixel tells whether the border was painted or left out as the mask
// colour.
constexpr COLORREF kMask = RGB(192, 192, 192);

// A 4 × 4 bitmap: the mask colour with a red 2 × 2 centre.
Picture redSquare() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(192, 192, 192));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return Picture::fromImage(image);
}

TEST(Picture, SizesAreInHimetric) {
    EXPECT_EQ(pixelsToHimetric(96), 2540);
    // One inch is 96 pixels or 2540 units, so a pixel is 26.46 units, given as 26.
    EXPECT_EQ(pixelsToHimetric(1), 26);
    EXPECT_EQ(himetricToPixels(2540), 96);
    const Picture p = Picture::fromImage(QImage(64, 32, QImage::Format_RGB32));
    EXPECT_EQ(p.Type(), PICTYPE_BITMAP);
    // Sizes round to the nearest unit: 64 × 2540 / 96 = 1693.3 gives 1693, and 32 pixels, 846.7,
    // give 847.
    EXPECT_EQ(p.Width(), 1693);
    EXPECT_EQ(p.Height(), 847);
    EXPECT_TRUE(Picture().isNull());
    EXPECT_EQ(Picture().Type(), PICTYPE_NONE);
}

TEST(Picture, LoadingTellsIconsFromBitmapsAndRefusesBadFiles) {
    QTemporaryDir dir;
    QImage image(3, 2, QImage::Format_ARGB32);
    // Both files get the same half-transparent pixels, so alpha alone cannot be what makes a
    // picture an icon.
    image.fill(qRgba(0, 0, 255, 128));
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("p.png"))));
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("p.ico")), "ICO"));
    QFile junk(dir.filePath(QStringLiteral("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closing writes out the buffered bytes before load reads the file by name.
    junk.close();

    EXPECT_EQ(Picture::load(dir.filePath(QStringLiteral("p.png"))).Type(), PICTYPE_BITMAP);
    EXPECT_EQ(Picture::load(dir.filePath(QStringLiteral("p.ico"))).Type(), PICTYPE_ICON);
    // No path gives a null picture without an error, unlike a path to a missing file.
    EXPECT_TRUE(Picture::load(QString()).isNull());
    EXPECT_EQ(errorOf([&] { Picture::load(dir.filePath(QStringLiteral("none.png"))); }), 53);
    EXPECT_EQ(errorOf([&] { Picture::load(junk.fileName()); }), 481);
}

TEST(Picture, BitmapsReplaceAndIconsBlendThroughTheirAlpha) {
    QImage target = testsupport::blankImage(4, 2, kWhite);
    DC dc(target);
    QImage half(1, 1, QImage::Format_ARGB32);
    half.fill(qRgba(0, 0, 0, 0));
    DrawPicture(dc, Picture::fromImage(half, PICTYPE_ICON), 0, 0, 2, 2);
    EXPECT_EQ(pixelAt(target, 0, 0), kWhite);
    half.fill(qRgba(0, 0, 0, 255));
    DrawPicture(dc, Picture::fromImage(half, PICTYPE_ICON), 0, 0, 1, 1);
    EXPECT_EQ(pixelAt(target, 0, 0), 0u);
    // The 4 × 4 source goes into 2 × 2, so target (3, 1) shows source (2, 2), which is red, and
    // target (2, 0) shows source (0, 0).
    DrawPicture(dc, redSquare(), 2, 0, 2, 2);  // stretched down: every other pixel
    EXPECT_EQ(pixelAt(target, 2, 0), kMask);
    EXPECT_EQ(pixelAt(target, 3, 1), RGB(255, 0, 0));
}

TEST(ImageList, IndexesAndKeys) {
    ImageList list;
    EXPECT_EQ(list.Add(redSquare(), QStringLiteral("red")), 1);
    EXPECT_EQ(list.Add(redSquare()), 2);
    EXPECT_EQ(list.ImageWidth(), 4);
    EXPECT_EQ(list.item(QStringLiteral("RED")).Index, 1);
    EXPECT_EQ(list.item(2).Key, QString());
    // Keys are compared without regard to case, so "Red" collides with "red".
    EXPECT_EQ(errorOf([&] { list.Add(redSquare(), QStringLiteral("Red")); }), imlerr::KeyNotUnique);
    EXPECT_EQ(errorOf([&] { list.item(3); }), imlerr::IndexOutOfBounds);
    EXPECT_EQ(errorOf([&] { list.item(0); }), imlerr::IndexOutOfBounds);
    EXPECT_EQ(errorOf([&] { list.item(QStringLiteral("blue")); }), imlerr::ElementNotFound);
    // The first picture added set the size to 4 × 4, and it cannot be changed while the list holds
    // pictures.
    EXPECT_EQ(errorOf([&] { list.setImageSize(16, 16); }), imlerr::ImageSizeFixed);
    EXPECT_EQ(errorOf([&] { list.Add(Picture()); }), rt::err::InvalidPropertyValue);
    list.Remove(1);
    EXPECT_EQ(list.Count(), 1);
    // Indexes start at 1 and close up after a removal: the former second picture is now number 1.
    EXPECT_EQ(list.item(1).Index, 1);
}

TEST(ImageList, DrawStyles) {
    ImageList list;
    // The size has to be set before Add. Doubled to 8 × 8, the red centre covers pixels 2 to 5
    // both ways.
    list.setImageSize(8, 8);  // pictures are scaled to the list's size
    list.Add(redSquare());
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Case {
        int style;
        COLORREF corner, centreEven, centreOdd;  // (0,0), (2,2), (3,2)
    };
    // The selected style mixes the highlight in as a checkerboard: (2, 2), with an even sum, takes
    // the highlight and (3, 2), with an odd one, keeps the picture's red.
    const Case cases[] = {
        {imlNormal, kMask, RGB(255, 0, 0), RGB(255, 0, 0)},
        {imlTransparent, kWhite, RGB(255, 0, 0), RGB(255, 0, 0)},
        {imlSelected, kWhite, highlight, RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        QImage target = testsupport::blankImage(10, 10, kWhite);
        DC dc(target);
        list.Draw(dc, 1, 0, 0, c.style);
        EXPECT_EQ(pixelAt(target, 0, 0), c.corner) << c.style;
        EXPECT_EQ(pixelAt(target, 2, 2), c.centreEven) << c.style;
        EXPECT_EQ(pixelAt(target, 3, 2), c.centreOdd) << c.style;
        // The image covers 0 to 7, so (8, 8) is the first pixel diagonally outside it.
        EXPECT_EQ(pixelAt(target, 8, 8), kWhite) << c.style;
    }
    // With the mask colour switched off, the transparent style paints the grey border like any
    // other pixel.
    list.setUseMaskColor(false);
    QImage target = testsupport::blankImage(10, 10, kWhite);
    DC dc(target);
    list.Draw(dc, 1, 0, 0, imlTransparent);
    EXPECT_EQ(pixelAt(target, 0, 0), kMask);
}

}  // namespace
