/*
 * Checks two functions that share the same cost text: paymentAmounts, which splits a maintenance
 * cost into paid and balance by the stages that count, and costProblem, which says why a cost
 * cannot be accepted. The payment rows fix shares of 60, 30 and 10 percent for the three stages in
 * order. Text that is no amount gives empty figures in the first function and a message in the
 * second, while an empty cost gives zeros and no message.
 */
#include <gtest/gtest.h>

#include "maintenance/complaints/payment_stages.h"

namespace {

using maintenance::paymentAmounts;
using maintenance::StageState;

constexpr StageState kOff{false, false};
constexpr StageState kTicked{true, true};
// A tick on a stage that is not available adds nothing: with a cost of 200 and the second stage in
// this state, only the first stage's 120 is paid.
constexpr StageState kTickedUnavailable{true, false};
constexpr StageState kAvailable{false, true};

TEST(PaymentAmounts, FollowTheTickedStagesInTheirOrder) {
    const struct {
        const char* name;
        const char* cost;
        // The position decides the share: index 0 carries 60 percent, index 1 carries 30 and index
        // 2 carries 10. A cost of 1000 with the first two counting therefore pays 600 + 300 = 900
        // and leaves 100.
        std::array<StageState, 3> stages;
        const char* paid;
        const char* balance;
    } cases[] = {
        {"all three", "200", {kTicked, kTicked, kTicked}, "200", "0"},
        {"material and labour", "1000", {kTicked, kTicked, kAvailable}, "900", "100"},
        {"material only", "200", {kTicked, kAvailable, kOff}, "120", "80"},
        {"nothing ticked", "1000", {kAvailable, kOff, kOff}, "0", "1000"},
        {"later stage without its predecessor",
         "200",
         {kOff, kOff, kTickedUnavailable},
         "0",
         "200"},
        {"ticked but unavailable labour", "200", {kTicked, kTickedUnavailable, kOff}, "120", "80"},
        {"blanks and decimals", "  99.5 ", {kTicked, kTicked, kTicked}, "99.5", "0"},
        {"empty", "", {kOff, kOff, kOff}, "0", "0"},
        // Sums the boxes write in exponent form are read back whole.
        {"large cost", "10000000000000000", {kTicked, kTicked, kAvailable}, "9E+15", "1E+15"},
        {"small cost", "0.000001", {kTicked, kTicked, kAvailable}, "9E-07", "1E-07"},
        {"cost in exponent form", "1E+16", {kTicked, kAvailable, kOff}, "6E+15", "4E+15"},
        // A text that is no amount has no figures, rather than those of another number.
        {"thousands separator", "1,500", {kTicked, kOff, kOff}, "", ""},
        {"leading number", "12abc", {kTicked, kOff, kOff}, "", ""},
        {"letters first", "abc12", {kTicked, kTicked, kTicked}, "", ""},
        {"too large for a number", "1e400", {kTicked, kOff, kOff}, "", ""},
    };
    for (const auto& c : cases) {
        const auto amounts = paymentAmounts(c.cost, c.stages);
        // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which one
        // failed.
        EXPECT_EQ(amounts.paid, c.paid) << c.name;
        EXPECT_EQ(amounts.balance, c.balance) << c.name;
    }
}

// The sums go through the boxes' texts: 0.6 x 0.1 + 0.3 x 0.1 shows without floating noise.
TEST(PaymentAmounts, ShowAtMostFifteenSignificantDigits) {
    const auto amounts = paymentAmounts("0.1", {kTicked, kTicked, kTicked});
    EXPECT_EQ(amounts.paid, "0.1");
    EXPECT_EQ(amounts.balance, "0");
}

TEST(CostProblem, RefusesWhatWouldBeStoredAsAnotherNumber) {
    const char* const notANumber =
        "Please enter the maintenance cost as a number, such as 1500 or 1500.50, without "
        "thousands separators.";
    const char* const tooManyDigits =
        "The maintenance cost has more digits than can be kept. Please enter it with at most 15 "
        "significant digits.";
    const struct {
        const char* cost;
        // An empty problem means the cost is accepted. Leading zeros and trailing zeros do not
        // count as significant digits, but zeros between other digits do, so 10000000000000000
        // passes while 10000000000000001 has 17 digits and is refused.
        const char* problem;
    } cases[] = {
        {"1500", ""},
        {" 1500.50 ", ""},
        {"", ""},
        {"10000000000000000", ""},
        {"1E+16", ""},
        {"0.000001", ""},
        {"1,500", notANumber},
        {"1 500", notANumber},
        {"12abc", notANumber},
        {"1e400", notANumber},
        {"inf", notANumber},
        {"123456789012345678", tooManyDigits},
        {"1.23456789012345678", tooManyDigits},
        {"99999999999999999", tooManyDigits},  // a double holds it as 1E+17
        {"10000000000000001", tooManyDigits},
        {"0.1000000000000000001", tooManyDigits},
        {"-1000000000000000.1", tooManyDigits},
        {"10000000000000.1", ""},  // 15 digits
        {"0.00000000000000000001", ""},
        {"1.0000000000000000000", ""},
        {"99999999999999900000", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maintenance::costProblem(c.cost), c.problem) << c.cost;
}

}  // namespace
