/*
 * Blends a stretched source onto a destination by one constant weight: it checks the arguments,
 * then reads, mixes and writes device pixels one by one through the shared stretching helper.
 */
#include "gdi/alpha.h"

#include "gdi/stretch.h"

namespace gdi {

bool AlphaBlend(DC& dest, int x, int y, int width, int height, const DC& source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
    if (blend.BlendOp != AC_SRC_OVER || blend.AlphaFormat != 0) return false;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return false;
    const int a = blend.SourceConstantAlpha;
    const detail::SourceSnapshot snapshot(dest, source);
    const DC& src = snapshot.dc();
    const QRect from = detail::sourcePixels(src, sourceX, sourceY, sourceWidth, sourceHeight);
    detail::forEachStretched(
        dest, x, y, width, height, src.image(), from.x(), from.y(), from.width(), from.height(),
        [&](int dx, int dy, int sx, int sy) {
            // With a = 128, a channel of 200 over 100 gives (25600 + 12700 + 127) / 255 = 150.
            dest.putDevicePixel(dx, dy,
                                blendOver(src.devicePixel(sx, sy), dest.devicePixel(dx, dy), a));
        });
    return true;
}

}  // namespace gdi
