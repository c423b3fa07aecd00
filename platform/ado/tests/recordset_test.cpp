/*
 * Checks recordsets and their fields against a test database: moving, editing, filtering,
 * converting written values and showing them as text. A table of named checks receives a function
 * that opens a recordset, and two parameterised fixtures run the same table, one reading rows at
 * Open and one as the cursor reaches them, so both ways must give the same answers. Writes are
 * mostly confirmed through a second recordset, which sees what the database stored and not what
 * the first one holds. Field texts are compared with ado::valueText of the field's value. A test
 * that installs its own regional settings must reset them before its settings object goes out of
 * scope.
 */
#include <functional>

#include <QLocale>
#include <QStringList>

#include "ado/errors.h"
#include "ado/value_text.h"
#include "ado_fixture.h"
#include "regional/regional_settings.h"
#include "runtime/packed_texts.h"
#include "testsupport/case_name.h"

using ado::Recordset;

namespace {

// One check, run once per way of opening. It gets the fixture for its connection and further
// statements, and a function that opens the recordset under test.
struct Behaviour {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters and
    // digits.
    const char* name;
    std::function<void(AdoFixture&, std::function<std::unique_ptr<Recordset>(const QString&)>)>
        check;
};

// Supplies the three categories that the checks count on; a check that changes them does so in its
// own test's database content.
class RecordsetBehaviour : public AdoFixture, public ::testing::WithParamInterface<Behaviour> {
  protected:
    // The names are inserted in alphabetical order, so ordering by key and by name agree, and a
    // descending order shows that the statement's own order is followed.
    void SetUp() override {
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            run(QStringLiteral("insert into tblCategory (Category) values ('%1')").arg(name));
    }
};

// Checks that need a particular lock or a second view call the fixture's open themselves; the
// others use the function passed in, so that the way of reading varies between the two suites.
const Behaviour behaviours[] = {
    {"EmptyResultStartsAtBofAndEof",
     [](AdoFixture&, auto open) {
         auto rs = open("select * from tblCategory where Category_Id=0");
         EXPECT_TRUE(rs->BOF());
         EXPECT_TRUE(rs->EOF_());
         EXPECT_EQ(rs->RecordCount(), 0);
         // Without a current row, reading a value must raise an error; returning Null would look
         // like an empty field of a real row.
         EXPECT_EQ(errorOf([&] { rs->Fields().Item(0).Value(); }), ado::err::NoCurrentRecord);
     }},
    {"RecordCountIsExactAndTheWalkEndsAtEof",
     [](AdoFixture&, auto open) {
         auto rs = open("select * from tblCategory order by Category desc");
         EXPECT_FALSE(rs->BOF());
         // The count is asked for before any move, so it must be exact even when rows are
         // otherwise read as the cursor reaches them.
         EXPECT_EQ(rs->RecordCount(), 3);
         QStringList walked;
         for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
             walked << rs->Fields()[1].Value().toString();
         EXPECT_EQ(walked, QStringList({"Gamma", "Beta", "Alpha"}));
         // The step from the last row to the end is allowed, as the loop shows; one more step from
         // there is an error.
         EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), ado::err::NoCurrentRecord);
     }},
    {"BookmarkReturnsToTheRow",
     [](AdoFixture&, auto open) {
         auto rs = open("select * from tblCategory order by Category_Id");
         rs->MoveNext();
         // The mark is taken on the second row and used after moving away to the last, so a
         // bookmark that merely followed the cursor would give Gamma, not Beta.
         const int64_t mark = rs->Bookmark();
         rs->MoveLast();
         EXPECT_EQ(rs->Fields()["Category"].Value().toString(), "Gamma");
         rs->setBookmark(mark);
         EXPECT_EQ(rs->Fields()["Category"].Value().toString(), "Beta");
     }},
    {"FieldsAnswerToAnyCaseAndPosition",
     [](AdoFixture&, auto open) {
         auto rs = open("select * from TBLCATEGORY");
         ASSERT_EQ(rs->Fields().Count(), 2);
         // The name reported is the one the table declares, not the spelling used to look the
         // field up.
         EXPECT_EQ(rs->Fields().Item("CATEGORY_ID").Name(), "Category_Id");
         EXPECT_EQ(rs->Fields().Item("category_id").Type(), ado::adInteger);
         EXPECT_EQ(rs->Fields().Item(1).Type(), ado::adVarWChar);
         EXPECT_EQ(errorOf([&] { rs->Fields().Item("Categories"); }), ado::err::ItemNotFound);
         // Positions start at zero, so with two fields 2 is the first position out of range.
         EXPECT_EQ(errorOf([&] { rs->Fields().Item(2); }), ado::err::ItemNotFound);
     }},
    {"AddNewOnAnEmptyKeysetReadsBackTheKeyAndDefaults",
     [](AdoFixture& f, auto open) {
         Recordset facility;  // the activity's facility
         facility.Open("insert into tblFacility (Facility_Id) values (7)", &f.connection);
         // No row has key 0, so this opens an empty recordset that still knows its columns and can
         // take a new row.
         auto rs = open("select * from tblMaintainance where Maintainance_Id=0");
         rs->AddNew();
         (*rs)["check"] = QStringLiteral("Belts");
         (*rs)["facility_id"] = QStringLiteral("7");  // text, converted to the Long field
         rs->Update();
         // The key was never assigned here: Update has to fetch the one the database chose and
         // place it in the current row, without a Requery.
         const qlonglong id = rs->Fields()["Maintainance_Id"].Value().toLongLong();
         EXPECT_GT(id, 0);
         // This column was not written either, so the value shown must come from the default the
         // database filled in.
         EXPECT_EQ(rs->Fields()["maintainance_count"].Value(), QVariant(qlonglong(0)));
         EXPECT_EQ(rs->RecordCount(), 1);
         // A separate query finds the row by the key just read and shows that the text "7" was
         // stored as the number 7.
         auto again =
             f.open(QStringLiteral("select * from qryMaint where maintainance_id=%1").arg(id));
         EXPECT_EQ(again->Fields()["Facility_Id"].Value(), QVariant(qlonglong(7)));
     }},
    {"AnActionStatementLeavesTheRecordsetClosed",
     [](AdoFixture& f, auto) {
         Recordset rs;
         // An update yields no rows, so Open runs it and the recordset stays closed. The condition
         // says 'beta' while the row holds Beta, so the match must ignore case.
         rs.Open("update tblCategory set Category='Delta' where Category='beta'", &f.connection);
         EXPECT_EQ(rs.State(), ado::adStateClosed);
         EXPECT_EQ(errorOf([&] { rs.BOF(); }), ado::err::ClosedObject);
         EXPECT_EQ(f.open("select * from tblCategory where Category='Delta'")->RecordCount(), 1);
     }},
    {"EditingTheCurrentRowWritesIt",
     [](AdoFixture& f, auto open) {
         auto rs = open("select * from tblCategory where Category='Gamma'");
         (*rs)["Category"] = QStringLiteral("Omega");
         // The new value is visible in the field before Update writes it.
         EXPECT_EQ(rs->Fields()["Category"].Value().toString(), "Omega");
         rs->Update();
         // One Omega and no Gamma together show that the row was changed in place and not added as
         // a second one.
         EXPECT_EQ(f.open("select * from tblCategory where Category='Omega'")->RecordCount(), 1);
         EXPECT_EQ(f.open("select * from tblCategory where Category='Gamma'")->RecordCount(), 0);
     }},
    {"RowsWrittenInTurnEachTakeTheirOwnValuesAcrossARollbackAndARequery",
     [](AdoFixture& f, auto open) {
         auto rs = open("select * from tblCategory order by Category_Id");
         // Each row's new text is built from the value the recordset currently holds, so a stale
         // value from an earlier pass would show up in the stored text.
         auto appendToEach = [&rs](const QString& suffix) {
             for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
                 (*rs)["Category"] = rs->Fields()["Category"].Value().toString() + suffix;
                 rs->Update();
             }
         };
         f.run("savepoint roll");
         appendToEach("1");
         // In SQLite, rolling back to a savepoint undoes the changes but leaves the savepoint
         // open; the release is what ends it.
         f.run("rollback to roll");
         f.run("release roll");
         // The recordset has seen Alpha1 and the database is back at Alpha. Requery brings them
         // together again, so the second pass stores Alpha2 and not Alpha12.
         rs->Requery();
         appendToEach("2");
         QStringList written;
         for (auto again = f.open("select Category from tblCategory order by Category_Id");
              !again->EOF_(); again->MoveNext())
             written << again->Fields()[0].Value().toString();
         EXPECT_EQ(written, (QStringList{"Alpha2", "Beta2", "Gamma2"}));
         // Closing the connection must also close a recordset that is still open on it, leaving it
         // in a state that can be asked for.
         f.connection.Close();  // with the recordset still open
         EXPECT_EQ(rs->State(), ado::adStateClosed);
     }},
    {"EachWriteStoresTheColumnsItChangedWhateverTheWriteBeforeIt",
     [](AdoFixture& f, auto open) {
         auto rs = open("select * from tblFacility where Facility_Id=0");
         const auto add = [&rs](const QString& description, const QString& date) {
             rs->AddNew();
             (*rs)["Facility_Description"] = description;
             // An empty date leaves the column unassigned, so the two additions write different
             // sets of columns: the description alone for Pump, then both for Fan.
             if (!date.isEmpty()) (*rs)["last_maintainance_date"] = date;
             rs->Update();
         };
         add(QStringLiteral("Pump"), {});
         add(QStringLiteral("Fan"), QStringLiteral("2026-01-02 00:00:00"));
         // The edits then write the date alone and the description alone. If anything carried over
         // from the write before, Pump would lose its date or Fan its own.
         rs->MoveFirst();
         (*rs)["last_maintainance_date"] = QStringLiteral("2026-03-04 00:00:00");
         rs->Update();
         rs->MoveNext();
         (*rs)["Facility_Description"] = QStringLiteral("Fan 2");
         rs->Update();
         QStringList stored;
         for (auto again = f.open("select Facility_Description, last_maintainance_date from "
                                  "tblFacility order by Facility_Id");
              !again->EOF_(); again->MoveNext())
             stored << again->Fields()[0].Value().toString() + QStringLiteral(" ") +
                           again->Fields()[1].Value().toDate().toString(Qt::ISODate);
         EXPECT_EQ(stored, (QStringList{"Pump 2026-03-04", "Fan 2 2026-01-02"}));
     }},
    {"FilterNarrowsAndRequeryKeepsIt",
     [](AdoFixture& f, auto open) {
         auto rs = open("select * from tblCategory");
         // The first half matches Gamma by its pattern and the second matches Alpha although
         // written in capitals, which makes two rows.
         rs->setFilter("Category like 'g*' or Category = 'ALPHA'");
         EXPECT_EQ(rs->RecordCount(), 2);
         // The key condition leaves Beta and Gamma, and the pattern, accepted here without quotes,
         // leaves Gamma. Both * and % serve as wildcards.
         rs->setFilter("Category_Id > 1 and (Category like %amm%)");
         EXPECT_EQ(rs->RecordCount(), 1);
         EXPECT_EQ(rs->Fields()["Category"].Value().toString(), "Gamma");
         // Gammon also contains "amm" and has a higher key, so it appears once Requery reads the
         // table again with the filter still in force: two rows.
         f.run("insert into tblCategory (Category) values ('Gammon')");
         rs->Requery();
         EXPECT_EQ(rs->Filter(), "Category_Id > 1 and (Category like %amm%)");
         EXPECT_EQ(rs->RecordCount(), 2);
         // An empty filter lifts the condition, giving the three original rows and Gammon.
         rs->setFilter("");
         EXPECT_EQ(rs->RecordCount(), 4);
         // An unknown column and an unclosed quote are both refused when the filter is set, not
         // later when rows are read.
         EXPECT_EQ(errorOf([&] { rs->setFilter("Nonsense = 1"); }), ado::err::WrongArguments);
         EXPECT_EQ(errorOf([&] { rs->setFilter("Category = 'open"); }), ado::err::WrongArguments);
     }},
    {"ReadOnlyRecordsetRefusesWrites",
     [](AdoFixture& f, auto) {
         // The function passed to the checks takes nothing but the statement, so the read-only
         // lock has to be asked for through the fixture.
         auto rs = f.open("select * from tblCategory", ado::adLockReadOnly);
         // The refusal comes at the assignment itself; there is no need to reach Update to learn
         // that the row cannot be written.
         EXPECT_EQ(errorOf([&] { (*rs)["Category"] = QStringLiteral("X"); }),
                   ado::err::NotUpdatable);
         EXPECT_EQ(errorOf([&] { rs->AddNew(); }), ado::err::NotUpdatable);
     }},
    {"AValueThatCannotBeConvertedIsRefusedAndNothingChanges",
     [](AdoFixture& f, auto) {
         auto rs = f.open("select * from tblFacility where Facility_Id=0");
         rs->AddNew();
         // Conversion happens on assignment, so the error is raised here and the field of the new
         // row keeps its Null, as the last line of the check confirms.
         EXPECT_EQ(errorOf([&] { (*rs)["Location_Id"] = QStringLiteral("abc"); }),
                   ado::err::DataConversion);
         EXPECT_EQ(errorOf([&] { (*rs)["last_maintainance_date"] = QStringLiteral("not a date"); }),
                   ado::err::DataConversion);
         EXPECT_TRUE(rs->Fields()["Location_Id"].Value().isNull());
     }},
    {"ARefusedDuplicateKeepsTheRowPending",
     [](AdoFixture& f, auto) {
         // Dr and DR differ in case alone, and the table must treat them as the same title for the
         // refusal below to happen.
         f.run("insert into tblTitle (Title) values ('Dr')");
         auto rs = f.open("select * from tblTitle");
         rs->AddNew();
         (*rs)["Title"] = QStringLiteral("DR");
         try {
             rs->Update();
             ADD_FAILURE() << "a duplicate title was accepted";
         } catch (const rt::RuntimeError& e) {
             EXPECT_EQ(e.number(), ado::err::Unspecified);
             // The error number is the unspecific one, so a caller recognises a duplicate through
             // isDuplicateRefusal and not by comparing numbers.
             EXPECT_TRUE(ado::isDuplicateRefusal(e));
         }
         (*rs)["Title"] = QStringLiteral("Prof");
         // No second AddNew: the refused row is still being added, so correcting its title and
         // updating again is enough. The table ends with two titles, Dr and Prof.
         rs->Update();
         EXPECT_EQ(f.open("select * from tblTitle")->RecordCount(), 2);
     }},
};

