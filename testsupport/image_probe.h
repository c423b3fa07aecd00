#pragma once
// Probes for drawing tests: pixels as 0x00BBGGRR colours (the device contexts' form), counts,
// bounding boxes, and rows of pixels written as text so that a test can state a picture.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

namespace testsupport {

using Colour = uint32_t;  // 0x00BBGGRR
constexpr Colour kNoPixel = 0xFFFFFFFF;
// The colours drawing tests paint and look for most.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;

// An RGB32 image filled with one colour.
QImage blankImage(int width, int height, Colour fill);
// The pixel's colour, or kNoPixel outside the image.
Colour pixelAt(const QImage& image, int x, int y);
// How many pixels of the area have the colour.
int countPixels(const QImage& image, const QRect& area, Colour colour);
// The smallest rectangle holding every pixel of the colour (or, with `other`, every pixel that
// is not of it); empty when there is none.
QRect boundsOf(const QImage& image, Colour colour);
QRect boundsOfOther(const QImage& image, Colour background);

// An image drawn at a device pixel ratio (a window at 150 % or 200 %) read one pixel to a
// logical pixel, so that a test states its picture once for every scale: each pixel is the
// first device pixel of its logical pixel, as the device contexts read it. The same image
// when its ratio is 1.
QImage logicalPixels(const QImage& image);
// How many logical pixels of such an image have device pixels of more than one colour: none
// where the device contexts drew figures, fills and blits, which paint a logical pixel whole.
int splitLogicalPixels(const QImage& image);

// The area's pixels as text, one string per row, each pixel written as the character the
// legend gives its colour ('?' for colours not in the legend):
//   pixelArt(img, QRect(0, 0, 4, 2), {{0xFFFFFF, '.'}, {0x000000, '#'}}) == {"#..#", "...."}
QStringList pixelArt(const QImage& image, const QRect& area, const std::map<Colour, char>& legend);

}  // namespace testsupport
