#pragma once
// The single-byte "ANSI code page" (Windows-1252). Every byte value 0-255 round-trips:
// the five bytes 1252 leaves undefined map to the C1 controls of the same value, as
// Windows does; a character outside the code page becomes '?'.

#include <QByteArray>
#include <QString>

namespace rt {

QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);

// One character's byte, '?' when the code page has none.
unsigned char toAnsiByte(QChar c);
QChar fromAnsiByte(unsigned char byte);

}  // namespace rt
