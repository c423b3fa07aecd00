// Composing a page at a time: each page, taken as soon as it is there, is the page of the
// whole document, and nothing is there before it is complete; a page let go and asked for
// again is composed again, the same.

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

// Groups of 1, 120, 3, 4, 1, 120 ... detail rows, and one without any after them.
std::vector<report::ReportRow> groups(int count) {
    std::vector<report::ReportRow> rows;
    for (int g = 1; g <= count; ++g) {
        report::ReportRow group = rowOf({QString::number(g), QStringLiteral("Group %1").arg(g)});
        const int n = (g - 1) % 4 + 1;
        group.children = numberedRows(n == 2 ? 120 : n, QStringLiteral("G%1 rule ").arg(g));
        rows.push_back(std::move(group));
    }
    rows.push_back(rowOf({QString::number(count + 1), "Group without rules"}));
    return rows;
}

// The rows of a list, counting the rows taken.
class CountedRows final : public report::RowSource {
  public:
    CountedRows(const std::vector<report::ReportRow>& rows, size_t& taken)
        : rows_(rows), taken_(taken) {}
    std::optional<report::ReportRow> next() override {
        if (next_ == rows_.size()) return std::nullopt;
        ++taken_;
        return rows_[next_++];
    }
    int64_t mark() override { return int64_t(next_); }
    void seek(int64_t mark) override { next_ = size_t(mark); }

  private:
    const std::vector<report::ReportRow>& rows_;
    size_t& taken_;
    size_t next_ = 0;
};

class IncrementalComposer : public testing::TestWithParam<ReportCase> {
  protected:
    const ReportCase& c = GetParam();
    const report::Document whole = compose(c.layout, c.rows, setup());
    size_t taken = 0;
    report::PageComposer composer{c.layout, std::make_unique<CountedRows>(c.rows, taken), setup()};
};

TEST_P(IncrementalComposer, EachPageTakenAsItCompletesIsThePageOfTheWholeDocument) {
    EXPECT_EQ(composer.pageCount(), 0) << "no page before it is complete";
    EXPECT_EQ(composer.caption(), whole.caption);
    EXPECT_EQ(composer.pageSize(), whole.pageSize);

    composer.composeNextPage();
    EXPECT_EQ(composer.pageCount(), 1) << "the first page comes alone";
    EXPECT_EQ(composer.finished(), whole.pages.size() == 1);

    std::vector<report::Page> pages{composer.page(0)};
    while (!composer.finished()) {
        composer.composeNextPage();
        while (int(pages.size()) < composer.pageCount())
            pages.push_back(composer.page(int(pages.size())));
    }
    ASSERT_EQ(pages.size(), whole.pages.size());
    for (size_t p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p] == whole.pages[p]) << "page " << p + 1 << " as first taken";
    composer.composeNextPage();
    EXPECT_EQ(composer.pageCount(), int(whole.pages.size())) << "nothing more once finished";
}

// A row source is asked for a row only as the page being laid out needs it: the first page
// comes before the rows of later pages are taken.
TEST_P(IncrementalComposer, RowsAreTakenFromTheirSourceOnlyAsThePagesNeedThem) {
    EXPECT_EQ(taken, 0u) << "no row before a page is asked for";
    composer.composeNextPage();
    if (whole.pages.size() > 2) {
        EXPECT_LT(taken, c.rows.size()) << "rows left for later pages";
    }
    composer.composeAll();
    EXPECT_EQ(taken, c.rows.size());
    EXPECT_EQ(composer.pageCount(), int(whole.pages.size()));
}

// Once every page was composed, only the last few are kept: going back to any page, in any
// order, composes it again from where it began, taking only the rows from there, and gives
// the page first composed. The whole document comes out the same.
TEST_P(IncrementalComposer, APageGoneBackToAfterManyIsThePageFirstComposed) {
    composer.composeAll();
    const int count = composer.pageCount();
    ASSERT_EQ(count, int(whole.pages.size()));
    std::vector<int> order{0, count - 1, count / 2, 1 % count};
    for (int p = count - 1; p >= 0; --p)
        order.push_back(p);
    for (const int p : order) {
        const size_t before = taken;
        EXPECT_TRUE(composer.page(p) == whole.pages[size_t(p)]) << "page " << p + 1;
        // Composed again from its own beginning, not from the report's.
        if (p >= 2) {
            EXPECT_LT(taken - before, c.rows.size()) << "page " << p + 1;
        }
    }
    if (count > 8) {
        EXPECT_GT(taken, c.rows.size()) << "pages were let go and composed again";
    }
    const report::Document document = composer.finish();
    ASSERT_EQ(document.pages.size(), whole.pages.size());
    for (size_t p = 0; p < whole.pages.size(); ++p)
        EXPECT_TRUE(document.pages[p] == whole.pages[p]) << "page " << p + 1;
}

// Going back to a page while the rest is still being composed leaves the composing where it
// was: the pages after it are still those of the whole document.
TEST_P(IncrementalComposer, GoingBackWhileComposingLeavesTheRestAsItWas) {
    composer.composeUntil(12);  // more than are kept
    if (composer.pageCount() >= 2) {
        EXPECT_TRUE(composer.page(1) == whole.pages[1]);
        EXPECT_TRUE(composer.page(0) == whole.pages[0]);
    }
    composer.composeAll();
    ASSERT_EQ(composer.pageCount(), int(whole.pages.size()));
    for (int p = composer.pageCount() - 1; p >= 0; --p)
        EXPECT_TRUE(composer.page(p) == whole.pages[size_t(p)]) << "page " << p + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Report, IncrementalComposer,
    testing::Values(ReportCase{"Columns", columnsLayout(), numberedRows(150)},
                    ReportCase{
                        "Blocks", blocksLayout(),
                        withText(numberedRows(80), 40, QString("word ").repeated(200).trimmed())},
                    ReportCase{"Grouped", groupedLayout(), groups(4)},
                    ReportCase{"ManyPages", columnsLayout(), numberedRows(1500)},
                    ReportCase{"ManyGroups", groupedLayout(), groups(24)},
                    ReportCase{"RowTallerThanAPage", columnsLayout(),
                               withText(numberedRows(60), 1, QString("x ").repeated(20000))},
                    ReportCase{"NoRows", columnsLayout(), {}}),
    [](const testing::TestParamInfo<ReportCase>& test) { return std::string(test.param.name); });

}  // namespace
