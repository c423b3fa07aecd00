// Page layout of reports: what each page carries, where rows break, grouped detail.

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "report/composer.h"
#include "report_fixture.h"

using namespace reporttest;
using report::Document;
using report::TextItem;

namespace {

// The page (0-based) and the text item of the first occurrence of the text; -1 when absent.
int pageOf(const Document& doc, const QString& text) {
    // The list compares whole strings, so "Item 1" is not found through "Item 10", and a text that
    // stands on several pages gives the lowest page index.
    for (size_t p = 0; p < doc.pages.size(); ++p)
        if (doc.pages[p].texts().contains(text)) return int(p);
    return -1;
}

// The bottom of the body: nothing but the footer may reach below it.
qreal bodyBottom(const report::PageSetup& page) {
    // Measured down from the page's top edge, as the item rectangles are, so a rectangle's bottom
    // compares with it directly.
    return page.size.height() - page.margins.bottom() - 26;
}

}  // namespace

TEST(ReportComposer, FrameOnEveryPageAndReportHeaderOnTheFirstOnly) {
    const Document doc = compose(columnsLayout(), numberedRows(150), setup());
    // Three pages are the least that give a first, a middle and a last one to check; with fewer,
    // the loop would prove little about repetition.
    ASSERT_GE(doc.pages.size(), 3u);
    EXPECT_EQ(doc.caption, "Category Report");
    // Formatted through the default locale rather than written out, so the expected text follows
    // the machine the test runs on.
    const QString date = QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const QStringList texts = doc.pages[p].texts();
        // The trace shows the 0-based index: a failure traced as 0 concerns the page labelled
        // "Page 1".
        SCOPED_TRACE(p);
        EXPECT_TRUE(texts.contains("Category List"));
        EXPECT_TRUE(texts.contains(date));
        EXPECT_TRUE(texts.contains(QStringLiteral("Page %1").arg(p + 1)));
        EXPECT_TRUE(texts.contains("Category Id:")) << "headings repeat on every page";
        // Comparing with p == 0 checks both directions: the text must be on the first page and
        // must be missing from the later ones.
        EXPECT_EQ(texts.contains("Facility Maintainance Manager"), p == 0);
        const auto pictures = std::count_if(
            doc.pages[p].items.begin(), doc.pages[p].items.end(), [](const report::Item& item) {
                return std::holds_alternative<report::PictureItem>(item);
            });
        EXPECT_EQ(pictures, 2) << "header and footer pictures";
    }
}

TEST(ReportComposer, EveryRowOnceInOrderAndInsideTheBody) {
    const auto page = setup();
    const Document doc = compose(columnsLayout(), numberedRows(150), page);
    int lastPage = 0;
    // Starts above any place on the page, so the first row passes the order check on page 0 even
    // with its top at 0.
    qreal lastTop = -1;
    for (int i = 1; i <= 150; ++i) {
        const QString text = QStringLiteral("Item %1").arg(i);
        const int p = pageOf(doc, text);
        // Must stop the test here: -1 cast to size_t below would index far past the pages.
        ASSERT_GE(p, 0) << text.toStdString();
        const TextItem* item = itemOf(doc.pages[size_t(p)], text);
        EXPECT_LE(item->rect.bottom(), bodyBottom(page));
        // Tops are compared only within one page, since a row that opens a new page may stand
        // higher than the row before it.
        EXPECT_TRUE(p > lastPage || (p == lastPage && item->rect.top() > lastTop))
            << "rows keep their order: " << i;
        lastPage = p;
        lastTop = item->rect.top();
        EXPECT_EQ(doc.pages[size_t(p)].texts().count(text), 1);
    }
}

TEST(ReportComposer, NoRowsGivesOnePageWithItsFrame) {
    const Document doc = compose(columnsLayout(), {}, setup());
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(doc.pages[0].texts().contains("Page 1"));
    EXPECT_FALSE(doc.pages[0].texts().contains("Item 1"));
}

TEST(ReportComposer, BlocksKeepEachRowOnOnePageAndWrapLongValues) {
    auto rows = numberedRows(80);
    const QString longText = QString("word ").repeated(200).trimmed();
    // Index 40 is row 41, whose "Item 41" is replaced here; the loop below skips it for that
    // reason. Trimming drops the last blank, leaving 999 characters, and pageOf later needs one
    // item holding exactly this text.
    rows[40].texts[1] = longText;
    const Document doc = compose(blocksLayout(), rows, setup());
    ASSERT_GE(doc.pages.size(), 2u);
    for (int i = 1; i <= 80; ++i) {
        if (i == 41) continue;
        const int p = pageOf(doc, QString::number(i));
        EXPECT_EQ(p, pageOf(doc, QStringLiteral("Item %1").arg(i))) << "row " << i;
    }
    const int p = pageOf(doc, longText);
    ASSERT_GE(p, 0);
    const TextItem* wrapped = itemOf(doc.pages[size_t(p)], longText);
    EXPECT_TRUE(wrapped->flags & Qt::TextWordWrap);
    EXPECT_GT(wrapped->rect.height(), 60) << "a long value takes several lines";
}

