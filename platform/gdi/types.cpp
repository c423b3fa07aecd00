/*
 * Scales a 32-bit integer by a fraction, holding the product in 64 bits so it cannot overflow
 * before the division.
 */
#include "gdi/types.h"

#include <cstdlib>

namespace gdi {

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
    if (denominator == 0) return -1;
    const int64_t product = int64_t(number) * numerator;
    const int64_t half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Rounded without sign: -7 × 1 / 2 gives (7 + 1) / 2 = 4, then -4.
    const int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return int32_t(negative ? -magnitude : magnitude);
}

}  // namespace gdi
