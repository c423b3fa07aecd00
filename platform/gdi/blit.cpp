/*
 * Copies pixel blocks between device contexts and creates the images they can draw on. BitBlt is a
 * StretchBlt with equal sizes; StretchBlt first settles the pattern colour, then either combines
 * pattern and destination alone or walks the stretched source, converting each pixel before
 * mixRop3 combines it. TransparentBlt shares the stretching walk but skips one colour instead of
 * mixing.
 */
#include "gdi/blit.h"

#include "gdi/stretch.h"

namespace gdi {

namespace {
constexpr COLORREF kWhite = 0x00FFFFFF;

// Compares the truth table entries for S = 0 with those for S = 1, two bits higher. PATCOPY's
// table 0xF0 has equal pairs, so no source is needed; SRCCOPY's 0xCC differs in each pair.
bool usesSource(uint32_t rop) {
    return (((rop >> 2) ^ rop) & 0x00330000) != 0;
}

bool isLightColour(COLORREF c) {
    return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 >= 128 * 1000;
}
}  // namespace

// Bit i of the table answers for P, S and D read as the binary digits of i. SRCAND's table 0x88
// has bits 3 and 7 set, so r collects S & D both without and with P.
COLORREF mixRop3(uint32_t rop, COLORREF p, COLORREF s, COLORREF d) {
    const uint32_t table = (rop >> 16) & 0xFF;
    uint32_t r = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        if (!((table >> i) & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    // The complements also set the high byte, which a colour must not carry.
    return r & kWhite;
}

bool StretchBlt(DC& dest, int x, int y, int width, int height, const DC* source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, uint32_t rop) {
    if (width <= 0 || height <= 0) return false;
    COLORREF pattern = dest.brush().isHollow() ? 0 : dest.brush().color;
    if (dest.isMonochrome()) pattern = isLightColour(pattern) ? kWhite : 0;

    // This branch comes before the source checks, so a null source is accepted here.
    if (!usesSource(rop)) {
        const QRegion area = dest.toDevice(dest.paintable(QRect(x, y, width, height)));
        for (const QRect& r : area)
            for (int dy = r.top(); dy <= r.bottom(); ++dy)
                for (int dx = r.left(); dx <= r.right(); ++dx)
                    dest.putDevicePixel(dx, dy, mixRop3(rop, pattern, 0, dest.devicePixel(dx, dy)));
        return true;
    }
    if (source == nullptr || sourceWidth <= 0 || sourceHeight <= 0) return false;

    const detail::SourceSnapshot snapshot(dest, *source);
    const DC& src = snapshot.dc();
    const bool monoToColour = src.isMonochrome() && !dest.isMonochrome();
    const bool colourToMono = !src.isMonochrome() && dest.isMonochrome();
    const COLORREF sourceBk = src.GetBkColor();
    const COLORREF destText = dest.GetTextColor();
    const COLORREF destBk = dest.GetBkColor();
    const bool plainCopy = rop == SRCCOPY && !monoToColour && !colourToMono;

    const QRect from = detail::sourcePixels(src, sourceX, sourceY, sourceWidth, sourceHeight);
    detail::forEachStretched(
        dest, x, y, width, height, src.image(), from.x(), from.y(), from.width(), from.height(),
        [&](int dx, int dy, int sx, int sy) {
            COLORREF s = src.devicePixel(sx, sy);
            if (monoToColour)
                s = s == kWhite ? destBk : destText;
            else if (colourToMono)
                s = s == sourceBk ? kWhite : 0;
            dest.putDevicePixel(dx, dy,
                                plainCopy ? s : mixRop3(rop, pattern, s, dest.devicePixel(dx, dy)));
        });
    return true;
}

bool BitBlt(DC& dest, int x, int y, int width, int height, const DC* source, int sourceX,
            int sourceY, uint32_t rop) {
    return StretchBlt(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

bool TransparentBlt(DC& dest, int x, int y, int width, int height, const DC& source, int sourceX,
                    int sourceY, int sourceWidth, int sourceHeight, COLORREF transparent) {
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return false;
    const detail::SourceSnapshot snapshot(dest, source);
    const DC& src = snapshot.dc();
    const QRect from = detail::sourcePixels(src, sourceX, sourceY, sourceWidth, sourceHeight);
    detail::forEachStretched(dest, x, y, width, height, src.image(), from.x(), from.y(),
                             from.width(), from.height(), [&](int dx, int dy, int sx, int sy) {
                                 const COLORREF s = src.devicePixel(sx, sy);
                                 // Pixels read back have a zero high byte, so the key is masked
                                 // before comparing.
                                 if (s != (transparent & kWhite)) dest.putDevicePixel(dx, dy, s);
                             });
    return true;
}

QImage MonochromeBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    return image;
}

QImage ColorBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    return image;
}

}  // namespace gdi