TEST_P(RecordsetBehaviour, Holds) {
    // The wrapper fixes the lock to the fixture's default, which fits the one-argument function
    // the checks expect.
    GetParam().check(*this, [this](const QString& sql) { return open(sql); });
}

// The generated names replace the running numbers, so a failure names the behaviour that broke.
INSTANTIATE_TEST_SUITE_P(OnATemporaryDatabase, RecordsetBehaviour, ::testing::ValuesIn(behaviours),
                         [](const auto& test) { return std::string(test.param.name); });

// Rows read as the cursor reaches them answer as rows read at Open.
class ReadAsReached : public RecordsetBehaviour {
  protected:
    // Optimistic locking lets the shared checks edit through this recordset too; adAsyncFetch is
    // what asks for rows to be read as the cursor reaches them. The connection is borrowed and
    // must stay open while rows are still to be read.
    std::unique_ptr<Recordset> openAsReached(const QString& sql) {
        auto rs = std::make_unique<Recordset>();
        rs->Open(sql, &connection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adAsyncFetch);
        return rs;
    }
};

// Inheriting from RecordsetBehaviour gives this suite the same three starting rows, so the table
// of checks holds for it unchanged.
TEST_P(ReadAsReached, Holds) {
    GetParam().check(*this, [this](const QString& sql) { return openAsReached(sql); });
}

