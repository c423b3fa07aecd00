/*
 * Checks what the program relies on in a newly created database: names found in any case, field
 * types, the order of leading columns in stored queries, unique names, length limits and the
 * built-in user. The fixture opens its own connection to a temporary database, without modDB, and
 * the cases read and write through recordsets from open(). Errors reach the cases as exceptions,
 * since nothing here turns them into message boxes.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <QStringList>

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/errors.h"
#include "ado/recordset.h"
#include "testsupport/temp_database.h"

namespace {

class Schema : public ::testing::Test {
  protected:
    Schema() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
    }

    // The keyset cursor and optimistic lock make the recordset fit for AddNew and Update as well
    // as reading. It is given the address of the fixture's connection, so it must not outlive the
    // fixture.
    std::unique_ptr<ado::Recordset> open(const QString& sql) {
        auto rs = std::make_unique<ado::Recordset>();
        rs->Open(sql, &connection, ado::adOpenKeyset, ado::adLockOptimistic);
        return rs;
    }

    // Declared before the connection so that it is destroyed after it.
    testsupport::TempDatabase database;
    ado::Connection connection;
};

TEST_F(Schema, NamesInAnyCaseFindTheirTableQueryAndField) {
    for (const char* sql :
         {"select * from tblstaff", "select * from TBLSTAFF", "select * from QryFacility",
          "select * from qryfacility", "select * from qrymLog", "select * from QryStaff",
          "select * from tblSMSSEtting"})
        EXPECT_NO_THROW(open(sql)) << sql;
    // The fields are selected in one spelling and looked up in another, so both the query and the
    // lookup by name must ignore case.
    auto rs = open("select facility_id, CATEGORY_id from tblFacility");
    EXPECT_EQ(rs->Fields().Item("Facility_Id").Type(), ado::adInteger);
    EXPECT_EQ(rs->Fields().Item("category_ID").Type(), ado::adInteger);
}

// Each window reads some fields by type: keys as Long, Memo and OLE fields left out of grids.
TEST_F(Schema, FieldsReportTheTypesTheWindowsRelyOn) {
    struct Expect {
        const char* source;
        const char* field;
        int type;
    };
    // Rows for stored queries matter as much as those for tables: a column must keep its type when
    // it is read through the query.
    const Expect expected[] = {
        {"tblCategory", "Category_Id", ado::adInteger},
        {"tblCategory", "Category", ado::adVarWChar},
        {"tblServices", "Out_Sourced", ado::adBoolean},
        {"tblFacility", "last_maintainance_date", ado::adDate},
        {"tblMaintainance", "Check", ado::adLongVarWChar},
        {"tblMaintainance", "Assigned_Staff", ado::adVarWChar},
        {"tblMaintainance", "current_life_span_utilised", ado::adDouble},
        {"tblComplaints", "Verified1", ado::adSmallInt},
        {"tblStaff", "Mobile_Phone", ado::adVarWChar},
        {"tblStaff", "Photograph", ado::adLongVarBinary},
        {"tblStaff", "Priviledges", ado::adLongVarWChar},
        {"qryStaff", "department_id", ado::adInteger},
        {"QryFacility", "Location", ado::adVarWChar},
        {"qryMaint", "Percentage", ado::adDouble},
        {"qryComplaints", "department", ado::adVarWChar},
    };
    for (const Expect& e : expected) {
        auto rs = open(QStringLiteral("select * from %1").arg(e.source));
        EXPECT_EQ(rs->Fields().Item(e.field).Type(), e.type) << e.source << "." << e.field;
    }
}

TEST_F(Schema, StoredQueriesStartWithTheColumnsTheWindowsReadByPosition) {
    // Lists leading columns only, so a query may gain columns at its end but not in front of
    // these.
    const std::pair<const char*, QStringList> firstColumns[] = {
        {"QryFacility", {"Facility_Id"}},    {"qryMLog", {"facility_id", "maintainance_id"}},
        {"qryComplaints", {"complaint_id"}}, {"qryStaff", {"Staff_Id"}},
        {"qryMaint", {"Maintainance_Id"}},
    };
    for (const auto& [query, names] : firstColumns) {
        auto rs = open(QStringLiteral("select * from %1").arg(query));
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(rs->Fields().Item(i).Name(), names[i]) << query;
    }
}

TEST_F(Schema, AGridOfQryMaintFreqDetailHasExactlyFiveColumns) {
    auto rs = open("select * from qryMaintFreqDetail");
    QStringList shown, memo;
    for (int i = 0; i < rs->Fields().Count(); ++i) {
        // Sorts fields as a grid does: Memo and OLE types go to `memo`, the others are shown.
        const ado::Field f = rs->Fields().Item(i);
        (f.Type() == ado::adLongVarWChar || f.Type() == ado::adLongVarBinary ? memo : shown)
            << f.Name();
    }
    // Comparing whole lists fixes the number, names and order of the shown columns at once, so a
    // sixth one fails here.
    EXPECT_EQ(shown, QStringList({"maintainance_id", "facility_id", "facility_description",
                                  "nextdue_date", "assigned_staff"}));
    EXPECT_TRUE(memo.contains("check"));
    EXPECT_TRUE(memo.contains("detail"));
}

TEST_F(Schema, ANewActivityStartsWithCountZero) {
    auto rs = open("select * from tblMaintainance where Maintainance_Id=0");
    rs->AddNew();
    (*rs)["Check"] = QStringLiteral("Oil level");
    rs->Update();
    // Nothing above sets this field, so the zero comes from the database. A Null would not equal
    // it.
    EXPECT_EQ(rs->Fields()["maintainance_count"].Value(), QVariant(qlonglong(0)));
}

TEST_F(Schema, DuplicatesOfUniqueNamesAreRefusedWhateverTheirCase) {
    enum Outcome { Added, Duplicate, OtherRefusal };
    // Gives each staff row its own key, Tavrin/1 and then Tavrin/2, so that the second row can be
    // refused only for its User_Name.
    int staff = 0;
    const auto add = [&](const QString& table, const QString& field, const QString& value) {
        // The condition is false for every row, which gives an empty recordset that still has the
        // table's fields for AddNew.
        auto rs = open(QStringLiteral("select * from %1 where 0").arg(table));
        rs->AddNew();
        (*rs)[field] = value;
        if (table == "tblStaff") (*rs)["Staff_Id"] = QStringLiteral("Tavrin/%1").arg(++staff);
        try {
            rs->Update();
            return Added;
        } catch (const rt::RuntimeError& e) {
            // Both must hold: the error is recognised as a duplicate and it carries the general
            // number, so a refusal with another number counts as OtherRefusal.
            return ado::isDuplicateRefusal(e) && e.number() == ado::err::Unspecified ? Duplicate
                                                                                     : OtherRefusal;
        }
    };
    for (const auto& [table, field] :
         {std::pair{"tblTitle", "Title"}, std::pair{"tblStaff", "User_Name"},
          std::pair{"tblCategory", "Category"}}) {
        EXPECT_EQ(add(table, field, "Mr"), Added) << table;
        EXPECT_EQ(add(table, field, "MR"), Duplicate) << table;
    }
}

TEST_F(Schema, TextLongerThanItsFieldIsRefused) {
    auto rs = open("select * from tblCategory");
    // 51 characters is the shortest text that must be refused.
    rs->AddNew();
    (*rs)["Category"] = QString(51, QLatin1Char('x'));
    try {
        rs->Update();
        ADD_FAILURE() << "51 characters fit a 50-character field";
    } catch (const rt::RuntimeError& e) {
        // A refusal for length is a refused write but no duplicate. If the two tests merged, users
        // would be told of a duplicate that does not exist.
        EXPECT_FALSE(ado::isDuplicateRefusal(e));
        EXPECT_TRUE(ado::isRefusedWrite(e));
    }
}

TEST_F(Schema, TheBuiltInUserHasAHashedPassword) {
    // The stored name is "root", so finding it as 'ROOT' also shows that the comparison ignores
    // case.
    auto rs = open("select * from tblStaff where user_name='ROOT'");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields()["Staff_Id"].Value().toString(), "ROOTUSER");
    const QByteArray hash = rs->Fields()["Password"].Value().toString().toUtf8();
    const QByteArray password = testsupport::TempDatabase::rootPassword().toUtf8();
    // sodium_init returns 0 the first time, 1 if the library is already initialised and -1 on
    // failure, so 1 must pass too.
    ASSERT_GE(sodium_init(), 0);
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    // The hash string carries its own salt and cost settings, so it is checked with the verify
    // function, which returns 0 on a match, and not by hashing again and comparing.
    EXPECT_EQ(
        crypto_pwhash_str_verify(hash.constData(), password.constData(), size_t(password.size())),
        0);
}

}  // namespace
