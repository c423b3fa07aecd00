#pragma once
// Numbers and small helpers shared by the parts of the grid's mouse handling.

#include <cstdint>

#include "gdi/types.h"
#include "runtime/convert.h"

namespace grid::mouse {

constexpr int kLeft = 1;   // buttons
constexpr int kShift = 1;  // shift mask
constexpr int kCtrl = 2;
constexpr int kPointerSizeNS = 7;  // pointers
constexpr int kPointerSizeWE = 9;
constexpr int kPointerHand = 99;
constexpr int kDividerSlack = 4;  // a divider is hit this close to either side, exclusive

inline int32_t nearest(double v) {
    return int32_t(rt::roundHalfEven(v));
}

// Edges included.
inline bool inside(const gdi::RECT& r, double x, double y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

}  // namespace grid::mouse
