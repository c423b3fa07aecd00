// Conditions built from parts: their text, and the rows they find in the program's database
// whatever their values hold.

#include "core/data/sql_condition.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "core/tests/program_database.h"

namespace {

using core::Comparison;
using core::Junction;
using core::SqlCondition;

TEST(SqlConditionText, PartsAreBracketedAndValuesAreLiterals) {
    const SqlCondition name = SqlCondition::compare("Department", Comparison::Equal, "O'Neil");
    const SqlCondition id = SqlCondition::compare("Department_Id", Comparison::Greater, 2);
    const struct {
        SqlCondition condition;
        const char* sql;
    } cases[] = {
        {{}, ""},
        {name, "([Department]='O''Neil')"},
        {id, "([Department_Id]>2)"},
        {SqlCondition::compare("x", Comparison::LessOrEqual, 2.5), "([x]<=2.5)"},
        {SqlCondition::compare("When", Comparison::Less,
                               QDateTime(QDate(2026, 3, 1), QTime(8, 30))),
         "([When]<'2026-03-01 08:30:00')"},
        {name.negated(), "(not ([Department]='O''Neil'))"},
        {SqlCondition().negated(), ""},
        {name.joined(Junction::Or, id), "(([Department]='O''Neil') or ([Department_Id]>2))"},
        {name.joined(Junction::And, {}), "([Department]='O''Neil')"},
        {SqlCondition::between("d", QDate(2026, 1, 5), QDate(2026, 1, 6)),
         "([d] between '2026-01-05 00:00:00' and '2026-01-06 00:00:00')"},
        {SqlCondition::compare("a]b", Comparison::Equal, 1), "(\"a]b\"=1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.condition.sql(), QString::fromUtf8(c.sql));
    EXPECT_EQ(id.whereClause(), " where ([Department_Id]>2)");
    EXPECT_EQ(SqlCondition().whereClause(), "");
}

class SqlConditionRun : public ::testing::Test {
  protected:
    SqlConditionRun() {
        db.run(
            "insert into tblDepartment (Department) values ('Works'), ('nowhere'), "
            "('noand'), ('O''Neil'), ('50% off'), ('500 off')");
    }
    QStringList found(const SqlCondition& condition) {
        return coretest::ProgramDatabase::column("select Department from tblDepartment" +
                                                 condition.whereClause() +
                                                 " order by Department_Id");
    }
    coretest::ProgramDatabase db;
};

TEST_F(SqlConditionRun, TypedValuesNeverChangeTheQuery) {
    EXPECT_EQ(found(SqlCondition::contains("Department", "where")), QStringList{"nowhere"});
    EXPECT_EQ(found(SqlCondition::beginsWith("Department", "o'n")), QStringList{"O'Neil"});
    EXPECT_EQ(found(SqlCondition::compare("Department", Comparison::Equal, "x' or '1'='1")),
              QStringList{});
    EXPECT_EQ(found(SqlCondition::contains("Department", "where").negated()),
              (QStringList{"Works", "noand", "O'Neil", "50% off", "500 off"}));
    const SqlCondition low = SqlCondition::compare("Department_Id", Comparison::Less, 3);
    const SqlCondition no = SqlCondition::beginsWith("Department", "no");
    EXPECT_EQ(found(low.joined(Junction::Xor, no)), (QStringList{"Works", "noand"}));
    EXPECT_EQ(found(low.joined(Junction::And, no)), QStringList{"nowhere"});
}

// The database counts characters where a QString counts UTF-16 units: a character outside
// the Basic Multilingual Plane is one character but two units.
TEST_F(SqlConditionRun, BeginsWithCountsCharacters) {
    db.run(
        QStringLiteral("insert into tblDepartment (Department) values ('\U0001F600 Smile'), "
                       "('\U0001F600\U0001F600'), ('e\u0301t\u00E9')"));
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"\U0001F600", {"\U0001F600 Smile", "\U0001F600\U0001F600"}},
        {"\U0001F600 s", {"\U0001F600 Smile"}},
        {"\U0001F600\U0001F600", {"\U0001F600\U0001F600"}},
        {"e\u0301t", {"e\u0301t\u00E9"}},
        {"w", {"Works"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(SqlCondition::beginsWith("Department", QString::fromUtf8(c.text))), c.found)
            << c.text;
}

}  // namespace
