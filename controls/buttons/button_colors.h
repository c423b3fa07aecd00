#pragma once
// Colour arithmetic of the button looks: the shading every look derives its edge and face
// colours from, the band colours of a two-colour gradient, and the four face colours a
// button keeps for its look. Colours are 0x00BBGGRR.

#include <cstdint>
#include <vector>

namespace buttons {

// The RGB value of an OLE colour: a system colour (high bit set) by the index in its low byte,
// any other value unchanged.
uint32_t SystemColorToRgb(uint32_t oleColour);

// Lightens (positive amount) or darkens a colour channel by channel. Green and blue are
// taken with the divisors 255 and 65280, so a full channel reads as 256 before the amount
// is added; with scaleBlue the blue channel moves in proportion to itself (amount / 192).
// With avoid, a result of pure black or white flips the amount's sign (0 becomes 64) and
// shades again; the caller's amount keeps the flipped value.
uint32_t ShadeColor(uint32_t colour, int16_t& amount, bool scaleBlue = false, bool avoid = false,
                    bool invert = false);
// The same for an amount the caller does not need back.
uint32_t Shade(uint32_t colour, int amount, bool scaleBlue = false);

// One colour per band from `from` to `to`: the first band is `from` exactly, each later one
// a linear step further, channels cut down to whole values. One band gives `from` alone.
std::vector<uint32_t> GradientColors(int bands, uint32_t from, uint32_t to);

// The face colours a button derives from its back and hover colours (already RGB) for its look.
struct FaceColors {
    uint32_t face = 0;
    uint32_t shadow = 0;  // shadow or pressed face
    uint32_t hoverFace = 0;
    uint32_t light = 0;  // face of a checked button
};
FaceColors DeriveFaceColors(int buttonStyle, uint32_t backRgb, uint32_t hoverBackRgb);

}  // namespace buttons