INSTANTIATE_TEST_SUITE_P(OnATemporaryDatabase, ReadAsReached, ::testing::ValuesIn(behaviours),
                         [](const auto& test) { return std::string(test.param.name); });

// The third row's second column cannot be computed: reading that row fails.
const QString kFailsAtTheThirdRow = QStringLiteral(
    "select Category, case when Category = 'Gamma' then abs(-9223372036854775807 - 1) end "
    "from tblCategory order by Category_Id");

TEST_F(ReadAsReached, ARowIsReadOnlyWhenTheCursorReachesIt) {
    // SQLite's abs fails on the smallest 64-bit integer because its positive counterpart does not
    // fit, and the case applies it to Gamma alone. An exact count has to go through all rows, so
    // it meets the failure at once.
    EXPECT_NE(errorOf([&] { openAsReached(kFailsAtTheThirdRow)->RecordCount(); }), 0);
    EXPECT_NE(errorOf([&] { open(kFailsAtTheThirdRow); }), 0) << "read whole at Open";
    auto rs = openAsReached(kFailsAtTheThirdRow);
    EXPECT_EQ(rs->Fields()[0].Value().toString(), "Alpha");
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()[0].Value().toString(), "Beta");
    // The first two rows were delivered normally; the error belongs to the move that needs the
    // third.
    EXPECT_NE(errorOf([&] { rs->MoveNext(); }), 0);
}

