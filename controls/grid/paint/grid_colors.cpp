/*
 * Takes colours apart into byte channels, changes each channel and packs them again with red
 * lowest. AdjustColor translates its colour through GridTranslateColor first; BlendColor and
 * ShiftColor work on the raw bytes, so a system colour must be translated before it is passed to
 * them.
 */
#include "grid/paint/grid_colors.h"

#include <algorithm>

#include "gdi/color.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace grid {

namespace {

int channel(int64_t colour, int shift) {
    // The unsigned cast lets the -1 of a failed translation yield 255 in each channel.
    return int((uint64_t(colour) >> shift) & 0xFF);
}

int32_t rgb(int r, int g, int b) {
    return int32_t(gdi::RGB(r, g, b));
}

}  // namespace

int32_t GridTranslateColor(int64_t oleColor) {
    gdi::COLORREF out = 0;
    if (!gdi::OleTranslateColor(gdi::OLE_COLOR(oleColor), &out)) return -1;
    return int32_t(out);
}

int32_t BlendColor(int64_t colour1, int64_t colour2, int32_t weight) {
    auto mix = [&](int shift) {
        // The weight is not clamped: only 0 to 255 keeps the result within a byte. Weight 128 over
        // channels 255 and 0 gives 128.
        const double c = channel(colour1, shift) * double(weight) / 255.0 +
                         channel(colour2, shift) * double(255 - weight) / 255.0;
        return int(rt::roundHalfEven(c));
    };
    return rgb(mix(0), mix(8), mix(16));
}

int32_t AdjustColor(int64_t oleColor, int32_t offset) {
    const int32_t c = GridTranslateColor(oleColor);
    auto adjust = [&](int shift) { return std::clamp(channel(c, shift) + offset, 0, 255); };
    return rgb(adjust(0), adjust(8), adjust(16));
}

int32_t ShiftColor(int64_t colour, int32_t amount) {
    // Integer division truncating toward zero and a remainder with the dividend's sign, as
    // the colour's parts are taken from a signed 32-bit value.
    const int64_t value = int32_t(uint32_t(colour));
    // With the top bit set the value is negative, and so can blue and green be: 0x80000012 gives
    // -255 for both. The mask keeps red within 0 to 255.
    int64_t blue = (value / 65536) % 256;
    int64_t green = (value / 256) % 256;
    int64_t red = value & 255;
    auto move = [amount](int64_t c) {
        c += amount;
        if (amount > 0 && c > 255) c = 255;
        if (amount < 0 && c < 0) c = 0;
        return c;
    };
    red = move(red);
    green = move(green);
    blue = move(blue);
    return int32_t(red + green * 256 + blue * 65536);
}

int16_t ToInteger(int32_t value) {
    // 98303 is the last value that fits after subtracting 65536, giving 32767; 40000 becomes
    // -25536.
    if (value < -32768 || value > 98303) rt::raise(rt::err::Overflow);
    return int16_t(value > 32767 ? value - 65536 : value);
}

}  // namespace grid
