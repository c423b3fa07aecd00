#pragma once
// A Double as the program writes it in a text (the form of rt::CStr: 15 significant digits,
// halves rounded away from zero, no trailing zeros, "1.5E+15" style outside 1E-04 .. 1E+15),
// produced straight from the binary value rather than through intermediate texts, for
// loops that write many numbers.

#include <QString>
#include <cstdint>

namespace ado::detail {

QString numberText(double value);
// A whole number as QString::number writes it ("-42"), without its locale machinery: an id
// column writes one per row.
QString integerText(int64_t value);

}  // namespace ado::detail
