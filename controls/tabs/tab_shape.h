#pragma once
// The rows of a tab shape: a rectangle filled row by row whose upper corners may be cut off
// diagonally (the slanted ends of a tab), and the colours of its vertical gradient.

#include <cstdint>
#include <vector>

#include "gdi/color.h"
#include "gdi/types.h"

namespace tabs {

struct ShapeRow {
    int32_t y;
    int32_t from;  // the row's line runs from here ...
    int32_t to;    // ... to here
};

// Rows from the rectangle's top to its bottom, both included. Step count -1 gives plain
// rows; otherwise the slanted ends are cut by s, s - 1, ... pixels, s starting at the step
// count and staying 0 once it gets there.
std::vector<ShapeRow> tabShapeRows(const gdi::RECT& rect, int16_t steps, bool left, bool right);

// The colour of each row of a vertical gradient from the top row's start colour to the
// bottom row's end colour (channels rounded half to even). A rectangle one row high has
// no step: its row takes the start colour.
std::vector<gdi::COLORREF> gradientRowColors(const gdi::RECT& rect, gdi::COLORREF start,
                                             gdi::COLORREF end);

}  // namespace tabs
