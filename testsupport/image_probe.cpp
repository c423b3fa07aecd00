/*
 * Reads images pixel by pixel for drawing tests. Pixels are turned from Qt's colour order into
 * Colour before they are compared, so alpha plays no part in counts, boxes or text. For images
 * with a device pixel ratio, deviceBlock maps a logical pixel to its device pixels through
 * gdi::deviceEdge; logicalPixels samples the first of them, and splitLogicalPixels checks that the
 * whole block has one colour.
 */
#include "testsupport/image_probe.h"

#include <cmath>

#include "gdi/dc.h"

namespace testsupport {

namespace {
Colour toColour(QRgb v) {
    // Red moves to the low byte and alpha is dropped: 0xFFFF8000 becomes 0x000080FF.
    return Colour(qRed(v)) | Colour(qGreen(v)) << 8 | Colour(qBlue(v)) << 16;
}
QRgb toRgb(Colour c) {
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

template <class Match>
QRect bounds(const QImage& image, Match match) {
    // Starts null, and uniting a null rectangle with a pixel's gives the pixel's: (2, 1) and (4,
    // 3) together give left 2, top 1, width 3, height 3.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(toColour(image.pixel(x, y)))) box |= QRect(x, y, 1, 1);
    return box;
}
}  // namespace

QImage blankImage(int width, int height, Colour fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toRgb(fill));
    return image;
}

Colour pixelAt(const QImage& image, int x, int y) {
    if (!image.rect().contains(x, y)) return kNoPixel;
    return toColour(image.pixel(x, y));
}

int countPixels(const QImage& image, const QRect& area, Colour colour) {
    int n = 0;
    // Parts of the area outside the image are not counted; with no overlap the loops do not run.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (toColour(image.pixel(x, y)) == colour) ++n;
    return n;
}

QRect boundsOf(const QImage& image, Colour colour) {
    return bounds(image, [colour](Colour c) { return c == colour; });
}

QRect boundsOfOther(const QImage& image, Colour background) {
    return bounds(image, [background](Colour c) { return c != background; });
}

namespace {
// The device pixels of a logical pixel.
QRect deviceBlock(int x, int y, double scale) {
    // QRect's corners are inclusive, so a block ends one device pixel before the next logical
    // pixel's edge.
    return QRect(QPoint(gdi::deviceEdge(x, scale), gdi::deviceEdge(y, scale)),
                 QPoint(gdi::deviceEdge(x + 1, scale) - 1, gdi::deviceEdge(y + 1, scale) - 1));
}
QSize logicalSize(const QImage& image) {
    const double scale = image.devicePixelRatio();
    // Rounded to the nearest: 601 device pixels at a ratio of 1.5 are 400.67, so 401 logical ones.
    return QSize(int(std::lround(image.width() / scale)), int(std::lround(image.height() / scale)));
}
}  // namespace

QImage logicalPixels(const QImage& image) {
    const double scale = image.devicePixelRatio();
    if (scale == 1.0) return image;
    const QSize size = logicalSize(image);
    QImage logical(size, image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPoint first = deviceBlock(x, y, scale).topLeft();
            // Rounding up can leave the last logical pixel's start outside the image; it is then
            // written as 0.
            logical.setPixel(x, y, image.rect().contains(first) ? image.pixel(first) : 0);
        }
    return logical;
}

int splitLogicalPixels(const QImage& image) {
    const double scale = image.devicePixelRatio();
    const QSize size = logicalSize(image);
    int split = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRect block = deviceBlock(x, y, scale) & image.rect();
            // A block wholly outside the image has no first pixel to compare with.
            if (block.isEmpty()) continue;
            const QRgb first = image.pixel(block.topLeft());
            // The comparison adds 1 when at least one pixel of the block differs from its first,
            // however many do.
            split += countPixels(image, block, toColour(first)) != block.width() * block.height();
        }
    return split;
}

QStringList pixelArt(const QImage& image, const QRect& area, const std::map<Colour, char>& legend) {
    QStringList rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x) {
            // Outside the image the colour is kNoPixel, which is written as '?' unless the legend
            // lists it.
            const auto it = legend.find(pixelAt(image, x, y));
            row += QChar(it == legend.end() ? '?' : it->second);
        }
        rows << row;
    }
    return rows;
}

}  // namespace testsupport
