#include <gtest/gtest.h>

#include "maintenance/complaints/payment_stages.h"

namespace {

using maintenance::paymentAmounts;
using maintenance::StageState;

constexpr StageState kOff{false, false};
constexpr StageState kTicked{true, true};
constexpr StageState kTickedUnavailable{true, false};
constexpr StageState kAvailable{false, true};

TEST(PaymentAmounts, FollowTheTickedStagesInTheirOrder) {
    const struct {
        const char* name;
        const char* cost;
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
        {"leading number", "12abc", {kTicked, kOff, kOff}, "7.2", "4.8"},
        {"letters first", "abc12", {kTicked, kTicked, kTicked}, "0", "0"},
        {"blanks and decimals", "  99.5", {kTicked, kTicked, kTicked}, "99.5", "0"},
        {"empty", "", {kOff, kOff, kOff}, "0", "0"},
    };
    for (const auto& c : cases) {
        const auto amounts = paymentAmounts(c.cost, c.stages);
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

}  // namespace
