/*
 * Drives modDB's shared connection against a fresh temporary database, checking what each call
 * returns and which message boxes it raises. The fixture points modDB at the temporary file and
 * replaces the step that ends the program with a counter, but leaves the connection closed, so a
 * case opens it when it needs it. Cases queue their answers before the call under test and read
 * the boxes shown afterwards, in order. Since modDB's settings are global, the fixture puts them
 * back after each case.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "activex/extender.h"
#include "ado/database_password.h"
#include "ado/errors.h"
#include "core/mod_db.h"
#include "forms/msgbox.h"
#include "testsupport/scripted_message_boxes.h"
#include "testsupport/temp_database.h"

using namespace forms;
using testsupport::ScriptedMessageBoxes;

namespace {

// The fixed start of the "Severe Error" prompt. The provider's description and the error number
// follow it, so cases check the start and the end of the prompt separately.
const QString kSevereError = QStringLiteral(
    "The Application Could Not Connect To The Database!\n"
    "Make Sure The Database Location Has Been Identified,\n"
    "The Network Is Available And The DB Location Path And File Is Valid.\n"
    "Technical Info: ");

// The constructor body runs once the members exist, and the destructor body while they still do:
// the connection is closed before the temporary database goes, and the callback that captures this
// is replaced before programEnds goes.
class ModDb : public ::testing::Test {
  protected:
    ModDb() {
        modDB::setProgramEnd([this] { ++programEnds; });
        // Names the file without connecting to it. WithoutAConfiguredConnectionNothingHappens
        // relies on that.
        modDB::DataSource = database.path();
    }
    ~ModDb() override {
        modDB::CloseConnection();
        modDB::setProgramEnd({});
        modDB::Password.clear();  // the one a case typed is no other case's
    }

    // Opens the shared connection with the boxes answered by the script.
    void openConnection() { modDB::OpenConnection(); }

    // Gives the database a password, then opens the shared connection (refused) without it.
    void protectAndConnect(const QString& password) {
        {
            // The inner block destroys this separate connection before the shared one tries the
            // file.
            ado::Connection c;
            c.setConnectionString(database.connectionString());
            c.Open();
            ado::setDatabasePassword(c, password);
        }
        openConnection();
        // Drops what the refused opening showed, so that a case counts from the first box of its
        // own query.
        boxes.clear();
    }

    testsupport::TempDatabase database;
    ScriptedMessageBoxes boxes;
    int programEnds = 0;
};

TEST_F(ModDb, ConnectionStringCarriesPathAndPassword) {
    modDB::Password = QStringLiteral("pw");
    EXPECT_EQ(modDB::ConnectionString(),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + database.path() +
                  ";Persist Security Info=False;Jet OLEDB:Database Password=pw");
}

// Both pointers hold the same recordset, so comparing them afterwards shows that the caller's
// pointer was not replaced by a new, closed recordset.
TEST_F(ModDb, WithoutAConfiguredConnectionNothingHappens) {
    auto before = std::make_shared<ado::Recordset>();
    modDB::RecordsetPtr rs = before;
    EXPECT_FALSE(modDB::OpenRecordset("select * from tblStaff", rs));
    EXPECT_EQ(rs, before);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ModDb, TheRunnerTellsWhetherTheStatementRan) {
    openConnection();
    modDB::RecordsetPtr rs;
    ASSERT_TRUE(modDB::OpenRecordset("select * from tblStaff", rs));
    EXPECT_EQ(rs->CursorType(), ado::adOpenKeyset);
    EXPECT_EQ(rs->LockType(), ado::adLockOptimistic);
    // A fresh database holds one staff row, the built-in ROOTUSER.
    EXPECT_EQ(rs->RecordCount(), 1);
    // Stores the title that the later insert of 'dr' collides with, as titles are unique whatever
    // their case.
    EXPECT_TRUE(modDB::OpenRecordset("insert into tblTitle (Title) values ('Dr')", rs));
    // An insert yields no rows, so true does not mean there is something to read. Callers that
    // read fields must check State first.
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    // A refused write is reported as such, not as a lost connection, and the caller hears of it.
    EXPECT_FALSE(modDB::OpenRecordset("insert into tblTitle (Title) values ('dr')", rs));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Failed To Access Database");
    EXPECT_TRUE(boxes.shown()[0].prompt.startsWith("Unhandled Exception!\nTechnical Info: "));
    // A missing file gives this same number in the next case, so the title and the wording tell a
    // refused write from a lost connection, not the number.
    EXPECT_TRUE(boxes.shown()[0].prompt.endsWith("-2147467259"));
    EXPECT_EQ(boxes.shown()[0].style, vbExclamation);
    EXPECT_EQ(boxes.beeps(), 1);
    modDB::CloseRecordset(rs);
    // CloseRecordset also nulls the caller's pointer, which is why the second call meets an absent
    // recordset.
    EXPECT_EQ(rs, nullptr);
    modDB::CloseRecordset(rs);  // absent: no error
}

// Each row of the failure table, driven through the scripted boxes.
TEST_F(ModDb, AMissingFileOffersRetryThenEndsTheProgramOnCancel) {
    modDB::DataSource = database.programFolder() + "/database/missing.mdb";
    openConnection();
    ASSERT_EQ(boxes.shown().size(), 1u);  // the start-up box: description and number
    EXPECT_TRUE(boxes.shown()[0].prompt.endsWith("-2147467259"));
    EXPECT_EQ(boxes.shown()[0].title, "Brantisol");
    boxes.clear();

    // The answers are used up in order: Retry brings the same box again, Cancel leads to the
    // question about the location, and Yes gives the location up.
    boxes.answer(vbRetry);
    boxes.answer(vbCancel);
    boxes.answer(vbYes);
    modDB::RecordsetPtr rs;
    EXPECT_FALSE(modDB::OpenRecordset("select * from tblStaff", rs));
    ASSERT_EQ(boxes.shown().size(), 3u);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(boxes.shown()[i].title, "Severe Error");
        EXPECT_EQ(boxes.shown()[i].style, vbCritical + vbRetryCancel);
        EXPECT_TRUE(boxes.shown()[i].prompt.startsWith(kSevereError));
        // The number follows the description's closing quote and full stop with no space between
        // them.
        EXPECT_TRUE(boxes.shown()[i].prompt.endsWith("'.-2147467259"));
    }
    EXPECT_EQ(boxes.shown()[2].prompt,
              "Database Location: " + database.programFolder() +
                  "/database/missing.mdb\nThe Database Location Could Not Be Accessed.\n"
                  "If The Network Is Not Available Choose No(Recommended)\n"
                  "If The Path Or DB File Is Not Valid Choose Yes");
    EXPECT_EQ(boxes.shown()[2].style, vbInformation + vbYesNo);
    EXPECT_EQ(boxes.shown()[2].title, "Brantisol");
    // The counter stops nothing, so OpenRecordset carries on after "ending" the program and must
    // still return false with a closed recordset rather than a null one.
    EXPECT_EQ(programEnds, 1);
    // Answering Yes leaves a single space here, not an empty string. Answering No keeps the path,
    // as the unknown table case shows.
    EXPECT_EQ(modDB::DataSource, " ");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->State(), ado::adStateClosed);
}

TEST_F(ModDb, RetryReachesTheFileOnceItIsBack) {
    const QString moved = database.path() + ".away";
    ASSERT_TRUE(QFile::rename(database.path(), moved));
    openConnection();
    boxes.clear();
    // The file comes back while the "Severe Error" box is up; Retry then reaches it.
    struct PutBack : MessageBoxService {
        QString from, to;
        int shown = 0;
        // Takes the place of the fixture's scripted boxes, so this case counts in its own `shown`
        // and not in boxes.shown().
        PutBack() { setMessageBoxService(this); }
        ~PutBack() override { setMessageBoxService(nullptr); }
        int messageBox(const MessageBoxRequest&) override {
            ++shown;
            // Moves the file before answering Retry, so the very next attempt succeeds. The count
            // of 1 checked below proves that one retry was enough.
            QFile::rename(from, to);
            return vbRetry;
        }
        std::optional<QString> inputBox(const InputBoxRequest&) override { return std::nullopt; }
        void beep() override {}
    } putBack;
    putBack.from = moved;
    putBack.to = database.path();
    modDB::RecordsetPtr rs;
    EXPECT_TRUE(modDB::OpenRecordset("select * from tblStaff", rs));
    EXPECT_EQ(putBack.shown, 1);
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_F(ModDb, AnUnknownTableIsReportedAsSevereAndNoKeepsTheLocation) {
    openConnection();
    // On a working connection an unknown table takes the same road as a missing file: Cancel on
    // the severe error, then the question about the location, here answered No.
    boxes.answer(vbCancel);
    boxes.answer(vbNo);
    modDB::RecordsetPtr rs;
    EXPECT_FALSE(modDB::OpenRecordset("select * from tblNowhere", rs));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Severe Error");
    EXPECT_TRUE(boxes.shown()[0].prompt.endsWith(QString::number(ado::err::NoSuchTable)));
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(modDB::DataSource, database.path());
}

TEST_F(ModDb, ADamagedFileIsReportedAndTheQueryAbandoned) {
    QFile file(database.path());
    // Truncating first leaves nothing of the old database, so the file exists and opens but its
    // content is no database.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, '\x5a'));
    file.close();
    // Sets the connection string without opening, so OpenRecordset is the first to touch the
    // damaged file and no start-up box is counted.
    modDB::DbConnection().setConnectionString(modDB::ConnectionString());
    modDB::RecordsetPtr rs;
    EXPECT_FALSE(modDB::OpenRecordset("select * from tblStaff", rs));
    // No answers are queued, because neither box offers a choice.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Repair");
    EXPECT_EQ(boxes.shown()[0].style, vbCritical);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "The database has been corrupted, this could be caused by a power failure!\n"
              "Proceeding to repair the database.");
    EXPECT_EQ(boxes.shown()[1].title, "Repaired");
    EXPECT_EQ(boxes.shown()[1].style, vbInformation);
    EXPECT_EQ(
        boxes.shown()[1].prompt,
        "Database could not be repaired!\nYou are advised to roll back to the latest backup file.");
    EXPECT_EQ(programEnds, 0);
}

TEST_F(ModDb, AWrongDatabasePasswordIsAskedAgainUntilTheRightOne) {
    protectAndConnect("right");
    // A question and an input box take turns, so two attempts need four entries: Yes, "wrong",
    // Yes, "right".
    boxes.answer(vbYes);
    boxes.type(QStringLiteral("wrong"));
    boxes.answer(vbYes);
    boxes.type(QStringLiteral("right"));
    modDB::RecordsetPtr rs;
    EXPECT_TRUE(modDB::OpenRecordset("select * from tblStaff", rs));
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "The Current Database Password Is Not valid!\nDo You Want To Specify A Password?");
    EXPECT_EQ(boxes.shown()[0].style, vbInformation + vbYesNo);
    EXPECT_TRUE(boxes.shown()[1].input);
    EXPECT_TRUE(boxes.shown()[1].masked);
    EXPECT_EQ(boxes.shown()[1].prompt, "Enter A Password");
    // The password that worked stays in modDB::Password, where ConnectionString picks it up.
    EXPECT_EQ(modDB::Password, "right");
    EXPECT_EQ(modDB::DbConnection().State(), ado::adStateOpen);
}

TEST_F(ModDb, DecliningAnotherDatabasePasswordAbandonsTheQuery) {
    protectAndConnect("right");
    boxes.answer(vbNo);
    modDB::RecordsetPtr rs;
    EXPECT_FALSE(modDB::OpenRecordset("select * from tblStaff", rs));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(ModDb, LoadRecordToControlsFillsTheBoxesOrLeavesThemWithoutARow) {
    openConnection();
    QLineEdit id, user;
    QLabel idLabel, userLabel;
    // The tag of the label at an index names the field for the text box at the same index. The
    // padding checks that spaces around the name do not matter.
    ax::Extender(&idLabel).setTag(" Staff_Id ");
    ax::Extender(&userLabel).setTag("user_name");
    // A marker that shows whether a query without rows touched the boxes.
    id.setText("unchanged");
    const QList<QWidget*> texts{&id, &user}, labels{&idLabel, &userLabel};
    EXPECT_FALSE(
        modDB::LoadRecordToControls("select * from tblStaff where Staff_Id='none'", texts, labels));
    EXPECT_EQ(id.text(), "unchanged");
    EXPECT_TRUE(modDB::LoadRecordToControls("select * from tblStaff", texts, labels));
    EXPECT_EQ(id.text(), "ROOTUSER");
    EXPECT_EQ(user.text(), "root");
    EXPECT_EQ(modDB::SharedRecordset, nullptr);
}

TEST_F(ModDb, ShowSaveErrorNamesADuplicateOnlyForAUniqueRefusal) {
    openConnection();
    // Tries to save a category and hands back the provider's error, or one numbered 0 if the save
    // went through.
    const auto refusal = [&](const QString& value) -> ado::ProviderError {
        modDB::RecordsetPtr rs;
        EXPECT_TRUE(modDB::OpenRecordset("select * from tblCategory", rs));
        rs->AddNew();
        (*rs)["Category"] = value;
        try {
            rs->Update();
        } catch (const ado::ProviderError& e) {
            return e;
        }
        return ado::ProviderError(0, {}, 0);
    };
    // This save succeeds and its row stays, so that "PUMPS" is then refused as a duplicate.
    EXPECT_EQ(refusal("Pumps").number(), 0);
    QWidget window;
    QLineEdit first(&window);
    window.show();
    modDB::ShowSaveError(refusal("PUMPS"), &first);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Duplicate Value, Already Exist,Please Distinguish .");
    EXPECT_EQ(boxes.shown()[0].style, vbExclamation);
    EXPECT_EQ(window.focusWidget(), &first);

    // 60 characters do not fit the 50-character field. The number is the same as for a duplicate,
    // so ShowSaveError cannot go by the number alone.
    const ado::ProviderError tooLong = refusal(QString(60, QLatin1Char('x')));
    modDB::ShowSaveError(tooLong, &first);
    ASSERT_EQ(boxes.shown().size(), 2u);
    // The double dash is the text's own dash followed by the minus sign of the number.
    EXPECT_EQ(boxes.shown()[1].prompt,
              "An UnResolved Error Occured With Err Number --2147467259: Description -" +
                  tooLong.description());
}

}  // namespace