// Whatever the connection writes meanwhile, the rows not yet reached are those of the moment
// the recordset was opened, as they are when read at once.
TEST_F(ReadAsReached, RowsNotYetReachedAreThoseOfTheMomentOfOpening) {
    const QString sql = QStringLiteral("select * from tblCategory order by Category_Id");
    // Each write would disturb a walk that read the live table: new texts on all rows, an extra
    // row at the end, an edit through another recordset, and the removal of the two rows still to
    // come.
    const std::vector<std::function<void()>> writes = {
        [&] { run("update tblCategory set Category = Category || ' changed'"); },
        [&] { run("insert into tblCategory (Category) values ('Delta')"); },
        [&] {
            auto other = open("select * from tblCategory where Category = 'Gamma'");
            (*other)["Category"] = QStringLiteral("Omega");
            other->Update();
        },
        [&] { run("delete from tblCategory where Category <> 'Alpha'"); },
    };
    // The previous round's write changed the table, so each round starts again from the same three
    // rows.
    for (size_t w = 0; w < writes.size(); ++w) {
        run("delete from tblCategory");
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            run(QStringLiteral("insert into tblCategory (Category) values ('%1')").arg(name));
        auto rs = openAsReached(sql);
        EXPECT_EQ(rs->Fields()["Category"].Value().toString(), "Alpha");
        // The write runs while the cursor stands on Alpha, with Beta and Gamma still ahead.
        writes[w]();
        QStringList walked;
        for (; !rs->EOF_(); rs->MoveNext())
            walked << rs->Fields()["Category"].Value().toString();
        EXPECT_EQ(walked, QStringList({"Alpha", "Beta", "Gamma"})) << "write " << w;
    }
}

