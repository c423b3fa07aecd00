/*
 * Checks the number rVal reads from a text, one case per table entry: surrounding blanks and some
 * currency signs are passed over, a unit after the number is ignored, and a text it cannot read
 * gives 0.
 */
#include <gtest/gtest.h>

#include "grid/model/rval.h"
#include "testsupport/case_name.h"

namespace grid {
namespace {

struct RValCase {
    const char* text;
    double value;
};

class RValTest : public ::testing::TestWithParam<RValCase> {};

TEST_P(RValTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(rVal(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// Separators between digits drop out, so 1/2 gives 12 and 12.5.3 gives 1253, but 1-2 gives 0. The
// literal before 99 is split because a hex escape would take in the digits after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, RValTest,
    ::testing::Values(RValCase{"", 0}, RValCase{"   ", 0}, RValCase{" 12.5 ", 12.5},
                      RValCase{"&h1F", 31}, RValCase{"&O17", 15}, RValCase{"false", 0},
                      RValCase{"TRUE", -1}, RValCase{"true", -1}, RValCase{"-7", -7},
                      RValCase{"1/2", 12}, RValCase{"$ 1,250.50", 1250.5},
                      RValCase{"\xC2\xA3"
                               "99",
                               99},
                      RValCase{"12.5 kg", 12.5}, RValCase{"abc", 0}, RValCase{"1-2", 0},
                      RValCase{"-", 0}, RValCase{"3,5", 35}, RValCase{"12.5.3", 1253},
                      RValCase{"\xE2\x82\xAC"
                               "5",
                               0},
                      RValCase{"7x9", 7}),
    [](const auto& test) { return testsupport::caseName(test.param.text); });

}  // namespace
}  // namespace grid
