#pragma once
// Base64 with the standard alphabet and "=" padding, in lines of 76 characters when longer,
// and a lenient decoder that never skips a character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kestrova::base64 {

// The Base64 text of the bytes. A text of more than 76 characters is cut into lines of 76,
// each complete line followed by CR LF; the last, shorter line has none.
QString encode(QByteArrayView bytes);

// The bytes of a Base64 text. Every CR LF pair and every "=" is dropped first; every other
// character counts as the alphabet value of its low 8 bits, 0 when that is not in the
// alphabet. A final group of one character adds one zero byte. Raises error 9 when nothing
// is left to decode.
QByteArray decode(QStringView text);

}  // namespace kestrova::base64
