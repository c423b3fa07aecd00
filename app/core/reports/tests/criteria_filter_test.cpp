// A search condition as a recordset filter, and the filter at work on the rows.

#include "reports/criteria_filter.h"

#include "ado/enums.h"
#include "report_test_fixture.h"
#include "search/search_query.h"
#include "testsupport/runtime_errors.h"

using reporttest::ReportFixture;

namespace {

// Three frequency rows and an open recordset over them. "Abc" starts one name and sits inside
// another, which tells a "begins with" match from an "anywhere" match.
class CriteriaToFilter : public ReportFixture {
  protected:
    // The rows go in before the recordset is opened, so it sees all three.
    CriteriaToFilter() {
        run("insert into tblFrequency (Frequency_Id, Frequency_Name, Frequency_Type) values "
            "(1, 'Abc weekly', 'Weekly'), (2, 'xAbc', 'Daily'), (3, 'Monthly check', 'Monthly')");
        rs.Open("select * from tblFrequency", &modDB::DbConnection(), ado::adOpenKeyset,
                ado::adLockReadOnly);
    }
    // The condition of the search's query, as the report takes it.
    static QString conditionOf(const QString& query) {
        // Skips the five letters of "where" and keeps the space after them. The query must contain
        // a lower-case "where"; without it indexOf gives -1 and the text from position 4 would be
        // returned.
        return query.mid(query.indexOf("where") + 5);
    }
    // Sets the filter before Requery, then walks the rows from the start. Each call replaces the
    // filter of the call before, so one test can try several.
    QStringList namesThrough(const QString& filter) {
        rs.setFilter(filter);
        QStringList names;
        for (rs.Requery(); !rs.EOF_(); rs.MoveNext())
            names << rs["Frequency_Name"].Value().toString();
        return names;
    }
    ado::Recordset rs;
};

}  // namespace

// In the first case the substring wrapper and the collation go, "=" becomes " like ", and ", 1, 3
// " up to "like" shrinks to one space. The two spaces before %Abc% are the one ending " like " and
// the one that followed "=".
TEST_F(CriteriaToFilter, SearchConditionsBecomeFilters) {
    struct {
        const char* condition;
        const char* filter;
    } cases[] = {
        {"  substr([Frequency_Name], 1, 3) = 'Abc' collate nocase",
         "  [Frequency_Name] like  %Abc%"},
        {" [Frequency_Id]=2", " [Frequency_Id] like 2"},
        {" [Frequency_Type]='Daily'", " [Frequency_Type] like %Daily%"},
        {" Frequency_Type like '%ly%'", " Frequency_Type like %%ly%%"},
        // A comma inside a value, with no "like" after it, stays.
        {" [Frequency_Type] like '%a,b%'", " [Frequency_Type] like %%a,b%%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::CriteriaToFilter(c.condition, rs), QString(c.filter)) << c.condition;
}

TEST_F(CriteriaToFilter, TheFilterNarrowsTheRowsAsTheSearchDid) {
    search::SearchCondition c;
    c.select = "select * from ";
    c.table = "tblFrequency";
    c.field = "Frequency_Name";
    c.opcode = "Begins With";
    c.value = "Abc";
    const QString query = *search::BuildSearchQuery(c, [](const QString&) { return 202; });
    // The filter finds the value anywhere in the field.
    EXPECT_EQ(namesThrough(reports::CriteriaToFilter(conditionOf(query), rs)),
              QStringList({"Abc weekly", "xAbc"}));
    // The select text and table stay as set above; only field, operator and value change.
    c.field = "Frequency_Id";
    c.opcode = "Equal to";
    c.value = "3";
    const QString byId = *search::BuildSearchQuery(c, [](const QString&) { return 3; });
    EXPECT_EQ(namesThrough(reports::CriteriaToFilter(conditionOf(byId), rs)),
              QStringList({"Monthly check"}));
}

// The first text has neither "=" nor "like", so it fails before any field is looked up. The second
// gets its "like" from "=", and then fails because tblFrequency has no Category field.
TEST_F(CriteriaToFilter, AConditionItCannotReadRaises) {
    EXPECT_EQ(testsupport::errorOf([&] {
                  reports::CriteriaToFilter(" [x] between '2026-01-01' and '2026-02-01'", rs);
              }),
              5);
    EXPECT_EQ(testsupport::errorOf([&] { reports::CriteriaToFilter(" [Category]='a'", rs); }),
              3265);
}
