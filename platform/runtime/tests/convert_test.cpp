/*
 * Pins down the conversions between numbers and text: rounding, range checks, how much of a text
 * is read as a number, and how numbers are written. Failing calls go through errorOf, which yields
 * the error number to compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/convert.h"
#include "runtime/error.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

using namespace rt;

TEST(Convert, RoundsHalvesToEven) {
    struct Case {
        double in;
        int16_t out;
    };
    // The range is checked after rounding: 32767.4 becomes 32767 and -32768.5 goes to the even
    // -32768, so both still fit.
    for (Case c : {Case{19.5, 20}, Case{22.5, 22}, Case{-2.5, -2}, Case{-3.5, -4}, Case{0.49, 0},
                   Case{32767.4, 32767}, Case{-32768.5, -32768}}) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    }
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
}

TEST(Convert, OverflowIsError6) {
    // The half goes to the even neighbour 32768, one above the largest 16-bit value.
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CInt(-32769); }), err::Overflow);
    EXPECT_EQ(errorOf([] { CLng(2147483648.0); }), err::Overflow);
    EXPECT_EQ(errorOf([] { addInteger(32767, 1); }), err::Overflow);
    EXPECT_EQ(addInteger(-32767, -1), -32768);
}

TEST(Convert, TrimRemovesOnlyBlanks) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\tx\n"), "\tx\n");
    EXPECT_EQ(LTrim("  x "), "x ");
    EXPECT_EQ(RTrim("  x "), "  x");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Convert, ValReadsTheLeadingNumber) {
    struct Case {
        const char* in;
        double out;
    };
    // Blanks are skipped even between digits, so "1 2 3" gives 123. Hex of four digits is read as
    // signed 16-bit, making &HFFFF -1, while &H1FFFF is wider and stays positive. D marks an
    // exponent as E does.
    for (Case c : {Case{"123abc", 123}, Case{"  1 2 3", 123}, Case{"\t\n42", 42},
                   Case{"-3.5e2x", -350}, Case{"1/2", 1}, Case{"abc", 0}, Case{"", 0},
                   Case{"&H10", 16}, Case{"&HFFFF", -1}, Case{"&H1FFFF", 131071}, Case{"&O17", 15},
                   Case{"&Hzz", 0}, Case{".5", 0.5}, Case{"1e", 1}, Case{"2D3", 2000}}) {
        EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
    }
}

TEST(Convert, CDblAndCBoolRefuseText) {
    EXPECT_DOUBLE_EQ(CDbl(" 2.25 "), 2.25);
    EXPECT_DOUBLE_EQ(CDbl("&H20"), 32);
    EXPECT_EQ(errorOf([] { CDbl("12a"); }), err::TypeMismatch);
    // Unlike Val, which gives 0 for an empty text, CDbl raises an error.
    EXPECT_EQ(errorOf([] { CDbl(""); }), err::TypeMismatch);
    EXPECT_TRUE(CBool("true"));
    EXPECT_FALSE(CBool("FALSE"));
    EXPECT_TRUE(CBool("-1"));
    EXPECT_FALSE(CBool("0"));
    EXPECT_EQ(errorOf([] { CBool("yes"); }), err::TypeMismatch);
}

TEST(Convert, NumbersAsText) {
    struct Case {
        double in;
        const char* out;
    };
    // At most 15 significant digits are written, which hides the binary error of 0.1 + 0.2; 1e15
    // would need 16 and switches to an exponent.
    for (Case c :
         {Case{0, "0"}, Case{1.5, "1.5"}, Case{0.1 + 0.2, "0.3"}, Case{-12, "-12"},
          Case{123456789012345.0, "123456789012345"}, Case{1e15, "1E+15"}, Case{0.0001, "0.0001"},
          Case{0.00001, "1E-05"}, Case{1.0 / 3, "0.333333333333333"}}) {
        EXPECT_EQ(CStr(c.in), QString::fromLatin1(c.out)) << c.in;
    }
    EXPECT_EQ(CStrSingle(1.0f / 3), "0.3333333");
    // Str keeps a blank where the minus sign would stand.
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-5), "-5");
}
