// The search window's conditions: their text, and what they find in a real database.

#include <gtest/gtest.h>

#include <QDate>
#include <set>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/recordset.h"
#include "search/search_query.h"
#include "testsupport/temp_database.h"

using core::SqlCondition;
using search::SearchInputs;

namespace {

// Answers Long for whatever field is asked, so a value that reads as a number is compared
// unquoted.
int longField(const QString&) {
    return 3;
}
// Answers 202, ADO's adVarWChar, so even a numeric value stays text: "5" ends up as '5'.
int textField(const QString&) {
    return 202;
}

// Fills in a text or comparison search. The dates stay null, which is harmless because dateMode is
// false and they are not read.
SearchInputs on(const char* field, const char* opcode, const char* value, bool negate = false) {
    SearchInputs in;
    in.field = field;
    in.opcode = opcode;
    in.value = value;
    in.negate = negate;
    return in;
}

// Leaves opcode and value empty, since the date branch reads neither.
SearchInputs dated(const char* field, QDate from, QDate to) {
    SearchInputs in;
    in.field = field;
    in.dateMode = true;
    in.from = from;
    in.to = to;
    return in;
}

}  // namespace

// Compares the exact text, so a change in brackets, parentheses or quoting fails here even if it
// would find the same rows. Each case brings its own probe, because the field type decides between
// [f]<=5.5 and [f]<='5.5'.
TEST(SearchQueryText, EachOperatorBuildsItsCondition) {
    const struct {
        const char* name;
        SearchInputs inputs;
        int (*probe)(const QString&);
        const char* expected;
    } cases[] = {
        {"begins with counts the value's characters", on("Category", "Begins With", "Abc"),
         textField, "(substr([Category], 1, 3) = 'Abc' collate nocase)"},
        {"contains an empty value", on("Category", "Contains", ""), textField,
         "([Category] like '%%')"},
        {"a where inside the value stays in the value", on("Category", "Contains", "nowhere"),
         textField, "([Category] like '%nowhere%')"},
        {"a Long compared as a number", on("Category_Id", "Equal to", " 12 "), longField,
         "([Category_Id]=12)"},
        {"a Long with a value that is no number stays a quoted literal",
         on("Category_Id", "Greater than", "1 or 1=1"), longField, "([Category_Id]>'1 or 1=1')"},
        {"text quoted, quotes doubled", on("Last_Name", "not equal to", "O'Brien"), textField,
         "([Last_Name]<>'O''Brien')"},
        {"operators in any capitals", on("f", "GREATER THAN OR EQUAL TO", "5"), textField,
         "([f]>='5')"},
        {"less than or equal to", on("f", "Less than or equal to", "5.5"), longField, "([f]<=5.5)"},
        {"negation covers the condition only", on("check", "Contains", "oil", true), textField,
         "(not ([check] like '%oil%'))"},
        {"a date range covers whole days",
         dated("date_maintained", QDate(2026, 1, 5), QDate(2026, 3, 14)), textField,
         "([date_maintained] between '2026-01-05 00:00:00' and '2026-03-14 23:59:59')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto condition = search::BuildSearchCondition(c.inputs, c.probe);
        // An assertion that ends the test, because the next line dereferences the optional.
        ASSERT_TRUE(condition.has_value());
        EXPECT_EQ(condition->sql(), QString::fromUtf8(c.expected));
    }
}

TEST(SearchQueryText, AnOperatorOutsideTheListBuildsNothing) {
    EXPECT_FALSE(search::BuildSearchCondition(on("f", "Sounds like", "x"), textField));
}

// A probe can cost a query of its own, as the one in SearchQueryRun::build does, so text matches
// must not trigger it.
TEST(SearchQueryText, TheTypeIsProbedOnlyForComparisons) {
    int probes = 0;
    // The comma expression counts the call and still returns 202 as the type.
    const auto probe = [&probes](const QString&) { return ++probes, 202; };
    for (const char* op : {"Begins With", "Contains"})
        search::BuildSearchCondition(on("f", op, "x"), probe);
    EXPECT_EQ(probes, 0);
    search::BuildSearchCondition(on("f", "Equal to", "x"), probe);
    EXPECT_EQ(probes, 1);
}

TEST(SearchQueryText, ListQueriesAndJunctions) {
    // Initialised in member order: columns, source, filter. The filter's 12 is an int, so it
    // appears without quotes in the query.
    const search::ListQuery activities{
        "*", "tblMaintainance", SqlCondition::compare("Facility_Id", core::Comparison::Equal, 12)};
    EXPECT_EQ(activities.opening(), "select * from ");
    EXPECT_EQ(activities.sql(), "select * from tblMaintainance where ([Facility_Id]=12)");
    EXPECT_EQ(search::ListQuery::sql("select * from ", "tblCategory", {}, "Category", "DESC"),
              "select * from tblCategory order by [Category] DESC");
    const SqlCondition a = SqlCondition::compare("a", core::Comparison::Equal, 1);
    const SqlCondition b = SqlCondition::contains("b", "x");
    EXPECT_EQ(a.joined(search::JunctionOf(" OR "), b).sql(), "(([a]=1) or ([b] like '%x%'))");
    // Exclusive or is written as <> between the two parenthesised conditions: the result is true
    // when one holds and the other does not.
    EXPECT_EQ(a.joined(search::JunctionOf(" xor "), b).sql(), "(([a]=1) <> ([b] like '%x%'))");
    // An empty condition is neutral on either side of a join, even with OR: the other operand
    // comes back as it was, without extra parentheses.
    EXPECT_EQ(a.joined(search::JunctionOf(" AND "), {}), a);
    EXPECT_EQ(SqlCondition().joined(core::Junction::Or, b), b);

    // Two swaps must lead back to the first caption, because the caption is where the direction is
    // read from.
    const QString first = "Order By Search Field ASC";
    EXPECT_EQ(search::SortDirection(first), "ASC");
    const QString second = search::NextSortCaption(first);
    EXPECT_EQ(second, "Order By Search Field DESC");
    EXPECT_EQ(search::SortDirection(second), "DESC");
    EXPECT_EQ(search::NextSortCaption(second), first);
}

// The match is a plain substring test, so "Updated_At" counts as a date field through the "date"
// inside "Updated", while "Dat_e" does not.
TEST(SearchQueryText, DateFieldsByName) {
    for (const char* name : {"date_maintained", "NextDue_Date", "DATE", "Updated_At"})
        EXPECT_TRUE(search::IsDateField(name)) << name;
    for (const char* name : {"Category", "Dat_e", "Day"})
        EXPECT_FALSE(search::IsDateField(name)) << name;
}

// The conditions run against the program's database and find the rows they mean.
class SearchQueryRun : public ::testing::Test {
  protected:
    SearchQueryRun() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
        // The order of these rows matters: the "Greater than 6" case counts on Category_Id running
        // from 1 in this order, which makes "nowhere" 7 and "noand" 8.
        run("insert into tblCategory (Category) values ('Pumps'), ('pump houses'), "
            "('Generators'), ('O''Brien tools'), ('50% rated'), ('Boilers'), ('nowhere'), "
            "('noand')");
        // The facilities and maintenance records come first, so that the log rows below refer to
        // ids that exist.
        run("insert into tblFacility (Facility_Id) values (1), (2)");
        run("insert into tblMaintainance (Maintainance_Id) values (1), (2)");
        // The times sit on the edges of the range 5 January to 14 March: Ann one second before it,
        // Ben on its first instant, Cy during its last day and Di on the first instant after it.
        // The fifth row has neither name nor date, to show how nulls behave.
        run("insert into tblMaintainanceLog (facility_id, maintainance_id, maintained_by, "
            "date_maintained) values (1, 1, 'Ann', '2026-01-04 23:59:59'), "
            "(1, 1, 'Ben', '2026-01-05 00:00:00'), (2, 1, 'Cy', '2026-03-14 17:30:00'), "
            "(2, 1, 'Di', '2026-03-15 00:00:00'), (1, 2, null, null)");
    }

    void run(const QString& sql) {
        ado::Recordset action;
        action.Open(sql, &connection);
    }

    // Gathers one field of the matching rows into a set, so the tests do not depend on row order;
    // equal values collapse into one.
    std::set<QString> found(const QString& table, const SqlCondition& condition,
                            const char* field) {
        ado::Recordset rs;
        rs.Open(search::ListQuery{"*", table, condition}.sql(), &connection, ado::adOpenKeyset,
                ado::adLockReadOnly);
        std::set<QString> values;
        for (; !rs.EOF_(); rs.MoveNext())
            values.insert(rs[field].Value().toString());
        return values;
    }

    // Takes the field's type from the database by opening a query on that column alone. The result
    // is dereferenced unchecked, so the inputs must use an operator from OperatorList or be a date
    // search.
    SqlCondition build(const QString& table, const SearchInputs& in) {
        return *search::BuildSearchCondition(in, [&](const QString& field) {
            ado::Recordset probe;
            probe.Open("select " + core::SqlIdentifier(field) + " from " + table, &connection);
            return probe.Fields().Item(0).Type();
        });
    }

    // Declared before the connection, so it is destroyed after it: members go in reverse order,
    // and the connection must not outlive its database.
    testsupport::TempDatabase database;
    ado::Connection connection;
};