TEST_F(ReadAsReached, AColumnWithoutADeclaredTypeTakesTheTypeOfItsFirstValueWhereverItIs) {
    const QString sql = QStringLiteral(
        "select case when Category = 'Gamma' then 1.5 end as Later, null as Never "
        "from tblCategory order by Category_Id");
    // The recordsets are held by unique_ptr, which cannot be copied out of the list, hence the
    // reference.
    for (auto& rs : {open(sql), openAsReached(sql)}) {
        // The first two rows hold Null in Later and the third holds 1.5, so the type must be known
        // from a row the cursor has not reached. Never has no value at all and falls back to text.
        EXPECT_EQ(rs->Fields()["Later"].Type(), ado::adDouble);
        EXPECT_EQ(rs->Fields()["Never"].Type(), ado::adVarWChar);
        // Looking ahead for the type must not move the cursor: the value is still the first row's
        // Null, whose text is empty.
        EXPECT_TRUE(rs->Fields()["Later"].Value().isNull());
        EXPECT_EQ(rs->Fields()["Later"].Text(), "");
    }
}

class FieldValues : public AdoFixture {};

// The cipher's stored texts may hold any character; none may be lost on the way.
TEST_F(FieldValues, TextKeepsEveryCharacterIncludingZero) {
    QString text;
    // A zero follows the first letter and another ends the text, so code that stops at a zero
    // would keep just "a", and code that trims the end would lose one of the 131 characters.
    text += QChar(u'a');
    text += QChar(0);
    // The counter is 16 bits wide so that it can pass 255 and end the loop.
    for (char16_t c = 128; c <= 255; ++c)
        text += QChar(c);
    text += QChar(0);
    auto rs = open("select * from tblStaff where Staff_Id='x'");
    rs->AddNew();
    (*rs)["Staff_Id"] = QStringLiteral("S1");
    (*rs)["Password"] = text;
    (*rs)["Notes"] = text;
    rs->Update();
    // The key was written as S1 and is looked up as s1, so this also relies on keys matching in
    // any case.
    auto back = open("select Password, Notes from tblStaff where Staff_Id='s1'");
    EXPECT_EQ(back->Fields()["Password"].Value().toString(), text);
    EXPECT_EQ(back->Fields()["Notes"].Value().toString(), text);
}

TEST_F(FieldValues, TypedFieldsConvertWrittenTextAndReadBackTheirType) {
    auto rs = open("select * from tblServices where Service_Id=0");
    rs->AddNew();
    (*rs)["Service"] = QStringLiteral("Cleaning");
    (*rs)["Out_Sourced"] = QStringLiteral("True");
    rs->Update();
    EXPECT_EQ(rs->Fields()["Out_Sourced"].Type(), ado::adBoolean);
    // The written text "True" comes back as a real boolean, not as the text nor as the number it
    // may be stored as.
    EXPECT_EQ(rs->Fields()["Out_Sourced"].Value(), QVariant(true));

    auto log = open("select * from tblMaintainanceLog where id=0");
    log->AddNew();
    (*log)["date_maintained"] = QStringLiteral("2011-03-09 14:30:00");
    log->Update();
    EXPECT_EQ(log->Fields()["date_maintained"].Type(), ado::adDate);
    EXPECT_EQ(log->Fields()["date_maintained"].Value().toDateTime(),
              QDateTime(QDate(2011, 3, 9), QTime(14, 30)));

    // The facility refers to these rows, so they must exist before its Update. Their keys are the
    // rounded results expected below, 12 and 14.
    open("insert into tblLocation (Location_Id) values (12)");  // the facility's references
    open("insert into tblCategory (Category_Id) values (14)");
    auto facility = open("select * from tblFacility where Facility_Id=0");
    facility->AddNew();
    (*facility)["Location_Id"] = QStringLiteral("12.5");  // halves round to even
    (*facility)["Category_Id"] = 13.5;
    facility->Update();
    // Both halves go to the even neighbour: 12.5 to 12 and 13.5 to 14. Rounding up would give 13
    // for the first, and cutting off would give 13 for the second.
    EXPECT_EQ(facility->Fields()["Location_Id"].Value(), QVariant(qlonglong(12)));
    EXPECT_EQ(facility->Fields()["Category_Id"].Value(), QVariant(qlonglong(14)));

    auto complaint = open("select * from tblComplaints where complaint_id=0");
    complaint->AddNew();
    (*complaint)["Maintenance_Cost"] = QStringLiteral("1250.5");
    (*complaint)["Verified1"] = 1;
    // 70000 does not fit in a 16-bit integer, whose largest value is 32767. The refusal leaves the
    // pending row usable, and the Update below still writes its other fields.
    EXPECT_EQ(errorOf([&] { (*complaint)["Verified2"] = 70000; }), ado::err::DataConversion);
    complaint->Update();
    EXPECT_EQ(complaint->Fields()["Maintenance_Cost"].Value(), QVariant(1250.5));
    EXPECT_EQ(complaint->Fields()["Verified1"].Type(), ado::adSmallInt);
}

