#pragma once
// Block transfers between device contexts: BitBlt and StretchBlt with raster operations, and
// TransparentBlt with a colour key.
//
// A raster operation combines, bit by bit, the destination D, the source S and the pattern P
// (the destination's selected brush colour); its high word's low byte is the truth table, so
// every operation works. Between a monochrome and a colour image the source converts first:
// monochrome to colour gives the destination's text colour for black (0) and its background
// colour for white (1); colour to monochrome gives white where the source pixel equals the
// source's background colour and black elsewhere. Stretching samples the nearest source pixel;
// negative sizes (mirroring) are refused. Source pixels outside the source image leave their
// destination pixels alone. Source and destination may be the same image.

#include <QImage>
#include <cstdint>

#include "gdi/dc.h"

namespace gdi {

enum RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,     // S
    SRCPAINT = 0x00EE0086,    // S | D
    SRCAND = 0x008800C6,      // S & D
    SRCINVERT = 0x00660046,   // S ^ D
    NOTSRCCOPY = 0x00330008,  // ~S
    DSTINVERT = 0x00550009,   // ~D
    PATCOPY = 0x00F00021,     // P
    PATINVERT = 0x005A0049,   // P ^ D
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
    ROP_DSna = 0x00220326,     // D & ~S: clears where the source is white
    ROP_PSDPxax = 0x00B8074A,  // P where the source is black, D where it is white
};

bool BitBlt(DC& dest, int x, int y, int width, int height, const DC* source, int sourceX,
            int sourceY, uint32_t rop);
bool StretchBlt(DC& dest, int x, int y, int width, int height, const DC* source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, uint32_t rop);
// Copies the source stretched, leaving out every source pixel of the transparent colour.
bool TransparentBlt(DC& dest, int x, int y, int width, int height, const DC& source, int sourceX,
                    int sourceY, int sourceWidth, int sourceHeight, COLORREF transparent);

// A monochrome image (black 0, white 1), all black.
QImage MonochromeBitmap(int width, int height);
// A colour image for a memory device context, all black.
QImage ColorBitmap(int width, int height);

// The colour a raster operation's truth table gives for pattern p, source s, destination d.
COLORREF mixRop3(uint32_t rop, COLORREF p, COLORREF s, COLORREF d);

}  // namespace gdi