TEST_F(SearchQueryRun, ConditionsFindTheirRows) {
    using Names = std::set<QString>;
    // In the negated case the names left are those without an "o" in either case, so "O'Brien
    // tools" drops out as well as "Boilers".
    const struct {
        const char* name;
        SearchInputs inputs;
        Names expected;
    } cases[] = {
        {"begins with ignores case",
         on("Category", "Begins With", "PUMP"),
         {"Pumps", "pump houses"}},
        {"a quote in the value is a character",
         on("Category", "Begins With", "O'Brien"),
         {"O'Brien tools"}},
        {"contains", on("Category", "Contains", "rat"), {"Generators", "50% rated"}},
        {"contains a where", on("Category", "Contains", "nowhere"), {"nowhere"}},
        {"a Long compared as a number",
         on("Category_Id", "Greater than", "6"),
         {"nowhere", "noand"}},
        {"injected text finds nothing", on("Category", "Equal to", "x' or '1'='1"), {}},
        {"negated", on("Category", "Contains", "o", true), {"Pumps", "50% rated"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found("tblCategory", build("tblCategory", c.inputs), "Category"), c.expected)
            << c.name;
}

// The row without a date stays out too, since a null is not between any two values.
TEST_F(SearchQueryRun, DateRangeIncludesBothWholeDays) {
    const auto in = dated("date_maintained", QDate(2026, 1, 5), QDate(2026, 3, 14));
    EXPECT_EQ(found("tblMaintainanceLog", build("tblMaintainanceLog", in), "maintained_by"),
              (std::set<QString>{"Ben", "Cy"}));
}

TEST_F(SearchQueryRun, JoinedConditionsWithTheListFilterRun) {
    const SqlCondition facilityOne =
        SqlCondition::compare("facility_id", core::Comparison::Equal, 1);
    const QString log = "tblMaintainanceLog";
    // An empty prefix matches each name that is present, but not the null one, so within facility
    // 1 it finds Ann and Ben and leaves out the fifth row.
    const SqlCondition named = build(log, on("maintained_by", "Begins With", ""));
    const SqlCondition ben = build(log, on("maintained_by", "Equal to", "Ben"));
    const auto within = [&](const SqlCondition& c) {
        return found(log, facilityOne.joined(core::Junction::And, c), "maintained_by");
    };
    EXPECT_EQ(within(named), (std::set<QString>{"Ann", "Ben"}));
    EXPECT_EQ(within(named.joined(core::Junction::And, ben)), (std::set<QString>{"Ben"}));
    // Ben satisfies both sides and so drops out; Ann satisfies only the first and remains.
    EXPECT_EQ(within(named.joined(core::Junction::Xor, ben)), (std::set<QString>{"Ann"}));
    // Cy matches the search but belongs to facility 2. He would appear if the filter were joined
    // to the first half of the OR alone.
    EXPECT_EQ(
        within(ben.joined(core::Junction::Or, build(log, on("maintained_by", "Equal to", "Cy")))),
        (std::set<QString>{"Ben"}))
        << "the list's filter holds for every part of the search";
    ado::Recordset rs;
    rs.Open(search::ListQuery::sql("select * from ", log, {}, "maintained_by", "DESC"),
            &connection);
    // The recordset stands on its first row after Open, so reading it without moving checks the
    // descending order: Di comes before Cy, Ben and Ann, and the null name does not lead.
    EXPECT_EQ(rs["maintained_by"].Value().toString(), "Di");
}
