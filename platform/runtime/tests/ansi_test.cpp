/*
 * Checks that bytes and characters map to each other one to one in the ANSI code page, and that a
 * character without a byte there becomes a question mark.
 */
#include <gtest/gtest.h>

#include "runtime/ansi.h"

TEST(Ansi, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = rt::fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0), QChar(0));
    EXPECT_EQ(rt::toAnsi(text), all);
}

TEST(Ansi, MapsTheWindowsCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // 0x81 has no character of its own and maps to U+0081, which keeps the round trip lossless.
    for (Case c : {Case{0x80, 0x20AC}, Case{0x81, 0x0081}, Case{0x99, 0x2122}, Case{0x9F, 0x0178},
                   Case{0xE9, 0x00E9}, Case{0x41, 0x0041}}) {
        EXPECT_EQ(rt::fromAnsiByte(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(rt::toAnsiByte(QChar(c.unicode)), c.byte) << int(c.byte);
    }
}

TEST(Ansi, CharacterOutsideThePageBecomesQuestionMark) {
    EXPECT_EQ(rt::toAnsi(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
}
