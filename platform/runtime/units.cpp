/*
 * Converts between twips and pixels through one ratio shared by both axes, so setTwipsPerPixel
 * changes every later conversion.
 */
#include "runtime/units.h"

#include "runtime/convert.h"

namespace rt {
namespace {
int twipsPerPixel = 15;
}

int twipsPerPixelX() {
    return twipsPerPixel;
}
int twipsPerPixelY() {
    return twipsPerPixel;
}
void setTwipsPerPixel(int twips) {
    // Never zero, since the conversions below divide by it.
    twipsPerPixel = twips > 0 ? twips : 15;
}

int TwipsToPixelsX(double twips) {
    // At 15 twips per pixel, 22.5 twips (1.5 pixels) and 37.5 twips (2.5 pixels) both give 2.
    return int(roundHalfEven(twips / twipsPerPixel));
}
int TwipsToPixelsY(double twips) {
    return int(roundHalfEven(twips / twipsPerPixel));
}
int PixelsToTwipsX(int pixels) {
    return pixels * twipsPerPixel;
}
int PixelsToTwipsY(int pixels) {
    return pixels * twipsPerPixel;
}

}  // namespace rt