// Each text form a date field takes, and the moment it stores; what is no date is refused.
struct DateText {
    const char* written;
    QDateTime stored;  // invalid: refused
};

class DateTexts : public AdoFixture, public ::testing::WithParamInterface<DateText> {};

TEST_P(DateTexts, AreStoredAsTheMomentTheyName) {
    auto log = open("select * from tblMaintainanceLog where id=0");
    log->AddNew();
    // The assignment converts the text, so a refused form shows its error here, before anything is
    // sent to the database.
    const int error =
        errorOf([&] { (*log)["date_maintained"] = QString::fromLatin1(GetParam().written); });
    // For a refused form the error number is all there is to check; the new row is left without an
    // Update.
    if (!GetParam().stored.isValid()) {
        EXPECT_EQ(error, ado::err::DataConversion);
        return;
    }
    ASSERT_EQ(error, 0);
    log->Update();
    // The value is read from the recordset that wrote it, in its date form, so a form without a
    // time must come back as midnight.
    EXPECT_EQ(log->Fields()["date_maintained"].Value().toDateTime(), GetParam().stored);
}

// The written forms contain spaces, colons and dashes, which test names may not hold, so caseName
// turns each into a usable name.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTexts,
    ::testing::Values(
        DateText{"2011-03-09 14:30:05", QDateTime(QDate(2011, 3, 9), QTime(14, 30, 5))},
        DateText{"2011-03-09", QDateTime(QDate(2011, 3, 9), QTime(0, 0))},
        DateText{"2011-03-09T14:30:05", QDateTime(QDate(2011, 3, 9), QTime(14, 30, 5))},
        DateText{"2011-03-09 14:30", QDateTime(QDate(2011, 3, 9), QTime(14, 30))},
        DateText{"9 March 2011", QDateTime(QDate(2011, 3, 9), QTime(0, 0))},
        DateText{"2011-03-09 14", QDateTime()}, DateText{"next Tuesday", QDateTime()}),
    [](const auto& test) { return testsupport::caseName(test.param.written); });

TEST_F(FieldValues, StrWritesANumberWithItsSignPlace) {
    // SQLite has no str function of its own, so the connection has to provide it. A positive
    // number gets a space where the minus would stand, and Null stays Null instead of becoming a
    // text.
    auto rs = open("select str(5) as a, str(-3) as b, str(2.5) as c, str(null) as d");
    EXPECT_EQ(rs->Fields()["a"].Value().toString(), " 5");
    EXPECT_EQ(rs->Fields()["b"].Value().toString(), "-3");
    EXPECT_EQ(rs->Fields()["c"].Value().toString(), " 2.5");
    EXPECT_TRUE(rs->Fields()["d"].Value().isNull());
}

}  // namespace

namespace {

TEST(ValueText, ShowsEachKindOfValueAsTheProgramWritesIt) {
    EXPECT_EQ(ado::valueText(QVariant()), "");
    EXPECT_EQ(ado::valueText(QVariant(qlonglong(-12))), "-12");
    EXPECT_EQ(ado::valueText(QVariant(2.5)), "2.5");
    EXPECT_EQ(ado::valueText(QVariant(true)), "True");
    EXPECT_EQ(ado::valueText(QVariant(QStringLiteral("a\tb"))), "a\tb");
    // The expected date is built from the settings in force, so the test does not depend on the
    // regional format of the machine it runs on.
    const QLocale& locale = regional::regionalSettings().locale();
    const QDate day(2011, 3, 9);
    // A moment at midnight is shown as its date alone, without a time.
    EXPECT_EQ(ado::valueText(QDateTime(day, QTime(0, 0))),
              locale.toString(day, QLocale::ShortFormat));
    const QString withTime = ado::valueText(QDateTime(day, QTime(14, 30, 5)));
    EXPECT_TRUE(withTime.startsWith(locale.toString(day, QLocale::ShortFormat) + ' '))
        << withTime.toStdString();
    // The hour may be written as 14 or as 2 depending on the locale, so the check looks for the
    // minutes and seconds.
    EXPECT_TRUE(withTime.contains(QLatin1String("30:05"))) << withTime.toStdString();
}

// The texts of stored dates are kept for the next rows that show them, up to a bound: a column of
// more moments than the bound, read in a scattered order and again, gives each row its own text.
TEST(ValueText, StoredDatesOfMoreMomentsThanAreKeptEachShowTheirOwnText) {
    constexpr int kMoments = 20000;  // more than the texts kept
    // The second pass asks again for moments whose texts may since have given way to others, so a
    // text returned for the wrong moment would show here.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kMoments; ++i) {
            // 7919 shares no factor with 20000, so each pass visits each moment once, in scattered
            // order: 0, 7919, 15838, 3757 and so on.
            const int moment = int((i * 7919LL) % kMoments);
            // Eight moments fall on each day, on the hour from 8 to 15. Moment 7919 is 989 days
            // after the start at 15:00, so neighbouring moments differ by the hour or by the day.
            const QDateTime when(QDate(2020, 1, 1).addDays(moment / 8), QTime(8 + moment % 8, 0));
            const QByteArray stored =
                when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
            ASSERT_EQ(ado::storedDateText(stored), ado::valueText(when))
                << stored.toStdString() << " in pass " << pass;
        }
    }
}