TEST(ReportComposer, ARowTallerThanAPageStaysInsideTheBody) {
    auto rows = numberedRows(3);
    // The 40000-character value sits in the middle row, so there is a row after it to show that
    // composing continues.
    rows[1].texts[1] = QString("x ").repeated(20000);
    const auto page = setup();
    for (const auto& layout : {columnsLayout(), blocksLayout()}) {
        const Document doc = compose(layout, rows, page);
        for (const auto& p : doc.pages) {
            for (const auto& item : p.items) {
                const auto* t = std::get_if<TextItem>(&item);
                // Matching the beginning finds the long value whether an item holds all of it or
                // just its first part; a picture gives null here and is passed over.
                if (t && t->text.startsWith("x ")) {
                    EXPECT_LE(t->rect.bottom(), bodyBottom(page) + 0.01);
                }
            }
        }
        // At least 1 also rules out -1, so the row must exist and must come after the first page.
        EXPECT_GE(pageOf(doc, "Item 3"), 1) << "the next row goes on";
    }
}

TEST(ReportComposer, GroupedDetailFollowsItsGroupWithHeadingsOnEachPage) {
    std::vector<report::ReportRow> groups;
    for (int g = 1; g <= 3; ++g) {
        report::ReportRow group = rowOf({QString::number(g), QStringLiteral("Group %1").arg(g)});
        // The second group alone is long enough to run over pages; the two detail rows of the
        // first leave room for "Group 2" on page 0.
        group.children = numberedRows(g == 2 ? 120 : 2, QStringLiteral("G%1 rule ").arg(g));
        groups.push_back(std::move(group));
    }
    const Document doc = compose(groupedLayout(), groups, setup());
    ASSERT_GE(doc.pages.size(), 3u);
    // Order: group 1, its rules, group 2, its rules, group 3.
    EXPECT_EQ(pageOf(doc, "Group 1"), 0);
    EXPECT_EQ(pageOf(doc, "G1 rule 2"), 0);
    EXPECT_EQ(pageOf(doc, "Group 2"), 0);
    const int last = pageOf(doc, "G2 rule 120");
    EXPECT_GT(last, 0);
    // A group starts where the one before it ended, without a page break of its own.
    EXPECT_EQ(pageOf(doc, "Group 3"), last);
    // The detail headings start every page the second group's rules run over.
    for (int p = 1; p <= last; ++p)
        EXPECT_TRUE(doc.pages[size_t(p)].texts().contains("Detail:")) << p;
    EXPECT_FALSE(doc.pages[0].texts().contains("G3 rule 1"));
}

TEST(ReportComposer, EveryTextFitsItsBoxAtItsFont) {
    std::vector<report::ReportRow> rows;
    rows.push_back(rowOf(
        {"7", "Main pump of the boiler house", "Plant room", "Pumps", "14/03/2026 08:00:00"}));
    for (const report::ReportLayout& layout :
         {facilityLayout(), columnsLayout(), blocksLayout(), groupedLayout()}) {
        // The sample row has no children, so a layout with detail is composed without rows, and
        // just what its empty report shows is measured.
        const Document doc =
            compose(layout, layout.detail ? std::vector<report::ReportRow>{} : rows, setup());
        for (const auto& item : doc.pages[0].items) {
            const auto* t = std::get_if<TextItem>(&item);
            if (!t || t->text.isEmpty()) continue;
            // Measures the text again at the box's width with practically unlimited height.
            // Wrapping is forced, so a one-line text that is too wide shows up as extra height:
            // 150 wide in a box of 100 needs two lines and fails the height check. A single word
            // wider than the box fails the width check instead.
            const QRectF needed = QFontMetricsF(t->font).boundingRect(
                QRectF(0, 0, t->rect.width(), 1e6), t->flags | Qt::TextWordWrap, t->text);
            EXPECT_LE(needed.width(), t->rect.width() + 0.01)
                << layout.name.toStdString() << ": " << t->text.toStdString();
            EXPECT_LE(needed.height(), t->rect.height() + 0.01)
                << layout.name.toStdString() << ": " << t->text.toStdString();
        }
    }
}
