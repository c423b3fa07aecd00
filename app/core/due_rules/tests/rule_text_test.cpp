/*
 * Fixes the conventions of the rule text helpers: positions count from 1, and a number or word
 * that is not found gives 0 rather than an error.
 */
#include <gtest/gtest.h>

#include "core/due_rules/rule_text.h"

namespace {

using namespace maintenance;

TEST(RuleText, NumberAtAPosition) {
    struct Case {
        const char* text;
        qsizetype position;
        double expected;
    };
    // The doubles are compared exactly, so each text must read as the very value of its literal.
    for (const Case& c : {
             Case{"Every  3 Day(s)", 6, 3},
             Case{"Every 1.5 Month(s),", 6, 1.5},
             Case{"On Day 15", 7, 15},
             Case{"Every -2 Year(s),", 6, -2},
             Case{"Every +2 Year(s),", 6, 2},
             Case{"007", 1, 7},
             Case{"999999999999999", 1, 999999999999999},
             Case{"12345678901234567890", 1, 12345678901234567890.0},
             Case{"  .5x", 1, 0.5},
             Case{"1.2.3", 1, 1.2},
             Case{"1 2", 1, 1},  // only leading blanks are skipped
             Case{"3E5", 1, 3},  // no exponents
             Case{"+", 1, 0},
             Case{"Every", 6, 0},
             Case{"Every Day", 6, 0},
         })
        EXPECT_EQ(numberAt(QString::fromUtf8(c.text), c.position), c.expected) << c.text;
}

TEST(RuleText, PositionsCountFromOne) {
    // The doubled blank counts as two characters, which puts On at 18. The match is
    // case-sensitive, so a lower-case on is not found.
    EXPECT_EQ(positionOf("Every  2 Week(s) On Monday", u"On"), 18);
    EXPECT_EQ(positionOf("Every  2 Week(s) on Monday", u"On"), 0);
    EXPECT_EQ(textFrom("First Monday", 6), " Monday");
    EXPECT_EQ(textFrom("First", 9), "");
}

}  // namespace
