#pragma once
// AlphaBlend with a constant source alpha: the source drawn over the destination, weighted
// SourceConstantAlpha / 255 (255 shows only the source, 0 leaves the destination).

#include <cstdint>

#include "gdi/dc.h"

namespace gdi {

constexpr uint8_t AC_SRC_OVER = 0x00;
constexpr uint8_t AC_SRC_ALPHA = 0x01;

struct BLENDFUNCTION {
    uint8_t BlendOp = AC_SRC_OVER;
    uint8_t BlendFlags = 0;
    uint8_t SourceConstantAlpha = 255;
    uint8_t AlphaFormat = 0;  // per-pixel alpha (AC_SRC_ALPHA) is not offered: refused
};

// Each channel becomes (s × a + d × (255 − a)) / 255, rounded. The source is stretched to
// the destination size by the nearest pixel; source and destination may be the same image.
bool AlphaBlend(DC& dest, int x, int y, int width, int height, const DC& source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, BLENDFUNCTION blend);

}  // namespace gdi
