// The cipher class's wrapping format, its byte and string members, keys and progress.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>
#include <vector>

#include "classlib/cipher/blowfish.h"
#include "classlib/cipher/cls_cipher.h"
#include "runtime/ansi.h"

namespace kestrova {
namespace {

// Exercises encryption of byte arrays and strings: the layout around the payload, the resulting
// lengths, how keys carry over, what unusable cipher text yields, and the progress reports. The
// format tests pair the class with the bare block cipher, deciphering what the class wrote or
// enciphering hand-made blocks for it to read. A key lives on in the instance it was given to, so
// many tests use separate writer and reader instances to keep that state apart. Text covering all
// 256 byte values goes through the ANSI conversion, as strings carry one cipher byte per
// character.
QString allByteValues() {
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return rt::fromAnsi(bytes);
}

// Text and key are taken by value because the member empties the strings it is given. This lets
// callers pass literals and reuse their own variables.
QString encryptText(clsCipher& cipher, QString text, QString key = {}, bool base64 = false) {
    return cipher.EncryptString(text, key, base64);
}

QString decryptText(clsCipher& cipher, QString text, QString key = {}, bool base64 = false) {
    return cipher.DecryptString(text, key, base64);
}

// Deciphers with the plain block cipher, without the class's unwrapping.
QByteArray decipherUnwrapped(QByteArray bytes, const QByteArray& key = {}) {
    // A new cipher and a new chain for each call, so deciphering starts as at the beginning of a
    // message. The division by 8 leaves out a trailing partial block, which is returned unchanged.
    Blowfish cipher;
    cipher.setKey(key);
    Blowfish::Chain chain;
    cipher.decryptChained(reinterpret_cast<unsigned char*>(bytes.data()), size_t(bytes.size() / 8),
                          chain);
    return bytes;
}

TEST(WrappingFormat, HeaderPayloadAndPaddingUnderTheInitialTables) {
    clsCipher cipher;
    // 4 and 5, 12 and 13, 20 and 21 lie on either side of a block boundary: 4 + 12 fills 16 bytes
    // exactly, while 5 + 12 = 17 needs 24.
    for (qsizetype n : {0, 1, 4, 5, 12, 13, 20, 21, 50, 300}) {
        QByteArray payload(n, Qt::Uninitialized);
        for (qsizetype i = 0; i < n; ++i)
            payload[i] = char(0xA0 + i);
        QByteArray bytes = payload;
        cipher.EncryptByte(bytes);
        SCOPED_TRACE(n);
        ASSERT_EQ(bytes.size(), (n + 19) / 8 * 8);

        const QByteArray plain = decipherUnwrapped(bytes);
        // The first two header words are random but keep their top bit clear, so they are never
        // negative as signed 32-bit numbers.
        EXPECT_LE(qFromLittleEndian<uint32_t>(plain.constData()), 0x7FFFFFFFu);
        EXPECT_LE(qFromLittleEndian<uint32_t>(plain.constData() + 4), 0x7FFFFFFFu);
        // The payload length sits at offset 8 in little-endian order, the payload follows at
        // offset 12, and zeros fill the last block. For 5 bytes that is 24 - 12 - 5 = 7 zeros, for
        // 4 bytes none.
        EXPECT_EQ(qFromLittleEndian<int32_t>(plain.constData() + 8), n);
        EXPECT_EQ(plain.mid(12, n), payload);
        EXPECT_EQ(plain.mid(12 + n), QByteArray(plain.size() - 12 - n, '\0'));
    }
}

TEST(WrappingFormat, RandomHeaderMakesEveryEncryptionDifferent) {
    clsCipher cipher;
    // The same instance and text are used twice, so only the random header words can make the
    // results differ. Decryption drops them, and both read back alike.
    const QString first = encryptText(cipher, QStringLiteral("password"));
    const QString second = encryptText(cipher, QStringLiteral("password"));
    EXPECT_NE(first, second);
    EXPECT_EQ(decryptText(cipher, first), QStringLiteral("password"));
    EXPECT_EQ(decryptText(cipher, second), QStringLiteral("password"));
}

// The length field passes when 12 to 19 bytes around the payload are header and padding.
TEST(WrappingFormat, LengthFieldCheck) {
    // Size minus field must lie between 12 and 19: 16 - 4 = 12 and 24 - 5 = 19 pass, 24 - 4 = 20
    // and 24 - 13 = 11 do not. INT32_MIN would overflow a 32-bit subtraction, so it must be
    // refused without wrapping round to a passing value.
    struct Case {
        qsizetype size;
        int32_t field;
        bool passes;
    } const cases[] = {
        {16, 0, true},  {16, 4, true},  {16, -1, false}, {16, 5, false},         {24, 5, true},
        {24, 12, true}, {24, 4, false}, {24, 13, false}, {16, INT32_MIN, false},
    };
    for (const auto& c : cases) {
        // The filler also stands in the header words and the padding. The passing rows thus show
        // that only the length field is checked, not whether the padding is zero.
        QByteArray plain(c.size, 'x');
        qToLittleEndian(c.field, plain.data() + 8);
        // No key is set on either side, so both work with the initial tables.
        Blowfish blowfish;
        Blowfish::Chain chain;
        QByteArray bytes = plain;
        blowfish.encryptChained(reinterpret_cast<unsigned char*>(bytes.data()), size_t(c.size / 8),
                                chain);

        clsCipher cipher;
        cipher.DecryptByte(bytes);
        SCOPED_TRACE(testing::Message() << c.size << " bytes, field " << c.field);
        if (c.passes)
            EXPECT_EQ(bytes, plain.mid(12, c.field));
        else
            EXPECT_EQ(bytes, plain);  // deciphered, header and padding included
    }
}

TEST(CipherStrings, EveryByteValueRoundTrips) {
    const QString text = allByteValues();
    for (bool base64 : {false, true}) {
        // The second key holds a character outside Latin-1 and an embedded null character, with
        // one more character after it.
        for (const QString& key : {QString(), QStringLiteral("k\u00FF\u20AC\0y")}) {
            clsCipher writer;
            clsCipher reader;
            const QString cipherText = encryptText(writer, text, key, base64);
            if (!base64) {
                // 256 + 12 = 268 bytes round up to 272, one character for each byte.
                EXPECT_EQ(cipherText.size(), 272);
            }
            EXPECT_EQ(decryptText(reader, cipherText, key, base64), text);
        }
    }
}

TEST(CipherStrings, CipherTextLengthFollowsThePasswordLength) {
    // The expected values change just after 4, 12 and 20 characters, where the 12 header bytes and
    // the password fill whole blocks exactly.
    const std::pair<int, int> cases[] = {{0, 16},  {4, 16},  {5, 24},  {12, 24},
                                         {13, 32}, {20, 32}, {21, 40}, {50, 64}};
    clsCipher cipher;
    for (const auto& [length, expected] : cases) {
        const QString password(length, QLatin1Char('p'));
        const QString stored = encryptText(cipher, password);
        EXPECT_EQ(stored.size(), expected) << length;
        EXPECT_EQ(decryptText(cipher, stored), password) << length;
    }
}

TEST(CipherStrings, UnkeyedInstancesReadEachOthersTexts) {
    clsCipher writer;
    clsCipher reader;
    EXPECT_EQ(decryptText(reader, encryptText(writer, QStringLiteral("secret"))),
              QStringLiteral("secret"));
}

TEST(CipherStrings, CallersTextAndKeyAreEmptiedAfterwards) {
    clsCipher cipher;
    QString text = QStringLiteral("secret");
    QString key = QStringLiteral("key");
    QString stored = cipher.EncryptString(text, key, true);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(key.isEmpty());

    // The first call emptied the key variable, so it has to be filled again before it can be
    // passed on.
    key = QStringLiteral("key");
    EXPECT_EQ(cipher.DecryptString(stored, key, true), QStringLiteral("secret"));
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(key.isEmpty());
}

TEST(CipherStrings, Base64OptionDecodesTheTextFirst) {
    clsCipher cipher;
    const QString stored = encryptText(cipher, QStringLiteral("secret"), {}, true);
    // The 6 characters and 12 header bytes round up to 24 cipher bytes. Decoding by hand and then
    // decrypting must give the same as letting DecryptString decode.
    EXPECT_EQ(cipher.DecodeArray64(stored).size(), 24);
    EXPECT_EQ(decryptText(cipher, cipher.Decode64(stored)), QStringLiteral("secret"));
    EXPECT_EQ(decryptText(cipher, stored, {}, true), QStringLiteral("secret"));
}

TEST(CipherKeys, AKeyStaysInForceForLaterCallsWithoutOne) {
    clsCipher cipher;
    const QString keyed = encryptText(cipher, QStringLiteral("secret"), QStringLiteral("key"));
    EXPECT_EQ(decryptText(cipher, keyed), QStringLiteral("secret"));
    // No key is passed here, yet the one from the earlier call still applies, as the other
    // instance can read the text only with "key".
    const QString alsoKeyed = encryptText(cipher, QStringLiteral("again"));
    clsCipher other;
    EXPECT_EQ(decryptText(other, alsoKeyed, QStringLiteral("key")), QStringLiteral("again"));

    clsCipher unkeyed;
    // Decrypting without the right key raises no error. It yields different text, so the
    // comparison is for inequality.
    EXPECT_NE(decryptText(unkeyed, keyed), QStringLiteral("secret"));
}

TEST(CipherKeys, SettingTheSameKeyAgainStartsFromTheInitialTables) {
    clsCipher cipher;
    cipher.setKey(QStringLiteral("key"));
    // If the second call mixed the key into tables that were already keyed, an instance that set
    // it once could not read the result.
    cipher.setKey(QStringLiteral("key"));
    const QString stored = encryptText(cipher, QStringLiteral("secret"));
    clsCipher other;
    EXPECT_EQ(decryptText(other, stored, QStringLiteral("key")), QStringLiteral("secret"));

    cipher.setKey({});  // back to no key
    clsCipher unkeyed;
    EXPECT_EQ(decryptText(cipher, encryptText(unkeyed, QStringLiteral("x"))), QStringLiteral("x"));
}

TEST(BadCipherText, DecryptionAnswersTheDecipheredBytesQuietly) {
    clsCipher cipher;
    // 16 characters are two whole blocks, so the length check is reached and fails. All the
    // deciphered bytes then come back with nothing cut off.
    const QString plainSixteen = QStringLiteral("never enciphered");
    const QString sixteen = decryptText(cipher, plainSixteen);
    EXPECT_EQ(sixteen, rt::fromAnsi(decipherUnwrapped(rt::toAnsi(plainSixteen))));

    // Ten bytes hold one whole block, which is deciphered, and two bytes that come through as they
    // were.
    const QString ten = decryptText(cipher, QStringLiteral("0123456789"));
    ASSERT_EQ(ten.size(), 10);
    EXPECT_EQ(ten.left(8), rt::fromAnsi(decipherUnwrapped(QByteArray("01234567"))));
    EXPECT_EQ(ten.right(2), QStringLiteral("89"));

    // Nothing shorter than 16 bytes can be wrapped data, so the length must stay the same, also
    // for empty text and for a single block.
    for (const char* shortText : {"", "1234567", "12345678"})
        EXPECT_EQ(decryptText(cipher, QString::fromLatin1(shortText)).size(),
                  qsizetype(strlen(shortText)));
}

class CipherProgress : public ::testing::Test {
  protected:
    void SetUp() override {
        // The percent arrives by reference and the handler runs directly within the emission, so a
        // value written here reaches the cipher. While the answer is empty, the handler only
        // records.
        QObject::connect(&cipher, &clsCipher::Progress, [this](int& percent) {
            seen.push_back(percent);
            if (answer) percent = *answer;
        });
    }

