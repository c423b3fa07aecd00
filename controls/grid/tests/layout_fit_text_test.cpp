// Text fitting with a fixed-advance measurer (every character 10 pixels wide).

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

#include "grid/layout/fit_text.h"

namespace grid {
namespace {

const TextWidthFn kTenPerChar = [](QStringView s) { return int32_t(s.size() * 10); };

QString fit(const QString& text, int32_t width, int32_t lines) {
    return FitText(text, width, lines, kTenPerChar);
}

TEST(FitText, BreaksAfterTheLastBreakPoint) {
    // "alpha beta" is 100 pixels wide: a width a little larger keeps it on one line.
    EXPECT_EQ(fit("alpha beta gamma", 105, -1), QStringLiteral("alpha beta\r\ngamma"));
    EXPECT_EQ(fit("  one two  ", 1000, -1), QStringLiteral("one two"));
}

TEST(FitText, WordsWithoutBreakPointsStayWhole) {
    EXPECT_EQ(fit("Supercalifragilistic", 50, -1), QStringLiteral("Supercalifragilistic"));
}

TEST(FitText, AHeadingAlsoBreaksAfterItsUnderscores) {
    EXPECT_EQ(FitText("Last_Maintainance_Date", 150, -1, kTenPerChar),
              QStringLiteral("Last_Maintainance_Date"));
    EXPECT_EQ(FitHeading("Last_Maintainance_Date", 150, -1, kTenPerChar),
              QStringLiteral("Last_\r\nMaintainance_\r\nDate"));
    EXPECT_EQ(FitHeading("Last_Maintainance_Date", 190, 2, kTenPerChar),
              QStringLiteral("Last_Maintainance_\r\nDate"));
    EXPECT_EQ(FitHeading("Facility Id", 1000, 2, kTenPerChar), QStringLiteral("Facility Id"));
    // No line wider than the column while every word fits it: "life_span_" would be 100.
    EXPECT_EQ(FitHeading("current_life_span_utilised", 95, -1, kTenPerChar),
              QStringLiteral("current_\r\nlife_\r\nspan_\r\nutilised"));
    EXPECT_EQ(FitHeading("current_life_span_utilised", 95, 2, kTenPerChar),
              QStringLiteral("current_\r\nlife_..."));
}

TEST(FitText, LineBreakPairsBecomeBlanksLoneOnesStay) {
    EXPECT_EQ(fit("ab\r\ncd", 1000, -1), QStringLiteral("ab cd"));
    EXPECT_EQ(fit("ab\rcd", 1000, -1), QStringLiteral("ab\rcd"));
}

TEST(FitText, LimitEndsTheLastLineInAnEllipsisWithinTheWidth) {
    const QString out = fit("one two three four five six seven", 100, 2);
    const QStringList lines = out.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("...")));
    for (const QString& line : lines)
        EXPECT_LE(kTenPerChar(line), 100) << line.toStdString();
}

TEST(FitText, TextThatFitsTheLimitHasNoEllipsis) {
    EXPECT_EQ(fit("one two", 1000, 2), QStringLiteral("one two"));
}

TEST(FitText, LimitsOfZeroAndOneAreSound) {
    EXPECT_EQ(fit("a b c d e f", 20, 0), QString());
    const QString one = fit("a b c d e f", 20, 1);
    EXPECT_TRUE(one.endsWith(QStringLiteral("...")));
    EXPECT_FALSE(one.contains(QLatin1Char('\r')));
    EXPECT_LE(kTenPerChar(one), 30);  // nothing narrower than the ellipsis itself
}

TEST(AutoRowHeight, HeightTable) {
    // one line 13 pixels, offsets 2.
    EXPECT_EQ(AutoRowPixelHeight(5, 13, 0, 2), 13 + 4);
    EXPECT_EQ(AutoRowPixelHeight(65, 13, 0, 2), 65 + 4);
    EXPECT_EQ(AutoRowPixelHeight(65, 13, 2, 2), 26 + 4);  // five lines, at most two
    // A limit as large as a Long limits nothing, whatever a line's height.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const int32_t oneLine : {13, 16, 4096})
        EXPECT_EQ(AutoRowPixelHeight(65000, oneLine, kMax, 2), 65000 + 4) << oneLine;
}

}  // namespace
}  // namespace grid
