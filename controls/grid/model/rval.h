#pragma once
// Text to number as the grid reads cell texts for totals, sorting and typed values: the
// leading number of a display text, with currency signs, blanks and slashes passed over.

#include <QString>

namespace grid {

// The number a display text shows: "12.5 kg" gives 12.5, "$ 1,250" 1250, "&h1F" 31,
// "TRUE" -1, "1/2" 12 (the slash is passed over); text without a number gives 0. The
// collected characters are read by the regional settings' decimal and group separators.
// Never fails.
double rVal(const QString& text);

}  // namespace grid
