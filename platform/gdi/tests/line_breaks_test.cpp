// Where a wrapped line may end, against Unicode's rules as Qt's boundary finder gives them over
// each word: the words that skip the finder (ASCII words, numbers, dates) must break exactly
// where it would.

#include <gtest/gtest.h>

#include <QString>
#include <QTextBoundaryFinder>
#include <random>
#include <vector>

#include "gdi/line_breaks.h"
#include "testsupport/case_name.h"

using gdi::LineBreaks;

namespace {

std::vector<qsizetype> walked(const QString& text) {
    std::vector<qsizetype> breaks;
    LineBreaks walk(text);
    for (qsizetype at = walk.next(); at >= 0; at = walk.next())
        breaks.push_back(at);
    return breaks;
}

// After each run of blanks and at the text's end, and inside each word wherever the finder,
// given that word alone, allows a break.
std::vector<qsizetype> byTheFinder(const QString& text) {
    std::vector<qsizetype> breaks;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.mid(at, end - at));
        for (qsizetype inWord = finder.toNextBoundary(); inWord > 0 && at + inWord < end;
             inWord = finder.toNextBoundary())
            breaks.push_back(at + inWord);
        while (end < text.size() && text[end].isSpace())
            ++end;
        breaks.push_back(at = end);
    }
    return breaks;
}

// The text with "|" at each break inside it, as the failure shows it.
std::string marked(const QString& text, const std::vector<qsizetype>& breaks) {
    QString shown = text;
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it)
        if (*it < text.size()) shown.insert(*it, QLatin1Char('|'));
    return shown.toStdString();
}

::testing::AssertionResult breaksAsTheFinder(const QString& text) {
    const std::string walk = marked(text, walked(text));
    const std::string finder = marked(text, byTheFinder(text));
    if (walk == finder) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << walk << " instead of " << finder;
}

class BreaksOf : public ::testing::TestWithParam<const char*> {};

TEST_P(BreaksOf, AreTheFindersOverEachWord) {
    EXPECT_TRUE(breaksAsTheFinder(QString::fromUtf8(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BreaksOf,
    ::testing::Values(
        // Held together by the pairs of their characters or as a number.
        "+254716600001", "0722-123456", "+44 (0)20 7946 0958", "12/05/2026", "01/12/2026 08:00:00",
        "2026-12-01", "1,250,000.75", "No. 12", "Week(s)", "Every  2 Week(s) On Monday",
        "Mr Okafor Chen | +254716600042\r\nMrs Quist Moses | +254750200126", "[A]", "x_y@z.org",
        "\"quoted\"", "it's", "5%", "$12.50", "#4", "a.b", "(1)", "e.g.", "12.", "12//5",
        // Where Unicode's rules may break: after "-", "/", "!", "?", "|", "}" before letters,
        // not before digits; after a number's first digit alone; separators before digits
        // outside a number.
        "a-b", "-5", "1-2", "x/y", "a/1", "1/5/2026", "1.5", "1.05", "v1.2", "a.1.2", "1,0", "x:0",
        "a!b", "what?x", "a|b", "}a", ")(", "a)(b", "+(1)", "12.a", "12.05a", "(1)2.5",
        "http://example.com/a-b?x=1", "HVAC-AHU-01/ROOF-NORTH-SUPPLY-FAN-MOTOR-ASSEMBLY-X",
        // Beyond ASCII: CJK, accented letters, emoji, a control character.
        "备用柴油发电机组二号机房地下室", "非常用ディーゼル発電機２号機 手術棟地下", "HVAC-备用/1",
        "Überwachungsgerät für Kühlwasserpumpe Nordflügel 2", "Kühl-Wasser", "Pump中", "a—", "a😀b",
        "😀-1", "12/05😀", "a\x01-b", "tab\tvertical\v1/2\f\x1c-x\u0085y\u00a0z",
        "GENERATORROOMEXHAUSTFANMOTORVENTILATIONASSEMBLYONE", "", "   ", "  lead", "trail  ", "a"),
    [](const auto& text) { return testsupport::caseName(text.param); });

// Every pair of printable ASCII characters, and every word of three and four characters of
// each of their kinds (letter, digit, separator, slash, hyphen, sign, bracket...), where the
// rules for pairs and for numbers meet.
TEST(Breaks, OfEveryShortAsciiWordAreTheFinders) {
    for (char16_t a = 0x21; a < 0x7f; ++a)
        for (char16_t b = 0x21; b < 0x7f; ++b) {
            const QChar pair[] = {QChar(a), QChar(b)};
            ASSERT_TRUE(breaksAsTheFinder(QString(pair, 2)));
        }
    const QString kinds = QStringLiteral("a0.:/-+%()}|!\"");
    for (qsizetype length : {3, 4}) {
        qsizetype words = 1;
        for (qsizetype i = 0; i < length; ++i)
            words *= kinds.size();
        QString word(length, QChar());
        for (qsizetype n = 0; n < words; ++n) {
            for (qsizetype i = 0, rest = n; i < length; ++i, rest /= kinds.size())
                word[i] = kinds[rest % kinds.size()];
            ASSERT_TRUE(breaksAsTheFinder(word));
        }
    }
}

// Texts of ASCII characters, blanks among them, drawn from a fixed seed so that a failure
// shows again; digits and separators are drawn more often, as in dates, times and numbers.
TEST(Breaks, OfRandomAsciiTextsAreTheFinders) {
    std::mt19937 draw(20261201);
    const auto below = [&draw](qsizetype n) { return qsizetype(draw() % uint32_t(n)); };
    const QString common = QStringLiteral("0123456789./:,-+()abcXYZ ");
    for (int n = 0; n < 20000; ++n) {
        QString text;
        for (qsizetype length = 1 + below(24); length > 0; --length)
            text +=
                below(4) == 0 ? QChar(char16_t(0x20 + below(95))) : common[below(common.size())];
        ASSERT_TRUE(breaksAsTheFinder(text));
    }
}

}  // namespace
