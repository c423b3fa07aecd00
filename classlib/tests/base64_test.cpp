// The Base64 members: encoding with 76-character lines, and the lenient decoder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <random>

#include "classlib/cipher/cls_cipher.h"
#include "runtime/error.h"

namespace kestrova {
namespace {

// The generator is seeded explicitly, so a size and seed give the same bytes on every run and a
// failure can be repeated.
QByteArray bytesOf(qsizetype size, unsigned seed = 1) {
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

class CipherBase64 : public ::testing::Test {
  protected:
    clsCipher cipher;
};

// The last case holds a zero byte and two bytes above 0x7F; its explicit length of 3 keeps the
// zero from ending the array.
TEST_F(CipherBase64, EncodesGroupsWithPadding) {
    struct Case {
        QByteArray in;
        QString out;
    } const cases[] = {
        {"", ""},        {"A", "QQ=="},        {"AB", "QUI="},
        {"ABC", "QUJD"}, {"ABCD", "QUJDRA=="}, {QByteArray("\0\xFF\x80", 3), "AP+A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cipher.EncodeArray64(c.in), c.out) << c.in.toHex().data();
}

// A text of exactly 76 characters gets no break, but a longer one gets a break after each whole
// line, even the last: 114 bytes give 152 characters and two breaks. 1000 bytes give 1336
// characters, and 1336 / 76 leaves 17 whole lines.
TEST_F(CipherBase64, BreaksLinesOnlyAfterWhole76CharacterLinesOfLongerTexts) {
    struct Case {
        qsizetype bytes;
        qsizetype characters;
        int lines;  // lines ending in CR LF
    } const cases[] = {
        {56, 76, 0},   {57, 76, 0},   {58, 80, 1},   {60, 80, 1},      {113, 152, 2},
        {114, 152, 2}, {115, 156, 2}, {171, 228, 3}, {1000, 1336, 17},
    };
    for (const auto& c : cases) {
        const QByteArray input = bytesOf(c.bytes);
        const QString text = cipher.EncodeArray64(input);
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(text.size(), c.characters + 2 * c.lines);
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), c.lines);
        // Each line takes 78 characters with its break, so the breaks sit at 76, 154, 232 and so
        // on.
        for (int line = 0; line < c.lines; ++line)
            EXPECT_EQ(text.mid(line * 78 + 76, 2), QStringLiteral("\r\n"));
        QString joined = text;
        joined.remove(QStringLiteral("\r\n"));
        // Qt's encoder writes no breaks by default, so it serves as the reference once they are
        // removed.
        EXPECT_EQ(joined.toLatin1(), input.toBase64());
        EXPECT_EQ(cipher.DecodeArray64(text), input);
    }
}

// Skipped characters close up, while unknown ones take a place as 0. "Q Q" is thus 16, 0, 16,
// which packs into 0x40 and 0x04. A CR LF pair vanishes, but the lone LF shifts J and D along, so
// D is left over and adds the zero byte.
TEST_F(CipherBase64, DecodesLeniently) {
    struct Case {
        QString in;
        QByteArray out;
    } const cases[] = {
        {"QQ", QByteArray(1, 65)},
        {"QQ==", QByteArray(1, 65)},
        {"Q=Q", QByteArray(1, 65)},          // padding is dropped anywhere
        {"Q Q", QByteArray("\x40\x04", 2)},  // a blank counts as value 0
        {"QUJD", "ABC"},
        {"QUJDR", QByteArray("ABC\0", 4)},  // a lone last value adds a zero byte
        {"QU\r\nJD", "ABC"},
        {"QU\nJD", QByteArray("\x41\x40\x09\0", 4)},  // a lone LF counts as value 0
        {QString::fromUtf16(u"\u0151UJD"), "ABC"},    // only the low 8 bits of a character count
        {QString::fromUtf16(u"\u0100\u0100\u0100\u0100"), QByteArray(3, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cipher.DecodeArray64(c.in).toHex(), c.out.toHex()) << c.in.toStdString();
}

// Each text is empty once padding and line breaks are dropped. DecodeArray64 has no early exit for
// empty text, so even a null string reaches the decoder.
TEST_F(CipherBase64, NothingLeftToDecodeIsSubscriptOutOfRange) {
    for (const QString& text : {QString(), QStringLiteral("="), QStringLiteral("=="),
                                QStringLiteral("\r\n"), QStringLiteral("=\r\n=")}) {
        try {
            cipher.DecodeArray64(text);
            // Without this, a call that raises nothing would pass unnoticed.
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
        }
    }
}

TEST_F(CipherBase64, TextFormsUseAnsiBytesAndPassEmptyTextThrough) {
    EXPECT_EQ(cipher.Encode64(QString()), QString());
    EXPECT_EQ(cipher.Decode64(QString()), QString());
    // The euro sign is the single ANSI byte 0x80, whose bits split into 32 and 0, giving "gA" and
    // two padding characters.
    EXPECT_EQ(cipher.Encode64(QString::fromUtf16(u"\u20AC")), QStringLiteral("gA=="));  // byte 0x80
    EXPECT_EQ(cipher.Decode64(QStringLiteral("gA==")), QString::fromUtf16(u"\u20AC"));
    EXPECT_THROW(cipher.Decode64(QStringLiteral("==")), rt::RuntimeError);
}

TEST_F(CipherBase64, EveryLengthRoundTrips) {
    // These lengths cover every remainder modulo 3 and reach 320 characters, enough for four line
    // breaks.
    for (qsizetype size = 0; size <= 240; ++size) {
        const QByteArray input = bytesOf(size, unsigned(size));
        const QString text = cipher.EncodeArray64(input);
        EXPECT_EQ(QString(text).remove(QStringLiteral("\r\n")).toLatin1(), input.toBase64());
        // Size 0 encodes to empty text, which the decoder answers with an error instead of an
        // empty array.
        if (size > 0) {
            EXPECT_EQ(cipher.DecodeArray64(text), input) << size;
        }
    }
}

}  // namespace
}  // namespace kestrova
