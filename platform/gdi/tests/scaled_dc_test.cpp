// A device context over an image at 150 % and 200 %: figures, fills and blits keep their
// logical shapes exactly (each logical pixel a whole block of device pixels), text is drawn at
// the device resolution, and pictures given at one size are scaled smoothly.

#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <functional>

#include "gdi/alpha.h"
#include "gdi/blit.h"
#include "gdi/frame_control.h"
#include "gdi/gradient.h"
#include "gdi/picture.h"
#include "gdi/region.h"
#include "gdi/text.h"
#include "testsupport/image_probe.h"

using namespace gdi;
using testsupport::kWhite;

namespace {

constexpr COLORREF kInk = RGB(0, 0, 160);
constexpr QSize kSheet(200, 120);

// Every figure, fill and blit the controls draw with, no text.
void figures(DC& dc) {
    dc.SelectObject(CreateSolidBrush(RGB(255, 230, 160)));
    dc.SelectObject(CreatePen(PS_SOLID, 1, 0));
    dc.Rectangle(3, 3, 40, 30);
    dc.SelectObject(CreatePen(PS_DOT, 1, RGB(0, 0, 200)));
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(45, 3, 80, 30);
    dc.SelectObject(CreatePen(PS_SOLID, 3, RGB(200, 0, 0)));
    dc.Ellipse(85, 3, 120, 30);
    dc.SelectObject(CreatePen(PS_SOLID, 1, RGB(0, 120, 0)));
    dc.RoundRect(125, 3, 160, 30, 10, 10);
    const std::array<POINT, 4> poly = {POINT{165, 3}, {195, 10}, {180, 30}, {166, 22}};
    dc.Polygon(poly);
    dc.SetROP2(R2_XORPEN);
    dc.MoveToEx(2, 34);
    dc.LineTo(197, 58);
    dc.SetROP2(R2_COPYPEN);
    dc.FillRect(RECT{3, 62, 30, 80}, CreateSolidBrush(RGB(0, 150, 150)));
    dc.FrameRect(RECT{33, 62, 60, 80}, CreateSolidBrush(RGB(150, 0, 150)));
    FillRgn(dc, CreateEllipticRgn(63, 62, 90, 80), CreateSolidBrush(RGB(90, 90, 0)));
    const GRADIENT_RECT g;
    const std::array<TRIVERTEX, 2> v = {vertex(93, 62, RGB(255, 200, 0)),
                                        vertex(130, 80, RGB(200, 0, 0))};
    GradientFill(dc, v, std::span(&g, 1), GRADIENT_FILL_RECT_H);
    DrawFrameControl(dc, RECT{133, 62, 170, 80}, DFC_BUTTON, DFCS_BUTTONPUSH);
    DrawFocusRect(dc, RECT{173, 62, 197, 80});
    // From a plain picture, and from a memory surface at the same scale, copied device pixel
    // for device pixel: to an even place, where the logical pixels' blocks of both line up.
    QImage blue = testsupport::blankImage(20, 20, RGB(0, 0, 255));
    DC picture(blue);
    BLENDFUNCTION half;
    half.SourceConstantAlpha = 128;
    AlphaBlend(dc, 3, 84, 20, 20, picture, 0, 0, 20, 20, half);
    QImage memory = deviceImage(QSize(30, 30), dc.scale(), QImage::Format_RGB32);
    memory.fill(Qt::white);
    DC memoryDc(memory);
    memoryDc.SelectObject(CreateSolidBrush(RGB(255, 0, 255)));
    memoryDc.SelectObject(NullPen());
    memoryDc.Ellipse(0, 0, 31, 31);
    TransparentBlt(dc, 30, 84, 30, 30, memoryDc, 0, 0, 30, 30, kWhite);
    BitBlt(dc, 64, 84, 30, 30, &memoryDc, 0, 0, SRCCOPY);
    BitBlt(dc, 100, 84, 30, 30, &memoryDc, 0, 0, SRCINVERT);
    dc.SelectObject(CreateSolidBrush(RGB(0, 200, 0)));
    BitBlt(dc, 150, 84, 40, 30, nullptr, 0, 0, PATINVERT);
    dc.SetPixel(199, 119, kInk);
}

QImage drawn(double scale, const std::function<void(DC&)>& draw) {
    QImage image = deviceImage(kSheet, scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    DC dc(image);
    draw(dc);
    return image;
}

// The logical pixel a device coordinate lies in.
int logicalOf(int device, double scale) {
    int l = int(device / scale);
    while (deviceEdge(l + 1, scale) <= device)
        ++l;
    while (deviceEdge(l, scale) > device)
        --l;
    return l;
}

class ScaledDC : public ::testing::TestWithParam<double> {};

TEST_P(ScaledDC, FiguresFillsAndBlitsCoverWholeBlocksOfTheirLogicalPixels) {
    const double scale = GetParam();
    const QImage logical = drawn(1.0, figures);
    const QImage device = drawn(scale, figures);
    ASSERT_EQ(device.size(),
              QSize(deviceEdge(kSheet.width(), scale), deviceEdge(kSheet.height(), scale)));
    int wrong = 0;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            if (testsupport::pixelAt(device, x, y) !=
                    testsupport::pixelAt(logical, logicalOf(x, scale), logicalOf(y, scale)) &&
                ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << "," << y;
    EXPECT_EQ(wrong, 0);
    QImage surface = deviceImage(kSheet, scale, QImage::Format_RGB32);
    const DC dc(surface);
    EXPECT_EQ(dc.width(), kSheet.width());
    EXPECT_EQ(dc.height(), kSheet.height());
}

// Text drawn at the device resolution, as Qt draws the same glyphs at that scale: its own ink
// only, in the text colour exactly, with logical pixels part inked (not enlarged from a logical
// drawing), inside its logical extent and clip, the access-key underline a gap below.
TEST_P(ScaledDC, TextIsDrawnAtTheDeviceResolution) {
    const double scale = GetParam();
    const QString text = QStringLiteral("Wagtail &File, Quay fig");
    const Font font = CreateFont(QStringLiteral("Tahoma"), 10);
    const RECT place{4, 3, 190, 40};
    QImage image = drawn(scale, [&](DC& dc) {
        dc.SelectObject(font);
        dc.SetTextColor(kInk);
        dc.SetBkMode(TRANSPARENT);
        dc.setClip(QRegion(0, 0, 150, 120));
        RECT r = place;
        DrawText(dc, text, r, DT_SINGLELINE);
    });
    const int logicalWidth = [&] {
        QImage scratch(1, 1, QImage::Format_RGB32);
        DC dc(scratch);
        dc.SelectObject(font);
        return GetTextExtentPoint32(dc, QStringLiteral("Wagtail File, Quay fig")).cx;
    }();
    const QRect ink = testsupport::boundsOfOther(image, kWhite);
    EXPECT_EQ(testsupport::countPixels(image, image.rect(), kInk) +
                  testsupport::countPixels(image, image.rect(), kWhite),
              image.width() * image.height());
    EXPECT_GE(ink.left(), deviceEdge(place.left, scale));
    EXPECT_LT(ink.right(), deviceEdge(std::min(place.left + logicalWidth, 150), scale));
    int mixed = 0;
    for (int ly = 0; ly < kSheet.height(); ++ly)
        for (int lx = 0; lx < kSheet.width(); ++lx) {
            const QRect block(QPoint(deviceEdge(lx, scale), deviceEdge(ly, scale)),
                              QPoint(deviceEdge(lx + 1, scale) - 1, deviceEdge(ly + 1, scale) - 1));
            const int inked = testsupport::countPixels(image, block, kInk);
            mixed += inked > 0 && inked < block.width() * block.height();
        }
    EXPECT_GT(mixed, 20);
    // The underline under "F": the rows below the glyphs where only it has ink, a row clear
    // above it.
    QImage plain = drawn(scale, [&](DC& dc) {
        dc.SelectObject(font);
        dc.SetTextColor(kInk);
        dc.SetBkMode(TRANSPARENT);
        dc.setClip(QRegion(0, 0, 150, 120));
        RECT r = place;
        DrawText(dc, text, r, DT_SINGLELINE | DT_NOPREFIX);
    });
    QRect underline;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != plain.pixel(x, y) &&
                testsupport::pixelAt(image, x, y) == kInk &&
                testsupport::countPixels(plain, QRect(x, 0, 1, image.height()), kInk) > 0)
                underline |= QRect(x, y, 1, 1);
    ASSERT_FALSE(underline.isEmpty());
    const QRect letter = testsupport::boundsOf(
        image.copy(QRect(underline.left(), 0, underline.width(), underline.top())), kInk);
    EXPECT_GE(underline.top(), letter.bottom() + 2);
}

// An underlined font (a hot link) has its line below its letters and as wide as its text at
// every scale, as its glyphs are: at 150 % it was drawn through the letters, two thirds as wide.
TEST(ScaledUnderlinedFont, HasItsLineBelowTheLettersAsWideAsTheText) {
    const QString text = QStringLiteral("Locations");
    for (const double scale : {1.0, 1.5, 2.0}) {
        const auto draw = [&](bool underline) {
            return drawn(scale, [&](DC& dc) {
                dc.SelectObject(CreateFont(QStringLiteral("Tahoma"), 9, false, false, underline));
                dc.SetTextColor(kInk);
                dc.SetBkMode(TRANSPARENT);
                TextOut(dc, 10, 10, text);
            });
        };
        const QImage plain = draw(false);
        const QImage underlined = draw(true);
        const QRect letters = testsupport::boundsOf(plain, kInk);
        QRect line;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != underlined.pixel(x, y)) line |= QRect(x, y, 1, 1);
        ASSERT_FALSE(line.isEmpty()) << scale;
        EXPECT_GT(line.top(), letters.bottom()) << scale;
        EXPECT_LE(line.left(), letters.left() + 1) << scale;
        EXPECT_GE(line.right(), letters.right() - 1) << scale;
    }
}

TEST_P(ScaledDC, APictureOfOneSizeIsScaledSmoothly) {
    const double scale = GetParam();
    QImage stripes(8, 8, QImage::Format_ARGB32);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const Picture picture = Picture::fromImage(stripes, PICTYPE_BITMAP);
    const QImage image = drawn(scale, [&](DC& dc) { DrawPicture(dc, picture, 10, 10, 8, 8); });
    const QRect box(deviceEdge(10, scale), deviceEdge(10, scale), deviceEdge(8, scale),
                    deviceEdge(8, scale));
    // Blended greys between the stripes where the device pixels fall between source pixels;
    // nothing outside the picture's place.
    if (scale != 2.0) {
        const QRgb middle = image.pixel(box.left() + 1, box.center().y());
        EXPECT_TRUE(qGray(middle) > 10 && qGray(middle) < 245) << std::hex << middle;
    }
    EXPECT_EQ(testsupport::boundsOfOther(image, kWhite) | box, box);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledDC, ::testing::Values(1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& scale) {
                             return std::string(scale.param == 2.0 ? "At200" : "At150");
                         });

}  // namespace
