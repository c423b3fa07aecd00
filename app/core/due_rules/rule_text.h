#pragma once
// Reading a frequency rule text by position, as the next-due engine does: positions count
// characters from 1 and every match is case-sensitive.

#include <QString>

namespace maintenance {

// The text from the position (1 or more) on; empty past its end.
QString textFrom(const QString& text, qsizetype position);

// The position of the first occurrence, 0 when there is none.
qsizetype positionOf(const QString& text, QStringView what);

// The number the text begins with from the position on: leading blanks skipped, then an
// optional sign, digits and at most one decimal point; 0 when there is none.
double numberAt(const QString& text, qsizetype position);

}  // namespace maintenance
