#pragma once
// The window outline of each button shape and the usable width of its face: rectangles with
// the corner cuts of their look, slanted polygons, ellipses, and outlines traced from the
// key-coloured pixels of a picture.

#include <QImage>
#include <QRegion>

namespace buttons {

struct Outline {
    QRegion window;
    QRegion inner1;  // one pixel inside round and custom outlines; empty otherwise
    QRegion inner2;  // two pixels inside
    int contentLeft = 0;
    int contentRight = 0;
};

// The whole window one pixel larger than the control on the right and at the bottom,
// less the corner pieces of the look (the Java cuts only while enabled).
QRegion RectangleOutline(int W, int H, int buttonStyle, bool enabled);

// The horizontal run of a slant on a button H pixels high.
int SlantRun(int H);
// The width a slanted button needs: it grows in steps of 5 until it exceeds its slant by 5.
int WidenedForSlant(int W, int H);
// A slanted outline; contentLeft and contentRight mark where the slants end.
Outline SlantedOutline(int W, int H, int shape, int buttonStyle, bool enabled);

Outline RoundOutline(int W, int H);

// Reads a picture's pixel like the system's pixel query: outside the picture it answers
// 0xFFFFFFFF, whose bytes then count as white when compared with the key colour.
uint32_t PixelOrInvalid(const QImage& image, int x, int y);

// Traces a custom outline from a picture already scaled to W x H: runs of pixels within 3 of
// the top-left pixel's colour (byte by byte) leave the outline, grown by 1 and 2 pixels they
// leave the inner regions, which are then aligned on the outline. Matching pixels are set to
// the key colour exactly in `picture`.
Outline TracePictureOutline(QImage& picture, int W, int H);

}  // namespace buttons
