#pragma once
// Two-colour gradient fills of rectangles, left to right or top to bottom, with 16-bit
// channels (the displayed 8-bit value is the high byte).

#include <cstdint>
#include <span>

#include "gdi/dc.h"

namespace gdi {

struct TRIVERTEX {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t Red = 0;
    uint16_t Green = 0;
    uint16_t Blue = 0;
    uint16_t Alpha = 0;
};

struct GRADIENT_RECT {
    uint32_t UpperLeft = 0;
    uint32_t LowerRight = 1;
};

enum GradientFillMode : uint32_t {
    GRADIENT_FILL_RECT_H = 0,
    GRADIENT_FILL_RECT_V = 1,
    GRADIENT_FILL_TRIANGLE = 2,  // not offered: refused
};

// A vertex of an 8-bit colour (each channel c becomes c × 256).
TRIVERTEX vertex(int x, int y, COLORREF color);

// Fills each rectangle between its two vertices (right and bottom edges outside). The first
// column (row) has the colour of the vertex on that side exactly; each later one is
// interpolated towards the other vertex's colour, which the edge just outside would have.
// Returns false for an unknown mode or a vertex index out of range.
bool GradientFill(DC& dc, std::span<const TRIVERTEX> vertices, std::span<const GRADIENT_RECT> rects,
                  uint32_t mode);

}  // namespace gdi
