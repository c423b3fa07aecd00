/*
 * Checks the number format, the two equations and the counting queries, without opening a window.
 * The first three tests are pure calculation on given values; the last one runs against a test
 * database. Expected strings are compared exactly, including their uneven blanks.
 */
#include <gtest/gtest.h>

#include "maintenance/facility/tests/program_database.h"
#include "maintenance/indicators/regression.h"

namespace {

using namespace maintenance;

// Covers the edges of dropping the 0: a lone 0 and the 0 inside 10.5 must stay, those of 0.5 and
// -0.25 must go.
TEST(BlankSigned, WritesTheSystemsNumberText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{12, " 12"},     {0, " 0"},          {0.5, " .5"},
                 {-0.25, "-.25"}, {81.16, " 81.16"},  {-15.084, "-15.084"},
                 {10.5, " 10.5"}, {85.716, " 85.716"}};
    for (const auto& c : cases)
        EXPECT_EQ(blankSigned(c.value), c.text) << c.value;
}

// Condition: 85.716 + 0.285 - 5.04 + 0.358 - 0.159 = 81.16. Availability: 60.361 - 0.663 + 3.15 -
// 0.012 + 0.034 = 62.87. Trailing zeros are not written.
TEST(Indicators, WorkedExample) {
    const RegressionCounts x{3, 10, 2, 1};
    EXPECT_EQ(conditionEquation(x), "Y =  85.716 +  0.095(3) - 0.504(10)  + 0.179(2) - 0.159 (1)");
    EXPECT_EQ(availabilityEquation(x),
              "Y =  60.361 - 0.221(3) + 0.315(10)  - 0.006(2) + 0.034 (1)");
    EXPECT_EQ(conditionResult(x), "General Facility Condition (Y) = 81.16%");
    EXPECT_EQ(availabilityResult(x), "General Facility Availability (Y) = 62.87%");
}

TEST(Indicators, ResultsCarryTheCoefficientsThreePlaces) {
    // Results are not held within 0 to 100: with X2 = 200 condition is 85.716 - 100.8 = -15.084
    // and availability 60.361 + 63 = 123.361.
    const struct {
        RegressionCounts x;
        const char* condition;
        const char* availability;
    } cases[] = {
        {{}, " 85.716", " 60.361"},
        {{0, 200, 0, 0}, "-15.084", " 123.361"},
        // Sums whose binary fractions come out a hair below the true result.
        {{4, 152, 2, 0}, " 9.846", " 107.345"},
        {{0, 151, 0, 0}, " 9.612", " 107.926"},
        {{231, 0, 0, 12}, " 105.753", " 9.718"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conditionResult(c.x), QStringLiteral("General Facility Condition (Y) =") +
                                            c.condition + QLatin1Char('%'));
        EXPECT_EQ(availabilityResult(c.x), QStringLiteral("General Facility Availability (Y) =") +
                                               c.availability + QLatin1Char('%'));
    }
}

TEST(Indicators, CountsComeFromComplaintsAndTheLog) {
    maintenance::test::ProgramDatabase db;
    EXPECT_EQ(loadRegressionCounts().X1, 0);

    db.exec("insert into tblComplaints (complaint_by) values ('a'), ('b'), ('c')");
    // The two NONE entries count in X2 alone: 5 entries, of which 2 are repairs and 1 is a
    // replacement.
    db.exec(
        "insert into tblMaintainanceLog (Recommendation) values ('NONE'), ('REPAIR'), "
        "('REPAIR'), ('REPLACEMENT'), ('NONE')");
    const RegressionCounts x = loadRegressionCounts();
    EXPECT_EQ(x.X1, 3);
    EXPECT_EQ(x.X2, 5);
    EXPECT_EQ(x.X3, 2);
    EXPECT_EQ(x.X4, 1);
}

}  // namespace
