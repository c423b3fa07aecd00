#pragma once
// Cell texts shown through a column's format string: numbers with digit placeholders
// ("0", "#"), decimals, thousands grouping, percent and sections for negative and zero
// values, or with the named number formats; dates and times with the date codes (d, dd,
// ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss, AM/PM) or the named date
// formats. A text that is neither a number nor a date is shown as it is.

#include <QString>

namespace grid {

QString FormatCellText(const QString& text, const QString& format);

// A number in the general form: up to 15 significant digits, the user's decimal separator,
// no grouping.
QString GeneralNumber(double value);

}  // namespace grid
