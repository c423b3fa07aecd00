// Numbers written for display straight from their binary value, against the general
// routine of the runtime over many values of every kind.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <vector>

#include "ado/number_text.h"
#include "runtime/convert.h"

namespace {

// Both signs of the value are written as the general routine writes them.
::testing::AssertionResult writtenAsGeneral(double value) {
    // For zero this also covers negative zero, since -value of 0.0 is -0.0.
    for (const double v : {value, -value}) {
        const QString direct = ado::detail::numberText(v);
        const QString general = rt::CStr(v);
        if (direct != general) {
            std::ostringstream shown;
            // Seventeen significant digits identify a double uniquely, so the value in the message
            // can be typed back in to repeat the mismatch.
            shown << std::setprecision(17) << v << ": " << direct.toStdString() << " instead of "
                  << general.toStdString();
            return ::testing::AssertionFailure() << shown.str();
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(NumberText, WritesWholeNumbersAsQtDoes) {
    std::vector<int64_t> values{0,
                                1,
                                -1,
                                9,
                                10,
                                -10,
                                20000,
                                std::numeric_limits<int32_t>::max(),
                                std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int64_t>::max(),
                                std::numeric_limits<int64_t>::min()};
    // The fixed seed gives the same values on each run, so a mismatch can be reproduced.
    QRandomGenerator random(20110309);
    // An unshifted 64-bit value nearly always has 18 or more digits. Shifting right by 0 to 63
    // bits spreads the values over all lengths, and the signed type keeps negatives negative.
    for (int i = 0; i < 10000; ++i)
        values.push_back(qint64(random.generate64()) >> random.bounded(64));
    for (const int64_t v : values)
        ASSERT_EQ(ado::detail::integerText(v), QString::number(qint64(v))) << v;
}

TEST(NumberText, WritesRandomBitPatternsAsTheGeneralRoutine) {
    QRandomGenerator random(20110309);
    for (int i = 0; i < 40000; ++i) {
        const quint64 bits = random.generate64();
        double value = 0;
        // Copying the bytes reads the bits as a double without converting the number, so tiny,
        // huge and denormal values turn up as well.
        std::memcpy(&value, &bits, sizeof value);
        // About one pattern in 2048 has an exponent of all ones and is an infinity or a NaN.
        // Infinity is checked by its literal text in the last test.
        if (!std::isfinite(value)) continue;
        ASSERT_TRUE(writtenAsGeneral(value));
    }
}

TEST(NumberText, WritesAmountsAndMeasuresAsTheGeneralRoutine) {
    QRandomGenerator random(7);
    for (int i = 0; i < 40000; ++i) {
        // A whole number below 2^52 is held exactly by a double; the shift of 0 to 49 bits varies
        // how many digits it has.
        const double whole = double(random.bounded(quint64(1) << 52) >> random.bounded(50));
        // Dividing by 10^0 to 10^7 places the decimal point: 12345 with power 2 becomes 123.45.
        ASSERT_TRUE(writtenAsGeneral(whole / std::pow(10.0, random.bounded(8))));
        ASSERT_TRUE(writtenAsGeneral(random.bounded(1000.0)));
        ASSERT_TRUE(writtenAsGeneral(double(i) * 1.25));
    }
}

// A value exactly halfway between two 15-digit numbers rounds away from zero, where the
// C library rounds to even.
TEST(NumberText, RoundsExactHalvesAwayFromZero) {
    // The first fifteen digits are 123456789012344 and the sixteenth is an exact 5. Away from zero
    // gives ...345, while rounding to even would keep ...344.
    EXPECT_EQ(ado::detail::numberText(1234567890123445.0), "1.23456789012345E+15");
    EXPECT_EQ(ado::detail::numberText(-1234567890123445.0), "-1.23456789012345E+15");
    EXPECT_EQ(ado::detail::numberText(12345678901234.5), "12345678901234.5");
    QRandomGenerator random(11);
    for (int i = 0; i < 20000; ++i) {
        // Sixteen digits ending in 5, times a power of ten the binary value holds exactly.
        const int power = random.bounded(21);
        const quint64 five = quint64(std::pow(5.0, power));
        // Dividing by 2^power gives the same digits as multiplying by 5^power, so these bounds
        // keep that product at sixteen digits. With power 1, 200000000000001 halves to
        // 100000000000000.5.
        const quint64 low = (1000000000000000ull + five - 1) / five,
                      high = 9999999999999999ull / five;
        if (low >= high) continue;
        // An odd factor makes the product with a power of five from 5 up end in 5, not 0. Setting
        // the lowest bit adds at most one, so the result stays within high.
        const quint64 odd = (low + random.bounded(high - low)) | 1;
        ASSERT_TRUE(writtenAsGeneral(std::ldexp(double(odd), -power)));
        // The largest value here is 8999999999999995, below 2^53, so each converts to double
        // exactly and stays a true half.
        ASSERT_TRUE(writtenAsGeneral(
            double(1000000000000005ull + 10 * random.bounded(800000000000000ull))));
    }
}

TEST(NumberText, WritesTheEdgesOfTheFixedAndExponentFormsAsTheGeneralRoutine) {
    // Rounding to fifteen digits can carry into a new digit: 999999999999999.5 becomes 10^15, so
    // the form to use can depend on the rounded value.
    std::vector<double> edges = {1e15,
                                 999999999999999.0,
                                 999999999999999.4,
                                 999999999999999.5,
                                 1e-4,
                                 9.99999999999999e-5,
                                 9.999999999999995e-5,
                                 9999999999.99999,
                                 0.1 + 0.2,
                                 1.0 / 3,
                                 DBL_MAX,
                                 DBL_MIN,
                                 DBL_TRUE_MIN,
                                 5e-324,
                                 123456789012345678.0};
    // The nearest doubles on either side of a power of ten differ from it beyond the fifteenth
    // digit, so those just below must carry all the way up.
    for (int e = -30; e <= 30; ++e) {
        const double p = std::pow(10.0, e);
        edges.insert(edges.end(),
                     {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 9.99999999999999,
                      p * 9.999999999999995, p * 0.999999999999999949});
    }
    for (double value : edges)
        EXPECT_TRUE(writtenAsGeneral(value));
    // These literals tie the result to fixed texts, where the comparison above only shows that two
    // routines agree.
    EXPECT_EQ(ado::detail::numberText(0.0), "0");
    EXPECT_EQ(ado::detail::numberText(-0.0), "0");
    EXPECT_EQ(ado::detail::numberText(std::numeric_limits<double>::infinity()), "1.#INF");
}

}  // namespace