    clsCipher cipher;
    std::vector<int> seen;
    std::optional<int> answer;
};

// An empty payload gives two blocks, hence 0, 50 and 100. 12 bytes give three blocks, and the
// fractions are cut off to 33 and 66. Decryption passes over the same number of blocks and reports
// the same steps.
TEST_F(CipherProgress, ReportedWhereThePercentRises) {
    struct Case {
        qsizetype payload;
        std::vector<int> encrypt;
    } const cases[] = {
        {0, {0, 50, 100}},
        {12, {0, 33, 66, 100}},
    };
    for (const auto& c : cases) {
        QByteArray bytes(c.payload, 'a');
        seen.clear();
        cipher.EncryptByte(bytes);
        EXPECT_EQ(seen, c.encrypt) << c.payload;
        seen.clear();
        cipher.DecryptByte(bytes);
        EXPECT_EQ(seen, c.encrypt) << c.payload;
    }
}

TEST_F(CipherProgress, LongArraysReportEachPercentOnce) {
    // 100000 bytes become 12502 blocks, about 125 to each percent. Blocks that do not raise the
    // percent must stay silent, which leaves 101 reports.
    QByteArray bytes(100000, 'a');
    cipher.EncryptByte(bytes);
    ASSERT_EQ(seen.size(), 101u);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(seen[size_t(i)], i);
}

TEST_F(CipherProgress, AHandlerSetting100SparesTheLastReport) {
    QByteArray bytes;
    // The handler answers 100 from the first report on. The step at 50 is still reported and only
    // the closing 100 is left out.
    answer = 100;
    cipher.EncryptByte(bytes);
    EXPECT_EQ(seen, (std::vector<int>{0, 50}));
}

TEST_F(CipherProgress, AFailedLengthCheckEndsWithoutTheLastReport) {
    QByteArray bytes = rt::toAnsi(QStringLiteral("never enciphered"));
    cipher.DecryptByte(bytes);
    // Both blocks are deciphered before the length field is judged, so 0 and 50 appear and the
    // closing 100 does not.
    EXPECT_EQ(seen, (std::vector<int>{0, 50}));
}

}  // namespace
}  // namespace kestrova
