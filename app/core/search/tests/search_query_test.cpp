// The search window's queries: their text, and what they find in a real database.

#include <gtest/gtest.h>

#include <QDate>
#include <set>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/recordset.h"
#include "search/search_query.h"
#include "testsupport/temp_database.h"

using search::SearchCondition;

namespace {

int longField(const QString&) {
    return 3;
}
int textField(const QString&) {
    return 202;
}

struct TextCase {
    const char* name;
    SearchCondition condition;
    int (*probe)(const QString&);
    const char* expected;
};

SearchCondition on(const char* table, const char* field, const char* opcode, const char* value) {
    SearchCondition c;
    c.select = QStringLiteral("select * from ");
    c.table = table;
    c.field = field;
    c.opcode = opcode;
    c.value = value;
    return c;
}

SearchCondition negated(SearchCondition c, const char* extra = "") {
    c.negate = true;
    c.extraFilter = extra;
    return c;
}

SearchCondition dated(SearchCondition c, QDate from, QDate to) {
    c.dateMode = true;
    c.from = from;
    c.to = to;
    return c;
}

}  // namespace

TEST(SearchQueryText, EachOperatorBuildsItsCondition) {
    const TextCase cases[] = {
        {"begins with counts the value's characters",
         on("tblCategory", "Category", "Begins With", "Abc"), textField,
         "select * from tblCategory where  substr([Category], 1, 3) = 'Abc' collate nocase"},
        {"contains an empty value", on("tblCategory", "Category", "Contains", ""), textField,
         "select * from tblCategory where [Category] like '%%'"},
        {"a Long compared unquoted", on("tblCategory", "Category_Id", "Equal to", " 12 "),
         longField, "select * from tblCategory where [Category_Id]=12"},
        {"a Long with a value that is no number stays a quoted literal",
         on("tblCategory", "Category_Id", "Greater than", "1 or 1=1"), longField,
         "select * from tblCategory where [Category_Id]>'1 or 1=1'"},
        {"text quoted, quotes doubled", on("tblStaff", "Last_Name", "not equal to", "O'Brien"),
         textField, "select * from tblStaff where [Last_Name]<>'O''Brien'"},
        {"operators in any capitals", on("t", "f", "GREATER THAN OR EQUAL TO", "5"), textField,
         "select * from t where [f]>='5'"},
        {"less than or equal to", on("t", "f", "Less than or equal to", "5"), longField,
         "select * from t where [f]<=5"},
        {"negation leaves the extra condition outside",
         negated(on("qryMLog", "check", "Contains", "oil"), " and facility_id=3"), textField,
         "select * from qryMLog  where not  [check] like '%oil%' and facility_id=3"},
        {"a date range covers whole days",
         dated(on("qryMLog", "date_maintained", "Begins With", ""), QDate(2026, 1, 5),
               QDate(2026, 3, 14)),
         textField,
         "select * from qryMLog where [date_maintained] between '2026-01-05 00:00:00' and "
         "'2026-03-14 23:59:59'"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto query = search::BuildSearchQuery(c.condition, c.probe);
        ASSERT_TRUE(query.has_value());
        EXPECT_EQ(*query, QString::fromUtf8(c.expected));
    }
}

TEST(SearchQueryText, AnOperatorOutsideTheListBuildsNothing) {
    EXPECT_FALSE(search::BuildSearchQuery(on("t", "f", "Sounds like", "x"), textField));
}

TEST(SearchQueryText, TheTypeIsProbedOnlyForComparisons) {
    int probes = 0;
    const auto probe = [&probes](const QString&) { return ++probes, 202; };
    for (const char* op : {"Begins With", "Contains"})
        search::BuildSearchQuery(on("t", "f", op, "x"), probe);
    EXPECT_EQ(probes, 0);
    search::BuildSearchQuery(on("t", "f", "Equal to", "x"), probe);
    EXPECT_EQ(probes, 1);
}

TEST(SearchQueryText, JoiningToTheCurrentResult) {
    const QString next = "select * from t where [b] like '%x%' and k=1";
    struct {
        const char* current;
        const char* op;
        const char* expected;
    } cases[] = {
        {"", " AND ", "select * from t where [b] like '%x%' and k=1"},
        {"select * from t where [a]=1", " AND ",
         "select * from t where [a]=1 AND  [b] like '%x%' and k=1"},
        {"select * from t where [a]=1", " OR ",
         "select * from t where [a]=1 OR  [b] like '%x%' and k=1"},
        {"select * from t", " OR ", "select * from t where  [b] like '%x%' and k=1"},
        {"select * from t where [a]=1", " XOR ",
         "select * from t where (( [a]=1) <> ( [b] like '%x%' and k=1))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search::JoinToCurrent(c.current, next, c.op), QString(c.expected)) << c.op;
}

TEST(SearchQueryText, RefreshAndSort) {
    EXPECT_EQ(search::RefreshQuery("select * from ", "tblCategory", ""),
              "select * from tblCategory");
    EXPECT_EQ(search::RefreshQuery("select * from ", "qryMLog", " and facility_id=3 and x=1"),
              "select * from qryMLog  where  facility_id=3 and x=1");
    EXPECT_EQ(search::SortQuery("select * from t where [a]=1", "Category", "DESC"),
              "select * from t where [a]=1 order by  [Category] DESC");
    const QString first = "Order By Search Field ASC";
    EXPECT_EQ(search::SortDirection(first), "ASC");
    const QString second = search::NextSortCaption(first);
    EXPECT_EQ(second, "Order By Search Field DESC");
    EXPECT_EQ(search::SortDirection(second), "DESC");
    EXPECT_EQ(search::NextSortCaption(second), first);
}

TEST(SearchQueryText, DateFieldsByName) {
    for (const char* name : {"date_maintained", "NextDue_Date", "DATE", "Updated_At"})
        EXPECT_TRUE(search::IsDateField(name)) << name;
    for (const char* name : {"Category", "Dat_e", "Day"})
        EXPECT_FALSE(search::IsDateField(name)) << name;
}

// The queries run against the program's database and find the rows they mean.
class SearchQueryRun : public ::testing::Test {
  protected:
    SearchQueryRun() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
        run("insert into tblCategory (Category) values ('Pumps'), ('pump houses'), "
            "('Generators'), ('O''Brien tools'), ('50% rated'), ('Boilers')");
        run("insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by, "
            "date_maintained) values (1, 1, 'Ann', '2026-01-04 23:59:59'), "
            "(1, 1, 'Ben', '2026-01-05 00:00:00'), (2, 1, 'Cy', '2026-03-14 17:30:00'), "
            "(2, 1, 'Di', '2026-03-15 00:00:00'), (1, 2, null, null)");
    }

    void run(const QString& sql) {
        ado::Recordset action;
        action.Open(sql, &connection);
    }

    std::set<QString> found(const QString& sql, const char* field) {
        ado::Recordset rs;
        rs.Open(sql, &connection, ado::adOpenKeyset, ado::adLockReadOnly);
        std::set<QString> values;
        for (; !rs.EOF_(); rs.MoveNext())
            values.insert(rs[field].Value().toString());
        return values;
    }

    QString build(const SearchCondition& c) {
        return *search::BuildSearchQuery(c, [this, &c](const QString& field) {
            ado::Recordset probe;
            probe.Open("select " + search::FieldIdentifier(field) + " from " + c.table,
                       &connection);
            return probe.Fields().Item(0).Type();
        });
    }

    testsupport::TempDatabase database;
    ado::Connection connection;
};

TEST_F(SearchQueryRun, ConditionsFindTheirRows) {
    using Names = std::set<QString>;
    struct {
        const char* name;
        SearchCondition condition;
        Names expected;
    } cases[] = {
        {"begins with ignores case",
         on("tblCategory", "Category", "Begins With", "PUMP"),
         {"Pumps", "pump houses"}},
        {"a quote in the value is a character",
         on("tblCategory", "Category", "Begins With", "O'Brien"),
         {"O'Brien tools"}},
        {"contains", on("tblCategory", "Category", "Contains", "er"), {"Generators", "Boilers"}},
        {"a Long compared as a number",
         on("tblCategory", "Category_Id", "Greater than", "4"),
         {"50% rated", "Boilers"}},
        {"injected text finds nothing",
         on("tblCategory", "Category", "Equal to", "x' or '1'='1"),
         {}},
        {"negated",
         negated(on("tblCategory", "Category", "Contains", "p")),
         {"Generators", "O'Brien tools", "50% rated", "Boilers"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(build(c.condition), "Category"), c.expected) << c.name;
}

TEST_F(SearchQueryRun, DateRangeIncludesBothWholeDays) {
    const auto c = dated(on("tblMaintainanceLog", "date_maintained", "", ""), QDate(2026, 1, 5),
                         QDate(2026, 3, 14));
    EXPECT_EQ(found(build(c), "maintained_by"), (std::set<QString>{"Ben", "Cy"}));
}

TEST_F(SearchQueryRun, JoinedConditionsAndExtraFilterRun) {
    auto first = on("tblMaintainanceLog", "maintained_by", "Begins With", "");
    first.extraFilter = " and facility_id=1";
    const QString all = build(first);  // every named entry of facility 1
    EXPECT_EQ(found(all, "maintained_by"), (std::set<QString>{"Ann", "Ben"}));

    auto second = on("tblMaintainanceLog", "maintained_by", "Equal to", "Ben");
    second.extraFilter = " and facility_id=1";
    const QString other = build(second);
    EXPECT_EQ(found(search::JoinToCurrent(all, other, " AND "), "maintained_by"),
              (std::set<QString>{"Ben"}));
    EXPECT_EQ(found(search::JoinToCurrent(all, other, " XOR "), "maintained_by"),
              (std::set<QString>{"Ann"}));
    EXPECT_EQ(
        found(search::RefreshQuery("select * from ", "tblMaintainanceLog", " and facility_id=2"),
              "maintained_by"),
        (std::set<QString>{"Cy", "Di"}));
    const QString sorted = search::SortQuery(
        search::RefreshQuery("select * from ", "tblMaintainanceLog", ""), "maintained_by", "DESC");
    ado::Recordset rs;
    rs.Open(sorted, &connection);
    EXPECT_EQ(rs["maintained_by"].Value().toString(), "Di");
}
