// Composing a page at a time: each page, taken as soon as it is there, is the page of the
// whole document, and nothing is there before it is complete.

#include <gtest/gtest.h>

#include "report/composer.h"
#include "report_fixture.h"

using namespace reporttest;

namespace {

struct ReportCase {
    const char* name;
    report::ReportLayout layout;
    std::vector<report::ReportRow> rows;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<report::ReportRow> withText(std::vector<report::ReportRow> rows, size_t row,
                                        const QString& text) {
    rows[row].texts[1] = text;
    return rows;
}

std::vector<report::ReportRow> groups() {
    std::vector<report::ReportRow> rows;
    for (int g = 1; g <= 4; ++g) {
        report::ReportRow group = rowOf({QString::number(g), QStringLiteral("Group %1").arg(g)});
        group.children = numberedRows(g == 2 ? 120 : g, QStringLiteral("G%1 rule ").arg(g));
        rows.push_back(std::move(group));
    }
    rows.push_back(rowOf({"5", "Group without rules"}));
    return rows;
}

class IncrementalComposer : public testing::TestWithParam<ReportCase> {};

TEST_P(IncrementalComposer, EachPageTakenAsItCompletesIsThePageOfTheWholeDocument) {
    const ReportCase& c = GetParam();
    const report::Document whole = compose(c.layout, c.rows, setup());
    report::PageComposer composer(c.layout, c.rows, setup());
    const report::Document& document = composer.document();
    EXPECT_TRUE(document.pages.empty()) << "no page before it is complete";
    EXPECT_EQ(document.caption, whole.caption);
    EXPECT_EQ(document.pageSize, whole.pageSize);

    composer.composeNextPage();
    EXPECT_EQ(document.pages.size(), 1u) << "the first page comes alone";
    EXPECT_EQ(composer.finished(), whole.pages.size() == 1);

    std::vector<report::Page> taken(document.pages.begin(), document.pages.end());
    while (!composer.finished()) {
        composer.composeNextPage();
        taken.insert(taken.end(), document.pages.begin() + qsizetype(taken.size()),
                     document.pages.end());
    }
    EXPECT_EQ(&composer.document(), &document) << "the same document all along";
    ASSERT_EQ(taken.size(), whole.pages.size());
    for (size_t p = 0; p < taken.size(); ++p) {
        EXPECT_TRUE(taken[p] == whole.pages[p]) << "page " << p + 1 << " as first taken";
        EXPECT_TRUE(document.pages[p] == whole.pages[p]) << "page " << p + 1 << " at the end";
    }
    composer.composeNextPage();
    EXPECT_EQ(document.pages.size(), whole.pages.size()) << "nothing more once finished";
}

// A row source is asked for a row only as the page being laid out needs it: the first page
// comes before the rows of later pages are taken, and the pages are those of the rows given
// whole.
TEST_P(IncrementalComposer, RowsAreTakenFromTheirSourceOnlyAsThePagesNeedThem) {
    const ReportCase& c = GetParam();
    const report::Document whole = compose(c.layout, c.rows, setup());
    size_t taken = 0;
    report::PageComposer composer(
        c.layout,
        [&]() -> std::optional<report::ReportRow> {
            if (taken == c.rows.size()) return std::nullopt;
            return c.rows[taken++];
        },
        setup());
    EXPECT_EQ(taken, 0u) << "no row before a page is asked for";
    composer.composeNextPage();
    if (whole.pages.size() > 2) {
        EXPECT_LT(taken, c.rows.size()) << "rows left for later pages";
    }
    const report::Document& document = composer.finish();
    EXPECT_EQ(taken, c.rows.size());
    ASSERT_EQ(document.pages.size(), whole.pages.size());
    for (size_t p = 0; p < whole.pages.size(); ++p)
        EXPECT_TRUE(document.pages[p] == whole.pages[p]) << "page " << p + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Report, IncrementalComposer,
    testing::Values(ReportCase{"Columns", columnsLayout(), numberedRows(150)},
                    ReportCase{
                        "Blocks", blocksLayout(),
                        withText(numberedRows(80), 40, QString("word ").repeated(200).trimmed())},
                    ReportCase{"Grouped", groupedLayout(), groups()},
                    ReportCase{"RowTallerThanAPage", columnsLayout(),
                               withText(numberedRows(60), 1, QString("x ").repeated(20000))},
                    ReportCase{"NoRows", columnsLayout(), {}}),
    [](const testing::TestParamInfo<ReportCase>& test) { return std::string(test.param.name); });

}  // namespace
