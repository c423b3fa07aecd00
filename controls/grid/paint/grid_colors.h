#pragma once
// Colour arithmetic of the grid: blending, shading and translating OLE colours. A colour's
// channels are the bytes of its value, red lowest; the high byte is ignored.

#include <cstdint>

namespace grid {

// The RGB value of an OLE colour, or -1 when it names no colour.
int32_t GridTranslateColor(int64_t oleColor);

// Per channel weight / 255 of colour1 and the rest of colour2, rounded halves to even. The
// bytes of the values are blended as they are: a system colour is not translated here.
int32_t BlendColor(int64_t colour1, int64_t colour2, int32_t weight);

// The translated colour with offset added to each channel, clamped to 0..255 (a colour that
// does not translate counts as white).
int32_t AdjustColor(int64_t oleColor, int32_t offset);

// Each channel moved by amount and clamped on the side it moves to. The value is taken
// raw: a system colour is not translated first.
int32_t ShiftColor(int64_t colour, int32_t amount);

// The 16-bit form of a 0..65535 value (above 32767 wraps negative); error 6 outside
// -32768..98303.
int16_t ToInteger(int32_t value);

}  // namespace grid
