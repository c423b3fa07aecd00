#include "gdi/color.h"

#include <array>

namespace gdi {

namespace {
// The "Windows Classic" scheme of the classic desktop. Fixed so that every picture is the
// same on every machine; index 25 is unused by the system and answers a neutral grey.
constexpr std::array<COLORREF, 31> kClassicColors = {
    RGB(212, 208, 200),  //  0 scroll bar
    RGB(58, 110, 165),   //  1 desktop background
    RGB(10, 36, 106),    //  2 active caption
    RGB(128, 128, 128),  //  3 inactive caption
    RGB(212, 208, 200),  //  4 menu
    RGB(255, 255, 255),  //  5 window
    RGB(0, 0, 0),        //  6 window frame
    RGB(0, 0, 0),        //  7 menu text
    RGB(0, 0, 0),        //  8 window text
    RGB(255, 255, 255),  //  9 caption text
    RGB(212, 208, 200),  // 10 active border
    RGB(212, 208, 200),  // 11 inactive border
    RGB(128, 128, 128),  // 12 application workspace
    RGB(10, 36, 106),    // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(212, 208, 200),  // 15 button face
    RGB(128, 128, 128),  // 16 button shadow
    RGB(128, 128, 128),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(212, 208, 200),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(64, 64, 64),     // 21 3D dark shadow
    RGB(212, 208, 200),  // 22 3D light
    RGB(0, 0, 0),        // 23 tool-tip text
    RGB(255, 255, 225),  // 24 tool-tip background
    RGB(181, 181, 181),  // 25 (unused)
    RGB(0, 0, 128),      // 26 hot-tracked item
    RGB(166, 202, 240),  // 27 active caption gradient end
    RGB(192, 192, 192),  // 28 inactive caption gradient end
    RGB(10, 36, 106),    // 29 menu highlight
    RGB(212, 208, 200),  // 30 menu bar
};
}  // namespace

COLORREF GetSysColor(int index) {
    if (index < 0 || index >= int(kClassicColors.size())) return 0;
    return kClassicColors[size_t(index)];
}

bool OleTranslateColor(OLE_COLOR color, COLORREF* out) {
    switch (color >> 24) {
        case 0x00:
            *out = color;
            return true;
        case 0x02:
            *out = color & 0x00FFFFFF;
            return true;
        case 0x80: {
            const OLE_COLOR index = color & 0x00FFFFFF;
            if (index >= kClassicColors.size()) return false;
            *out = kClassicColors[index];
            return true;
        }
        default:
            return false;
    }
}

}  // namespace gdi