class FilterCases : public AdoFixture {
  protected:
    void SetUp() override {
        // The rows differ in what the conditions probe: names that match by case or by prefix, one
        // date with a time of day, and one missing cost.
        run("insert into tblComplaints (complaint_by, complaint_date, Maintenance_Cost) values "
            "('Ann', '2011-03-01 00:00:00', 100), ('Bob', '2011-03-15 10:00:00', 250.5), "
            "('ann marie', '2011-04-01 00:00:00', null)");
    }
};

TEST_F(FilterCases, SelectTheRowsTheConditionNames) {
    // #3/15/2011# is read month first and means midnight, so just Ann's complaint of 1 March lies
    // before it, while Bob's at 10:00 on the 15th counts as on or after it. The last case takes a
    // bracketed column name and a doubled quote inside a text.
    const std::pair<const char*, int> cases[] = {
        {"complaint_by = 'ANN'", 1},
        {"complaint_by like 'ann*'", 2},
        {"complaint_by like '%mar%'", 1},
        {"complaint_by <> 'Ann'", 2},
        {"Maintenance_Cost > 100", 1},
        {"Maintenance_Cost >= 100", 2},
        {"maintenance_cost < 1000", 2},  // Null meets nothing
        {"complaint_date < #3/15/2011#", 1},
        {"complaint_date >= #2011-03-15#", 2},
        {"(complaint_by = 'Bob' or complaint_by = 'Ann') and Maintenance_Cost < 200", 1},
        {"[complaint_by] = 'it''s'", 0},
    };
    auto rs = open("select * from tblComplaints");
    for (const auto& [filter, count] : cases) {
        // The recordset stays open and each filter replaces the one before: after 'ANN' has left
        // one row, the next pattern finds two.
        rs->setFilter(QString::fromLatin1(filter));
        EXPECT_EQ(rs->RecordCount(), count) << filter;
    }
}

}  // namespace

// A field's text is what the program shows for its value, for every kind of stored value,
// also while a row is being edited and after the regional settings change. The dates include
// the stored form with and without its time, one read twice, and one of that shape that names
// no day.
TEST_F(FieldValues, TextIsTheValueAsTheProgramShowsIt) {
    run("insert into tblServices (Service, Out_Sourced) values ('Cleaning', -1), ('Pest', 0), "
        "(null, null)");
    // The costs include a number with more digits than are shown and one large enough for the
    // exponent form; 30 February has the stored form of a date but names no day.
    run("insert into tblComplaints (complaint_by, complaint_date, Maintenance_Cost, Verified1) "
        "values ('Ann', '2011-03-09 00:00:00', 1250.5, 1), ('Bo', '2011-03-09 14:30:05', "
        "0.1234567890123456, 0), ('Cy', '9 March 2011', 1e20, null), ('Di', 'someday', 7, 1), "
        "('Ed', '2011-03-09', 2, 0), ('Flo', '2011-02-30 10:00:00', 3, 0), "
        "('Gus', '2011-03-09 14:30:05', 4, 1)");
    run("insert into tblStaff (Staff_Id, Photograph) values ('S1', x'00ff')");
    // Both ways of asking for a text, plain and packed, must match valueText of the same field's
    // value. The expected text is worked out afresh for each field, so a text kept from another
    // row cannot pass.
    const auto expectTextsMatch = [&](const QString& sql) {
        auto rs = open(sql);
        rt::PackedTexts packed;
        for (; !rs->EOF_(); rs->MoveNext()) {
            for (int i = 0; i < rs->Fields().Count(); ++i) {
                const QString shown = ado::valueText(rs->Fields()[i].Value());
                EXPECT_EQ(rs->Fields()[i].Text(), shown) << sql.toStdString() << " field " << i;
                EXPECT_EQ(rs->Fields()[i].Text(packed), shown)
                    << sql.toStdString() << " field " << i;
            }
        }
    };
    const QStringList queries{QStringLiteral("select * from tblServices"),
                              QStringLiteral("select * from tblComplaints"),
                              QStringLiteral("select Staff_Id, Photograph from tblStaff"),
                              QStringLiteral("select 1.5 as n, 'x' as t, null as z")};
    // The same queries run before and after the change of settings, so a date or number text kept
    // from the first round would differ from what valueText gives in the second.
    for (const QString& sql : queries)
        expectTextsMatch(sql);
    const regional::RegionalSettings german(QLocale(QLocale::German, QLocale::Germany));
    // The settings are passed by address, so the local object must stay alive until they are
    // reset.
    regional::setRegionalSettings(&german);
    for (const QString& sql : queries)
        expectTextsMatch(sql);
    // The reset comes before the object goes out of scope, and the edit checks below run under the
    // usual settings again.
    regional::setRegionalSettings(nullptr);

    auto rs = open("select * from tblComplaints where complaint_by='Ann'");
    (*rs)["Maintenance_Cost"] = 3.25;
    EXPECT_EQ(rs->Fields()["Maintenance_Cost"].Text(), "3.25");
    // A field that was not touched in the edited row must still show its own stored value.
    EXPECT_EQ(rs->Fields()["complaint_date"].Text(),
              ado::valueText(rs->Fields()["complaint_date"].Value()));
}

