#pragma once
// Widths the host gives in its own scale mode, turned into pixels.

#include <cstdint>

namespace grid {

// Scale modes: 1 twips, 2 points, 3 pixels, 4 characters (120 twips across), 5 inches,
// 6 millimetres, 7 centimetres; 0 (user-defined) is taken as twips. Rounded halves to even.
int32_t scaleToPixelsX(double value, int32_t scaleMode);

}  // namespace grid
