// The block cipher against the published Blowfish test vectors, and its chaining.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>
#include <random>

#include "classlib/cipher/blowfish.h"
#include "classlib/cipher/cls_cipher.h"
#include "runtime/ansi.h"
#include "testsupport/case_name.h"

namespace kestrova {
namespace {

struct Vector {
    const char* key;  // hexadecimal key bytes
    const char* plain;
    const char* cipher;
};

// Eric Young's published vectors: single-block encryptions under 8-byte keys, and one plain
// block under every prefix length of one long key.
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
    {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
    {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
};

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

class PublishedVectors : public ::testing::TestWithParam<Vector> {};

TEST_P(PublishedVectors, EncipherAndDecipherOneBlock) {
    const Vector& v = GetParam();
    Blowfish cipher;
    cipher.setKey(hex(v.key));
    QByteArray block = hex(v.plain);
    auto* data = reinterpret_cast<unsigned char*>(block.data());
    Blowfish::Chain encryptChain;
    cipher.encryptChained(data, 1, encryptChain);
    EXPECT_EQ(block.toHex().toUpper(), QByteArray(v.cipher));

    Blowfish::Chain decryptChain;
    cipher.decryptChained(data, 1, decryptChain);
    EXPECT_EQ(block, hex(v.plain));
}

// A block of fewer than 12 bytes has no length field, so the class's decryption of one
// block under a key is the plain block decipher, with the key taken as ANSI text.
TEST_P(PublishedVectors, ClassDecryptsOneBlockUnderTextKey) {
    const Vector& v = GetParam();
    clsCipher cipher;
    QByteArray block = hex(v.cipher);
    cipher.DecryptByte(block, rt::fromAnsi(hex(v.key)));
    EXPECT_EQ(block.toHex().toUpper(), QByteArray(v.plain).toUpper());
}

INSTANTIATE_TEST_SUITE_P(Blowfish, PublishedVectors, ::testing::ValuesIn(kVectors),
                         [](const auto& test) {
                             return "Key" + testsupport::caseName(test.param.key) + "_Plain" +
                                    test.param.plain;
                         });

TEST(Blowfish, TextKeysFromTheDesignersVectors) {
    struct TextVector {
        const char* key;
        QByteArray plain;
        const char* cipher;
    } const cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", "BLOWFISH", "324ED0FEF413A203"},
        {"Who is John Galt?", hex("FEDCBA9876543210"), "CC91732B8022F684"},
    };
    for (const auto& c : cases) {
        Blowfish cipher;
        cipher.setKey(c.key);
        uint32_t left = qFromBigEndian<uint32_t>(c.plain.constData());
        uint32_t right = qFromBigEndian<uint32_t>(c.plain.constData() + 4);
        cipher.encipher(left, right);
        EXPECT_EQ(QByteArray::number(left, 16).toUpper() + QByteArray::number(right, 16).toUpper(),
                  QByteArray(c.cipher))
            << c.key;
    }
}

TEST(Blowfish, EmptyKeyIsTheInitialTablesAndResetDropsAKey) {
    Blowfish fresh;
    Blowfish keyed;
    keyed.setKey("secret");
    uint32_t a[2] = {1, 2};
    uint32_t b[2] = {1, 2};
    keyed.encipher(b[0], b[1]);
    fresh.encipher(a[0], a[1]);
    EXPECT_NE(a[0], b[0]);

    keyed.setKey({});
    uint32_t c[2] = {1, 2};
    keyed.encipher(c[0], c[1]);
    EXPECT_EQ(c[0], a[0]);
    EXPECT_EQ(c[1], a[1]);
}

// Decryption works on several blocks at once; every run length must chain as one block at
// a time does, and give back what encryption was given.
TEST(Blowfish, ChainedRunsOfEveryLengthRoundTrip) {
    Blowfish cipher;
    cipher.setKey("chaining");
    std::mt19937 random(7);
    for (size_t blocks = 0; blocks <= 11; ++blocks) {
        QByteArray plain(qsizetype(blocks * 8), Qt::Uninitialized);
        for (char& c : plain)
            c = char(random());
        QByteArray whole = plain;
        auto* data = reinterpret_cast<unsigned char*>(whole.data());
        Blowfish::Chain chain;
        cipher.encryptChained(data, blocks, chain);

        QByteArray stepwise = whole;
        Blowfish::Chain oneByOne;
        for (size_t b = 0; b < blocks; ++b)
            cipher.decryptChained(reinterpret_cast<unsigned char*>(stepwise.data()) + 8 * b, 1,
                                  oneByOne);
        Blowfish::Chain atOnce;
        cipher.decryptChained(data, blocks, atOnce);
        EXPECT_EQ(whole, plain) << blocks;
        EXPECT_EQ(stepwise, plain) << blocks;
    }
}

}  // namespace
}  // namespace kestrova
