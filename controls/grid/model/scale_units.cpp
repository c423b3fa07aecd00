/*
 * Converts a width to twips by the factor of its scale mode, then divides by the horizontal twips
 * per pixel: 1 inch at 15 twips per pixel gives 1440 / 15 = 96.
 */
#include "grid/model/scale_units.h"

#include "runtime/convert.h"
#include "runtime/units.h"

namespace grid {

namespace {

double twipsPerUnit(int32_t scaleMode) {
    switch (scaleMode) {
        case 2:
            return 20.0;
        case 3:
            // The same value scaleToPixelsX divides by, so pixel widths only get rounded.
            return rt::twipsPerPixelX();
        case 4:
            return 120.0;
        case 5:
            return 1440.0;
        case 6:
            return 1440.0 / 25.4;
        case 7:
            return 1440.0 / 2.54;
        default:
            return 1.0;
    }
}

}  // namespace

int32_t scaleToPixelsX(double value, int32_t scaleMode) {
    return rt::CLng(value * twipsPerUnit(scaleMode) / rt::twipsPerPixelX());
}

}  // namespace grid