// Columns repeat their values down a long list: each cell's text is still its own value's. The
// rows cycle through texts (one that reads as a stored date, one that reads as a number), nulls
// after values already read, dates, integers at both ends of their range and ids that never
// repeat, long enough that a column of mostly new values is read past its first few hundred
// rows. The texts are read again after the regional settings change.
TEST_F(FieldValues, RepeatedValuesKeepEachCellsText) {
    // The names repeat every five rows and the dates every three, so a pair comes back after
    // fifteen rows and neighbours differ. 'Ann' and 'Ann ' differ by one trailing space, which a
    // careless comparison would take for the same value.
    run("insert into tblComplaints (complaint_by, complaint_date, Verified1) "
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 599) "
        "select case i % 5 when 0 then '2011-03-09 00:00:00' when 1 then 'Ann' when 2 then null "
        "when 3 then '-5' else 'Ann ' end, "
        "case i % 3 when 0 then '2011-03-09 00:00:00' when 1 then null else "
        "'2011-03-09 14:30:05' end, i % 2 from n");
    // The amounts depend on keys that start at 1: key 1 gives -5, key 2 the largest 64-bit integer
    // and key 3 the smallest. The label holds the key, so no two rows share one.
    const QString sql = QStringLiteral(
        "select complaint_by, complaint_date, Verified1, complaint_id, "
        "case (complaint_id - 1) % 6 when 0 then -5 when 1 then 9223372036854775807 when 2 then "
        "-9223372036854775808 when 3 then 0 when 4 then null else 1234567890123 end as amount, "
        "complaint_date as again, 'row ' || complaint_id as label from tblComplaints "
        "order by complaint_id");
    // Each text also as a list's fill makes it, packed; those are read once all are made.
    const auto expectTextsAreValues = [&](Recordset& rs) {
        int shown = 0;
        rt::PackedTexts packed;
        QStringList packedTexts;
        QStringList values;
        // Starting from the first row lets the same recordset be walked again after the settings
        // change.
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++shown) {
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                values << ado::valueText(rs.Fields()[i].Value());
                ASSERT_EQ(rs.Fields()[i].Text().toStdString(), values.back().toStdString())
                    << "row " << shown << " field " << i;
                packedTexts << rs.Fields()[i].Text(packed);
            }
        }
        // Guards against a walk that ends early, which would otherwise pass with fewer texts
        // compared.
        EXPECT_EQ(shown, 600);
        // Compared after the walk, so a packed text that was overwritten by a later row's would be
        // noticed.
        EXPECT_EQ(packedTexts, values);
    };
    auto rs = open(sql);
    expectTextsAreValues(*rs);
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields()["complaint_by"].Text(), "2011-03-09 00:00:00");  // a text, not a date
    const regional::RegionalSettings german(QLocale(QLocale::German, QLocale::Germany));
    regional::setRegionalSettings(&german);
    // This is the recordset already walked once, so texts it kept under the earlier settings must
    // be made anew.
    expectTextsAreValues(*rs);
    regional::setRegionalSettings(nullptr);
    // Back under the usual settings, the first three rows are checked against literal texts: a
    // small negative number and both ends of the 64-bit range, where handling the sign by negation
    // would overflow.
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields()["amount"].Text(), "-5");
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()["amount"].Text(), "9223372036854775807");
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()["amount"].Text(), "-9223372036854775808");
}
