#pragma once
// Reading a frequency rule text by position, as the next-due engine does: positions count
// characters from 1 and every match is case-sensitive. The views look into the text given.

#include <QString>
#include <QStringView>

namespace maintenance {

// The text from the position (1 or more) on; empty past its end.
QStringView textFrom(QStringView text, qsizetype position);
inline QString textFrom(const QString& text, qsizetype position) {
    return textFrom(QStringView(text), position).toString();
}

// The position of the first occurrence, 0 when there is none.
qsizetype positionOf(QStringView text, QStringView what);
inline qsizetype positionOf(const QString& text, QStringView what) {
    return positionOf(QStringView(text), what);
}
// Whether the text has it anywhere.
inline bool contains(QStringView text, QStringView what) {
    return positionOf(text, what) != 0;
}

// The text without its leading and trailing blanks (spaces only, as Trim).
QStringView withoutBlanks(QStringView text);

// The number the text begins with from the position on: leading blanks skipped, then an
// optional sign, digits and at most one decimal point; 0 when there is none.
double numberAt(QStringView text, qsizetype position);

}  // namespace maintenance
