/*
 * Derives the shaded and blended colours a button paints with from one or two base colours.
 * Shading goes through ShadeColor, which splits a colour into channels, adds the amount, clamps
 * and packs the result again; Shade wraps it for callers with a plain integer, and
 * DeriveFaceColors calls Shade with amounts fixed for each look. GradientColors does its own
 * stepping in doubles. No state is kept between calls.
 */
#include "buttons/button_colors.h"

#include <algorithm>
#include <cmath>

#include "buttons/button_enums.h"
#include "gdi/color.h"

namespace buttons {

namespace {

// Whole number nearest to x, halves to the even neighbour.
int32_t roundEven(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}

int32_t clampChannel(int32_t x) {
    return std::clamp(x, 0, 255);
}

}  // namespace

uint32_t SystemColorToRgb(uint32_t oleColour) {
    return (oleColour & 0x80000000u) ? gdi::GetSysColor(int(oleColour & 0xFF)) : oleColour;
}

uint32_t ShadeColor(uint32_t colour, int16_t& amount, bool scaleBlue, bool avoid, bool invert) {
    for (;;) {
        int32_t r = int32_t(colour & 0xFF) + amount;
        // A green of 0x80 reads as 128.5, so an amount of -26 gives 103 where red gives 102. A
        // full channel reads as 256 and relies on the clamp below.
        int32_t g = roundEven(double(colour & 0xFF00) / 255.0 + amount);
        int32_t b;
        if (scaleBlue) {
            const int32_t b0 = roundEven(double(colour & 0xFF0000) / 65280.0);
            // A blue of 0 stays 0 whatever the amount. For full blue and -32, b0 is 256 and -8192
            // / 192 is cut to -42, giving 214.
            b = b0 + (amount * b0) / 192;  // integer division toward zero
        } else {
            b = roundEven(double(colour & 0xFF0000) / 65280.0 + amount);
        }
        r = clampChannel(r);
        g = clampChannel(g);
        b = clampChannel(b);
        // Inverting after the clamp keeps 255 - x within one byte.
        if (invert) {
            r = 255 - r;
            g = 255 - g;
            b = 255 - b;
        }
        const uint32_t result = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
        if (!avoid || (result != 0x000000 && result != 0xFFFFFF)) return result;
        // Negating 0 would only repeat the same result, hence the jump to 64.
        amount = amount == 0 ? int16_t(64) : int16_t(-amount);
    }
}

uint32_t Shade(uint32_t colour, int amount, bool scaleBlue) {
    int16_t a = int16_t(amount);
    return ShadeColor(colour, a, scaleBlue);
}

std::vector<uint32_t> GradientColors(int bands, uint32_t from, uint32_t to) {
    if (bands <= 0) return {};
    std::vector<uint32_t> colours(size_t(bands), from);
    const int upper = bands - 1;
    if (upper == 0) return colours;  // a single band: no step to divide into

    double r = from & 0xFF;
    double g = double(from & 0xFF00) / 255.0;
    double b = double(from & 0xFF0000) / 65280.0;
    const double stepR = (double(to & 0xFF) - r) / upper;
    const double stepG = (double(roundEven(double(to & 0xFF00) / 255.0)) - g) / upper;
    const double stepB = (double(roundEven(double(to & 0xFF0000) / 65280.0)) - b) / upper;
    for (int k = 1; k <= upper; ++k) {
        // The clamped value is carried into the next step. Unclamped, a channel of 256 would spill
        // into the neighbouring byte. Black to 0x0000FF in 3 bands gives reds of 0, 127 and 255.
        r = std::clamp(r + stepR, 0.0, 255.0);
        g = std::clamp(g + stepG, 0.0, 255.0);
        b = std::clamp(b + stepB, 0.0, 255.0);
        colours[size_t(k)] =
            uint32_t(std::floor(r)) | uint32_t(std::floor(g)) << 8 | uint32_t(std::floor(b)) << 16;
    }
    return colours;
}

FaceColors DeriveFaceColors(int buttonStyle, uint32_t backRgb, uint32_t hoverBackRgb) {
    FaceColors c{backRgb, backRgb, hoverBackRgb, 0};
    switch (buttonStyle) {
        case sb_Macintosh:
            c.face = Shade(backRgb, 31);
            c.shadow = Shade(0x808080, -16);
            c.hoverFace = Shade(hoverBackRgb, 31);
            c.light = Shade(0x808080, 16, true);
            break;
        case sb_XP:
            c.face = Shade(backRgb, 48, true);
            c.hoverFace = Shade(hoverBackRgb, 48, true);
            // Shaded from the face already lightened above, so it must come after it.
            c.shadow = Shade(c.face, -32, true);
            c.light = Shade(0xFFFFFF, -32, true);
            break;
        case sb_Java:
            c.shadow = Shade(0x808080, 12);
            // Builds on the shadow just set: 0x8D8D8C becomes 0xADADAB.
            c.light = Shade(c.shadow, 31);
            break;
        default:
            c.light = Shade(0xFFFFFF, -32);
            break;
    }
    return c;
}

}  // namespace buttons
