#pragma once
// Colours as device contexts take them (0x00BBGGRR, red in the low byte), OLE colours whose
// high bit names a system colour, and the fixed table of system colours.

#include <QColor>
#include <cstdint>

namespace gdi {

using COLORREF = uint32_t;
using OLE_COLOR = uint32_t;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return int((c >> 16) & 0xFF);
}

// System colour indices (an OLE colour 0x80000000 | index names one).
enum SysColor : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
};
constexpr OLE_COLOR SystemColor(int index) {
    return 0x80000000u | OLE_COLOR(index);
}

// The classic colour of a system colour index (the fixed "Windows Classic" table, the same
// on every machine); 0 for an index outside 0..30.
COLORREF GetSysColor(int index);

// The RGB colour of an OLE colour: a plain colour (high byte 0x00) as it is, a palette-relative
// colour (0x02) without its high byte, a system colour (0x80 with an index 0..30) from the
// table. Anything else fails: false, and *out is left alone.
bool OleTranslateColor(OLE_COLOR color, COLORREF* out);

// The source laid over the destination with weight alpha / 255 (0..255), each channel rounded.
constexpr COLORREF blendOver(COLORREF source, COLORREF dest, int alpha) {
    auto mix = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
    return RGB(mix(GetRValue(source), GetRValue(dest)), mix(GetGValue(source), GetGValue(dest)),
               mix(GetBValue(source), GetBValue(dest)));
}

inline QColor toQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF fromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
// 0xAARRGGBB (opaque) from 0x00BBGGRR and back.
constexpr uint32_t toQRgb(COLORREF c) {
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
           uint32_t(GetBValue(c));
}
constexpr COLORREF fromQRgb(uint32_t argb) {
    return RGB(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF));
}

}  // namespace gdi
