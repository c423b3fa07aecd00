// Where DT_WORDBREAK breaks a text into lines, and the longest word it measures: the one rule
// a reader expects, for texts without blanks too (codes, CJK, long single words).

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>

#include "gdi/text.h"

using namespace gdi;

namespace {

// Texts in a face of one width for every Latin character, so that a line's room is a count of
// characters; CJK characters, from the face that has them, are all as wide as one another.
class WordBreakFace {
  protected:
    WordBreakFace() { dc.SelectObject(CreateFont(QStringLiteral("Courier New"), 10)); }
    int width(const QString& text) const { return GetTextExtentPoint32(dc, text).cx; }
    QStringList wrapped(const QString& text, int room, uint32_t format = 0) {
        RECT r{0, 0, room, 0};
        QString shown;
        DrawText(dc, text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | format, &shown);
        return shown.split(QStringLiteral("\r\n"));
    }

    QImage scratch{1, 1, QImage::Format_ARGB32};
    DC dc{scratch};
};

struct Wrapping {
    const char* name;
    QString text;
    QString room;  // as wide as this text
    QStringList lines;
    uint32_t format = 0;
};

void PrintTo(const Wrapping& c, std::ostream* os) {
    *os << c.name;
}

class WordBreak : public WordBreakFace, public ::testing::TestWithParam<Wrapping> {};

TEST_P(WordBreak, BreaksWhereAReaderWould) {
    const Wrapping& c = GetParam();
    const int room = width(c.room);
    const QStringList lines = wrapped(c.text, room, c.format);
    EXPECT_EQ(lines.join(QLatin1Char('|')).toStdString(),
              c.lines.join(QLatin1Char('|')).toStdString());
    for (const QString& line : lines)
        EXPECT_LE(width(line), room) << line.toStdString();
}

const QString kCode = QStringLiteral("HVAC-AHU-01/ROOF-NORTH-SUPPLY-FAN");
const QString kChinese = QStringLiteral("备用柴油发电机组二号机房地下室");
const QString kJapanese = QStringLiteral("非常用ディーゼル発電機２号機");
const QString kLongWord = QStringLiteral("Supercalifragilistic");

INSTANTIATE_TEST_SUITE_P(
    Texts, WordBreak,
    ::testing::Values(
        Wrapping{"AfterHyphensAndSlashes",
                 kCode,
                 QStringLiteral("HVAC-AHU-01/ROOF-"),
                 {QStringLiteral("HVAC-AHU-01/ROOF-"), QStringLiteral("NORTH-SUPPLY-FAN")}},
        Wrapping{"NotBetweenAHyphenAndADigit",
                 kCode,
                 QStringLiteral("HVAC-AHU-0"),
                 {QStringLiteral("HVAC-"), QStringLiteral("AHU-01/"), QStringLiteral("ROOF-"),
                  QStringLiteral("NORTH-"), QStringLiteral("SUPPLY-FAN")}},
        Wrapping{"BetweenChineseCharacters",
                 kChinese,
                 QStringLiteral("备用柴油"),
                 {QStringLiteral("备用柴油"), QStringLiteral("发电机组"),
                  QStringLiteral("二号机房"), QStringLiteral("地下室")}},
        Wrapping{"NeverBeforeALongVowelMark",
                 kJapanese,
                 QStringLiteral("非常用デ"),
                 {QStringLiteral("非常用"), QStringLiteral("ディーゼ"), QStringLiteral("ル発電機"),
                  QStringLiteral("２号機")}},
        Wrapping{"InsideAWordWiderThanTheLine",
                 kLongWord,
                 QStringLiteral("Supercali"),
                 {QStringLiteral("Supercali"), QStringLiteral("fragilist"), QStringLiteral("ic")}},
        Wrapping{
            "InsideOnlyTheWordThatIsWider",
            QStringLiteral("Kühl Überwachungsgerät für"),
            QStringLiteral("Überwachung"),
            {QStringLiteral("Kühl"), QStringLiteral("Überwachung"), QStringLiteral("sgerät für")}},
        Wrapping{"AtBlanksDroppingThem",
                 QStringLiteral("one   two three"),
                 QStringLiteral("one two"),
                 {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}},
        Wrapping{"AWordCutByAnEllipsisStaysWhole",
                 QStringLiteral("ab Supercalifragilistic"),
                 QStringLiteral("Supercali"),
                 {QStringLiteral("ab"), QStringLiteral("Superc...")},
                 DT_WORD_ELLIPSIS}),
    [](const auto& test) { return std::string(test.param.name); });

struct LongestWord {
    const char* name;
    QString text;
    QString word;  // its longest word, or none
};

void PrintTo(const LongestWord& c, std::ostream* os) {
    *os << c.name;
}

class LongestWordOf : public WordBreakFace, public ::testing::TestWithParam<LongestWord> {};

// The longest word is the least width the text wraps in without a word broken inside: each of
// its lines as wide as its words, where one less pixel breaks one.
TEST_P(LongestWordOf, IsTheLeastWidthItWrapsInWithWordsWhole) {
    const LongestWord& c = GetParam();
    const int longest = GetTextAndLongestWordExtent(dc, c.text).longestWord;
    EXPECT_EQ(longest, c.word.isEmpty() ? 0 : width(c.word));
    if (c.word.isEmpty()) return;
    EXPECT_EQ(wrapped(c.text, longest), wrapped(c.text, longest, DT_WORD_ELLIPSIS));
    EXPECT_NE(wrapped(c.text, longest - 1), wrapped(c.text, longest - 1, DT_WORD_ELLIPSIS));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongestWordOf,
    ::testing::Values(LongestWord{"Code", kCode, QStringLiteral("SUPPLY-")},
                      LongestWord{"Chinese", kChinese, QStringLiteral("备")},
                      LongestWord{"Japanese", kJapanese, QStringLiteral("ディー")},
                      LongestWord{"SingleWord", kLongWord, kLongWord},
                      LongestWord{"Words", QStringLiteral("Kühlwasserpumpe Nordflügel 2"),
                                  QStringLiteral("Kühlwasserpumpe")},
                      LongestWord{"PlainWords", QStringLiteral("Drainage No. 12 of the plant"),
                                  QStringLiteral("Drainage")},
                      LongestWord{"PlainCode", QStringLiteral("Pumps/Valves/Fans"),
                                  QStringLiteral("Valves/")},
                      LongestWord{"Blanks", QStringLiteral("   "), QString()}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
