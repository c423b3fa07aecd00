#pragma once
// One colour over a rectangle of 32-bit pixels, at the speed of copying memory: the first row
// is filled pixel by pixel, each further row is a copy of it.

#include <QImage>
#include <QRect>

namespace gdi {

// The part of area inside the image takes value; the image is RGB32 or ARGB32.
void FillPixels(QImage& image, const QRect& area, QRgb value);

}  // namespace gdi
