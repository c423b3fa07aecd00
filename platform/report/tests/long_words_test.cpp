// Words wider than their column: every character is printed inside the column, as the text a
// PDF reader finds on the printed page shows.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "report/output.h"
#include "report_fixture.h"

using namespace reporttest;

namespace {

// These samples hold no blank, so wrapping at blanks alone cannot fit them into a narrow column.
const QString kDescription = QStringLiteral("Refrigerationcompressorunitforthecoldroomnumbertwo");
const QString kCategory = QStringLiteral("Electricalswitchgearandpowerdistributionequipments");
const QString kEmail = QStringLiteral(
    "WALTER.MONTGOMERY.WHITMORE.MAINTENANCE.MANAGER.WESTERN.WAREHOUSES@WORLDWIDEMACHINERYWORKS."
    "COM");

// A word of the printed page and its box, in points from the page's top left corner.
struct PrintedWord {
    QRectF box;
    QString text;
};

// The words pdftotext finds on the first page of the file.
std::vector<PrintedWord> printedWords(const QString& pdf) {
    QProcess extract;
    // With -bbox each word comes as HTML with its corners, and the final "-" sends that to
    // standard output.
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // A tool that does not start, or takes over 20 seconds, gives an empty list; the comparison of
    // the printed text then fails.
    if (!extract.waitForFinished(20000)) return {};
    const QString html = QString::fromUtf8(extract.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PrintedWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The captures are two opposite corners, not a corner and a size, hence the two points.
        words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)});
    }
    return words;
}

struct LongWordCase {
    const char* name;
    report::ReportLayout layout;
    QStringList row;
    int box;  // the box holding the long word
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const LongWordCase& c, std::ostream* out) {
    *out << c.name;
}

class LongWords : public testing::TestWithParam<LongWordCase> {};

TEST_P(LongWords, EveryCharacterIsPrintedInsideItsColumn) {
    const LongWordCase& c = GetParam();
    const report::Document doc = compose(c.layout, {rowOf(c.row)}, setup());
    const QString value = c.row[c.box];
    const report::TextItem* item = itemOf(doc.pages[0], value);
    ASSERT_NE(item, nullptr);
    // Measures the widest single word, not the whole value: a text that is long only as a whole
    // would wrap at its blanks and prove nothing about breaking a word.
    qreal widest = 0;
    for (const QString& word : value.split(u' '))
        widest = std::max(widest, QFontMetricsF(item->font).horizontalAdvance(word));
    ASSERT_GT(widest, item->rect.width()) << "the case holds a word wider than its column";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(report::writePdf(doc, pdf));

    // The words that start in the column's area, in reading order.
    const QRectF column = item->rect;
    // Only a word's left edge and its centre's height decide whether it belongs here. A word
    // running over the right edge, or a line up to 6 points too low, is therefore still collected
    // and fails the checks below instead of dropping out unseen.
    std::vector<PrintedWord> inColumn;
    for (const PrintedWord& w : printedWords(pdf))
        if (w.box.left() >= column.left() - 0.5 && w.box.left() < column.right() &&
            w.box.center().y() > column.top() && w.box.center().y() < column.bottom() + 6)
            inColumn.push_back(w);
    // Tops within a point of each other count as one line, ordered from the left: 100.0 and 100.4
    // share a line, 100 and 112 do not.
    std::sort(inColumn.begin(), inColumn.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return a.box.top() + 1 < b.box.top() ||
               (std::abs(a.box.top() - b.box.top()) <= 1 && a.box.left() < b.box.left());
    });
    QString printed;
    QStringList wholeWords;
    for (const PrintedWord& w : inColumn) {
        // Pieces are joined with nothing between them, as a broken word has no blank at its break;
        // the expected value loses its blanks to match.
        printed += w.text;
        wholeWords << w.text;
        EXPECT_LE(w.box.right(), column.right() + 0.5) << w.text.toStdString() << " runs out";
        EXPECT_LE(w.box.bottom(), column.bottom() + 0.5) << w.text.toStdString() << " below";
    }
    EXPECT_EQ(printed.toStdString(), QString(value).remove(u' ').toStdString())
        << "every character, once, in order";
    // Words that fit the column are wrapped whole at their blanks, not broken.
    for (const QString& word : value.split(u' ', Qt::SkipEmptyParts)) {
        // The limit tells ordinary words such as "boiler" from the long ones, which have to be
        // broken. Only the case with blanks around the long word has any this short.
        if (word.size() < 12) {
            EXPECT_TRUE(wholeWords.contains(word)) << word.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Report, LongWords,
    testing::Values(LongWordCase{"Description",
                                 facilityLayout(),
                                 {"7", kDescription, "Plant room", "Pumps", "14/03/2026"},
                                 1},
                    LongWordCase{"Category",
                                 facilityLayout(),
                                 {"7", "Chiller", "Plant room", kCategory, "14/03/2026"},
                                 3},
                    LongWordCase{"BlanksAroundALongWord",
                                 facilityLayout(),
                                 {"7", "Main pump " + kDescription + " of the boiler house",
                                  "Plant room", "Pumps", ""},
                                 1},
                    LongWordCase{"EmailInABlock",
                                 staffLayout(),
                                 {"12", "Mr Ade Okafor", "0803 555 0199", kEmail, "Staff"},
                                 3}),
    [](const testing::TestParamInfo<LongWordCase>& test) { return std::string(test.param.name); });

}  // namespace
