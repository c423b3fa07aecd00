/*
 * Converts text to and from single bytes, one byte per UTF-16 unit, through one table for
 * 0x80-0x9F and by plain value elsewhere. The string functions size their result up front and fill
 * it through the character functions.
 */
#include "runtime/ansi.h"

#include <array>

namespace rt {
namespace {

// Characters of bytes 0x80-0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

QChar fromAnsiByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

// U+20AC is found at index 0 and becomes 0x80, U+0081 at index 1 and becomes 0x81. U+0080 is not
// in the table and becomes '?', as does each half of a surrogate pair.
unsigned char toAnsiByte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QString fromAnsi(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes)
        *out++ = fromAnsiByte(static_cast<unsigned char>(b));
    return text;
}

QByteArray toAnsi(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text)
        *out++ = static_cast<char>(toAnsiByte(c));
    return bytes;
}

}  // namespace rt
