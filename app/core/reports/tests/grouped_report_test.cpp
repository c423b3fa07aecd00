// The grouped registers (frequency types with their rules, facilities with their activities
// or their log) over rows that fill several pages: every page as the rows read whole would
// lay it out, each group's rows under it in their order, and a group's rows read only once a
// page reaches the group.

#include <QRegularExpression>

#include "report_test_fixture.h"
#include "reports/report_catalog.h"
#include "reports/show_report.h"
#include "runtime/clock.h"

using reporttest::ReportFixture;

namespace {

using core::Comparison;
using core::SqlCondition;

class GroupedReport : public ReportFixture {
  protected:
    // Six facilities and six frequency types with none, one, a few and many rows each (the
    // many fill pages of their own), log dates written out of their order.
    GroupedReport() {
        run("insert into tblFacility (Facility_Id, Facility_Description) values "
            "(1, 'Main pump'), (2, 'Standby generator'), (3, 'Cold room'), (4, 'Lift A'), "
            "(5, 'Boiler house'), (6, 'Gate motor')");
        run("insert into tblFrequency values (1, 'Daily', 'Daily'), (2, 'Weekly', 'Weekly'), "
            "(3, 'Monthly', 'Monthly'), (4, 'Quarterly', 'Monthly'), (5, 'Yearly', 'Yearly'), "
            "(6, 'Never used', 'Daily')");
        for (const auto& [id, count] : kRowsOf) {
            const QString n = QString::number(id);
            const QString rows = QString::number(count);
            run("with recursive n(i) as (select 1 union all select i + 1 from n where i < " + rows +
                ") insert into tblFreqDetail (frequency_id, Detail, start_date, " +
                "nextdue_date) select " + n + ", 'Rule ' || i || ' of type " + n +
                "', '2026-01-01 00:00:00', '2026-03-01 00:00:00' from n where " + rows + " > 0");
            run("with recursive n(i) as (select 1 union all select i + 1 from n where i < " + rows +
                ") insert into tblMaintainance (\"Check\", Causes, Frequency_Id, " +
                "Facility_Id, Maintainance_Instruction, Assigned_Staff) select 'Check ' || i || " +
                "' of facility " + n + "', 'Wear', " + n + ", " + n +
                ", 'Follow the manual', 'General | 0000' from n where " + rows + " > 0");
            // Days counted down as the ids go up: the log's order is by date, then id. Each
            // entry is of the facility's first activity.
            run("with recursive n(i) as (select 1 union all select i + 1 from n where i < " + rows +
                ") insert into tblMaintainanceLog (facility_id, maintainance_id, " +
                "maintained_by, date_maintained, maintainance_report) select " + n +
                ", (select min(Maintainance_Id) from tblMaintainance where Facility_Id = " + n +
                "), 'Ade', date('2026-02-28', '-' || (i / 2) || ' days') || ' 00:00:00', " +
                "'Entry ' || i || ' of facility " + n + "' from n where " + rows + " > 0");
        }
    }

    // The pages of the report printed now, and of the layout over the rows read whole: every
    // top row, each with the detail rows the detail source's filter lets through for its key.
    report::Document printed(const char* layout, const SqlCondition& narrowing = {}) {
        reports::PrintRegister(nullptr, layout, narrowing);
        EXPECT_TRUE(boxes.shown().empty());
        return previews.shown.empty() ? report::Document() : previews.shown.back();
    }
    report::Document readWhole(const char* layout, const SqlCondition& narrowing = {}) {
        const reports::RegisterReport& r = *reports::FindRegisterReport(layout);
        ado::Recordset top, detail;
        top.Open(reports::TopQuery(r, narrowing), &modDB::DbConnection(), ado::adOpenKeyset,
                 ado::adLockReadOnly);
        detail.Open("select * from " + r.detailSource + " order by " + r.detailOrder,
                    &modDB::DbConnection(), ado::adOpenKeyset, ado::adLockReadOnly);
        std::vector<report::ReportRow> rows;
        report::BandRowReader groups(top, r.layout.top, r.groupKeyField);
        while (std::optional<report::ReportRow> group = groups.next()) {
            detail.setFilter(r.detailKeyField + " = " + group->key.toString());
            group->children = report::readBandRows(detail, *r.layout.detail);
            rows.push_back(std::move(*group));
        }
        report::PageSetup setup;
        setup.printedOn = rt::Now().date();
        setup.headerPicture = report::defaultEmblem(96);
        setup.footerPicture = report::defaultEmblem(48);
        return report::compose(r.layout, rows, setup);
    }

    // The texts of the page matching the pattern, in drawing order.
    static QStringList textsOf(const report::Page& page, const QString& pattern) {
        return page.texts().filter(QRegularExpression(pattern));
    }

    static constexpr int kMany = 90;  // facility and frequency type 3's rows
    static constexpr std::pair<int, int> kRowsOf[] = {{1, 3}, {2, 0},  {3, kMany},
                                                      {4, 1}, {5, 12}, {6, 0}};
};

}  // namespace

