/*
 * Checks that a raised error carries its number, description and source, with the standard
 * description filled in when none is given.
 */
#include <gtest/gtest.h>

#include "runtime/error.h"

TEST(RuntimeError, CarriesNumberDescriptionAndSource) {
    try {
        rt::raise(rt::err::SubscriptOutOfRange, {}, QStringLiteral("LedgerGrid"));
        FAIL() << "raise returned";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), QStringLiteral("Subscript out of range"));
        EXPECT_EQ(e.source(), QStringLiteral("LedgerGrid"));
        EXPECT_STREQ(e.what(), "Subscript out of range");
    }
}

TEST(RuntimeError, OwnDescriptionWins) {
    const rt::RuntimeError e(rt::err::ObjectDefined + 1, QStringLiteral("Bad key"));
    // The sum has its top bit set, so the number is negative as an int32_t.
    EXPECT_EQ(e.number(), int32_t(0x80040001));
    EXPECT_EQ(e.description(), QStringLiteral("Bad key"));
}
