// Random and truncated input to the decrypting and decoding members: they must answer
// quietly (or with error 9 where a decode has nothing to work on) and never read or write
// outside the data they were given.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <random>

#include "classlib/cipher/cls_cipher.h"
#include "runtime/error.h"

namespace kestrova {
namespace {

// The decoding rules one character at a time, as a reference for the block decoder.
QByteArray referenceDecode(const QString& text) {
    static const QByteArray alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Line breaks go first and padding second, in one pass each. A lone carriage return or line
    // feed stays in the text and later counts as a character with value zero.
    QString left = text;
    left.remove(QStringLiteral("\r\n")).remove(QLatin1Char('='));
    QByteArray bytes;
    uint32_t pending = 0;
    int count = 0;
    for (QChar c : left) {
        // Only the low byte of a character is looked up, and one outside the alphabet counts as
        // zero, like "A". U+013D has the low byte of "=" but was not removed as padding, so it
        // adds six zero bits.
        pending = pending << 6 |
                  uint32_t(std::max<qsizetype>(0, alphabet.indexOf(char(c.unicode() & 0xFF))));
        if (++count == 4) {
            bytes += char(pending >> 16);
            bytes += char(pending >> 8);
            bytes += char(pending);
            pending = 0;
            count = 0;
        }
    }
    // A single leftover character yields a zero byte whatever its value. Two carry 12 bits, of
    // which the low 4 are dropped: "QQ" gives 16 * 64 + 16 = 1040, and 1040 >> 4 = 65, the letter
    // A. Three carry 18 bits, lose 2 and give two bytes.
    if (count == 1) bytes += '\0';
    if (count == 2) bytes += char(pending >> 4);
    if (count == 3) {
        bytes += char(pending >> 10);
        bytes += char(pending >> 2);
    }
    return bytes;
}

class CipherFuzz : public ::testing::Test {
  protected:
    QByteArray randomBytes(qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random());
        return bytes;
    }

    // Mostly Base64 characters, with padding, line breaks and characters of every range.
    QString randomBase64Text(qsizetype size) {
        // The null character is added on its own, and the last five characters include some whose
        // low byte differs in meaning from the whole character.
        static const QString pool =
            QStringLiteral(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
                "===\r\n\r\n ") +
            QChar(0) + QString::fromUtf16(u"\u00FF\u0100\u013D\u20AC\uFFFF");
        QString text(size, Qt::Uninitialized);
        for (QChar& c : text)
            c = pool[qsizetype(random() % size_t(pool.size()))];
        return text;
    }

    // The fixed seed makes each test see the same input on every run. Both helpers draw from this
    // one generator, so adding or reordering calls changes all later input of that test.
    std::mt19937 random{20261213};
    clsCipher cipher;
};

TEST_F(CipherFuzz, DecryptByteOfRandomArraysKeepsTheirLengthOrUnwraps) {
    for (int i = 0; i < 3000; ++i) {
        const QByteArray input = randomBytes(qsizetype(random() % 80));
        QByteArray bytes = input;
        EXPECT_NO_THROW(cipher.DecryptByte(bytes, i % 3 ? QString() : QStringLiteral("k")));
        // A changed length means the data was unwrapped. That takes whole blocks and removes the
        // 12 header bytes with up to 7 bytes of padding.
        if (bytes.size() != input.size()) {
            EXPECT_EQ(input.size() % 8, 0);
            EXPECT_GE(input.size() - bytes.size(), 12);
            EXPECT_LE(input.size() - bytes.size(), 19);
        }
        const qsizetype tail = input.size() % 8;  // bytes after the last whole block
        // Bytes after the last whole block are never deciphered and must come back unchanged. For
        // whole blocks the tail is empty and the comparison holds trivially.
        EXPECT_EQ(bytes.right(tail), input.right(tail));
    }
}

TEST_F(CipherFuzz, TruncatedCipherTextsNeverUnwrap) {
    for (int i = 0; i < 50; ++i) {
        QByteArray whole = randomBytes(qsizetype(random() % 60));
        cipher.EncryptByte(whole);
        // A cut text can keep its length field but no longer fits it. A payload of 5 gives 24
        // bytes; cut to 16, it leaves 16 - 5 = 11 around the payload, below the 12 required.
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            QByteArray bytes = whole.left(cut);
            cipher.DecryptByte(bytes);
            EXPECT_EQ(bytes.size(), cut);
        }
    }
}

TEST_F(CipherFuzz, DecryptStringOfRandomTextAnswersTextOfTheSameLengthOrShorter) {
    for (int i = 0; i < 2000; ++i) {
        QString text = randomBase64Text(qsizetype(random() % 60));
        // Taken before the call, because DecryptString empties the text it is given.
        const qsizetype size = text.size();
        QString key;
        const QString result = cipher.DecryptString(text, key);
        EXPECT_LE(result.size(), size);
    }
}

TEST_F(CipherFuzz, DecodingRandomTextFailsOnlyWhenNothingIsLeft) {
    for (int i = 0; i < 5000; ++i) {
        const QString text = randomBase64Text(qsizetype(random() % 200));
        try {
            const QByteArray bytes = cipher.DecodeArray64(text);
            // The reference works on one character at a time, so a difference points to the block
            // decoder's handling of line breaks, padding or the last group.
            EXPECT_EQ(bytes, referenceDecode(text));
            const QString viaText = cipher.Decode64(text);
            EXPECT_EQ(viaText.size(), bytes.size());
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
            // Error 9 is accepted only when the text holds nothing but padding and line breaks, or
            // nothing at all.
            EXPECT_TRUE(referenceDecode(text).isEmpty()) << text.size();
        }
    }
}

TEST_F(CipherFuzz, TruncatedBase64CipherTextsDecryptQuietly) {
    QString text = QStringLiteral("a password of some length");
    QString key;
    const QString stored = cipher.EncryptString(text, key, true);
    // The cuts start at 1 because empty text leaves nothing to decode. Most of them end within a
    // group of four characters or within a cipher block.
    for (qsizetype cut = 1; cut < stored.size(); ++cut) {
        QString truncated = stored.left(cut);
        QString noKey;
        EXPECT_NO_THROW(cipher.DecryptString(truncated, noKey, true)) << cut;
    }
}

}  // namespace
}  // namespace kestrova