TEST_F(GroupedReport, EveryPageIsThatOfItsRowsReadWhole) {
    const struct {
        const char* layout;
        SqlCondition narrowing;
    } cases[] = {
        {"rptFrequency", {}},
        {"rptMaintainance", {}},
        {"rptMaintLog", {}},
        {"rptMaintainance", SqlCondition::compare("Facility_Id", Comparison::Equal, 3)},
        {"rptMaintLog", SqlCondition::compare("facility_id", Comparison::Equal, 3)},
        {"rptMaintLog", SqlCondition::compare("facility_id", Comparison::Equal, 2)},
        {"rptFrequency", SqlCondition::compare("Frequency_Id", Comparison::Greater, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.narrowing.sql().toStdString());
        const report::Document expected = readWhole(c.layout, c.narrowing);
        const report::Document shown = printed(c.layout, c.narrowing);
        ASSERT_EQ(shown.pages.size(), expected.pages.size());
        for (size_t p = 0; p < shown.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(shown.pages[p].texts(), expected.pages[p].texts());
            EXPECT_TRUE(shown.pages[p] == expected.pages[p]);
            EXPECT_EQ(textsOf(shown.pages[p], "^Page \\d+$"),
                      QStringList{QStringLiteral("Page %1").arg(p + 1)});
        }
    }
}

// One facility's log: its header once, on page 1, then each of its entries once, by date
// (ids 2k and 2k+1 share a day, the lower id first), over as many pages as they need; no
// other facility's entry.
TEST_F(GroupedReport, OneFacilitysLogIsItsEntriesInDateOrder) {
    const report::Document shown =
        printed("rptMaintLog", SqlCondition::compare("facility_id", Comparison::Equal, 3));
    ASSERT_GE(shown.pages.size(), 3u);
    QStringList entries;
    for (size_t p = 0; p < shown.pages.size(); ++p) {
        EXPECT_EQ(textsOf(shown.pages[p], "^Cold room$").size(), p == 0 ? 1 : 0);
        EXPECT_TRUE(textsOf(shown.pages[p], "^Entry \\d+ of facility [^3]").isEmpty());
        const QStringList onPage = textsOf(shown.pages[p], "^Entry \\d+ of facility 3$");
        EXPECT_FALSE(onPage.isEmpty()) << "page " << p + 1;
        entries += onPage;
    }
    QStringList expected;
    for (int day = kMany / 2; day >= 0; --day)
        for (int i : {2 * day, 2 * day + 1})
            if (i >= 1 && i <= kMany) expected << QStringLiteral("Entry %1 of facility 3").arg(i);
    EXPECT_EQ(entries, expected);
}

namespace {

// Composes every page, then asks for each again from the last back to the first.
struct EveryPageThenBackToTheFirst : report::PreviewService {
    report::Document document;
    void show(report::PageComposer& pages, QWidget*) override {
        pages.composeAll();
        document = {pages.caption(), pages.pageSize(), {}};
        document.pages.resize(size_t(pages.pageCount()));
        for (int p = pages.pageCount() - 1; p >= 0; --p)
            document.pages[size_t(p)] = pages.page(p);
    }
};

}  // namespace

// The preview keeps only a few pages composed: one gone back to is composed again, its group's
// rows read again, and is the page of the rows read whole.
TEST_F(GroupedReport, APageGoneBackToAfterEveryPageWasComposedIsThatOfItsRowsReadWhole) {
    for (const char* layout : {"rptMaintainance", "rptMaintLog", "rptFrequency"}) {
        SCOPED_TRACE(layout);
        EveryPageThenBackToTheFirst preview;
        const report::ScopedPreviewService shown(preview);
        reports::PrintRegister(nullptr, layout);
        const report::Document expected = readWhole(layout);
        ASSERT_EQ(preview.document.pages.size(), expected.pages.size());
        for (size_t p = 0; p < expected.pages.size(); ++p)
            EXPECT_TRUE(preview.document.pages[p] == expected.pages[p]) << "page " << p + 1;
    }
}

namespace {

// Composes the first page, runs the step, then the rest.
struct FirstPageThen : report::PreviewService {
    std::function<void()> step;
    report::Document document;
    void show(report::PageComposer& pages, QWidget*) override {
        pages.composeNextPage();
        step();
        document = pages.finish();
    }
};

}  // namespace

TEST_F(GroupedReport, AGroupsRowsAreReadWhenAPageReachesIt) {
    FirstPageThen preview;
    const report::ScopedPreviewService shown(preview);
    preview.step = [&] {
        run("update tblFreqDetail set Detail = 'Changed after page 1' where frequency_id in "
            "(1, 5)");
    };
    reports::PrintRegister(nullptr, "rptFrequency");
    ASSERT_GE(preview.document.pages.size(), 3u);
    const QStringList first = preview.document.pages.front().texts();
    EXPECT_TRUE(first.contains("Rule 1 of type 1"));
    EXPECT_FALSE(first.contains("Changed after page 1"));
    QStringList later;
    for (size_t p = 1; p < preview.document.pages.size(); ++p)
        later += preview.document.pages[p].texts();
    EXPECT_EQ(later.count("Changed after page 1"), 12);
    EXPECT_FALSE(later.contains("Rule 12 of type 5"));
}
