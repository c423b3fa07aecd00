#pragma once
// A Double as the program writes it in a text (the form of rt::CStr: 15 significant digits,
// halves rounded away from zero, no trailing zeros, "1.5E+15" style outside 1E-04 .. 1E+15),
// produced straight from the binary value rather than through intermediate texts, for
// loops that write many numbers.

#include <QString>

namespace ado::detail {

QString numberText(double value);

}  // namespace ado::detail
