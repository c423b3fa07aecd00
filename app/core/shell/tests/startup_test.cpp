#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <functional>

#include "core/database/schema_version.h"
#include "core/database/tests/earlier_version.h"
#include "core/mod_db.h"
#include "core/shell/startup.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "shell_fixture.h"
#include "testsupport/failing_disk.h"

namespace shell::test {
namespace {

using Startup = ShellFixture;

void setSchemaVersion(const QString& path, int version) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql = "pragma user_version = " + QByteArray::number(version);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Writes the bytes over the file from the offset on.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file must reach beyond the last byte written, so overwriting cannot lengthen it: 8192
    // bytes from offset 0 need a file of at least 8193.
    ASSERT_GT(file.size(), offset + bytes.size());
    file.seek(offset);
    file.write(bytes);
}

// Makes the file anew as an SQLite database of the statements, or as an empty file.
void replaceWith(const QString& path, const QByteArray& sql) {
    // Cutting the file to no bytes keeps its path, so the empty case differs from a missing file.
    // SQLite takes a file of zero length for a new database, which lets the statements below
    // create their tables in it.
    ASSERT_TRUE(QFile::resize(path, 0));
    if (sql.isEmpty()) return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A program killed inside a commit: a child process writes the statement and is killed just
// before the commit removes its rollback journal, which it leaves behind, hot.
void killInsideCommit(const QString& path, const QByteArray& sql) {
    // The fault is set after the fork, in the child's own memory, so the parent's later use of the
    // same file does not meet it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        testsupport::FailingDisk disk;
        disk.setFault(testsupport::FailingDisk::Fault::KillBeforeCleanup);
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        _exit(0);  // not killed: the test fails below
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WTERMSIG means something only after WIFSIGNALED holds, hence the order.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
}

// The journal left behind holds the pages as they were before the transaction, and SQLite plays it
// back when the file is next read. The test expects this to happen within an ordinary start: no
// message, the log-in window visible and the journal gone.
TEST_F(Startup, AFileWithACommitCutShortIsRolledBackAndUsed) {
    StandInWindow::registerAs(QStringLiteral("frmSplash"), true);
    StandInWindow::registerAs(QStringLiteral("frmLogin"));
    testsupport::TempDatabase file;
    killInsideCommit(file.path(),
                     "begin; insert into tblDepartment (Department) values ('Half done'); "
                     "update tblStaff set User_Name = 'nobody'; commit");

    EXPECT_TRUE(StartProgram(file.programFolder()));
    // The streamed text is evaluated only when the expectation fails, so shown()[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].prompt.toStdString();
    forms::Form* login = forms::Forms::loaded(QStringLiteral("frmLogin"));
    EXPECT_TRUE(login && login->isVisible());
    EXPECT_FALSE(QFile::exists(file.path() + QStringLiteral("-journal")));
    modDB::RecordsetPtr rs;
    // One row answers for both statements of the cut transaction: a count of 0 shows the insert
    // undone, and "root" shows the update undone.
    ASSERT_TRUE(modDB::OpenRecordset(
        QStringLiteral("select (select count(*) from tblDepartment), User_Name from tblStaff"),
        rs));
    EXPECT_EQ(rs->Fields().Item(0).Value().toInt(), 0);
    EXPECT_EQ(rs->Fields().Item(1).Value().toString(), QStringLiteral("root"));
    modDB::CloseRecordset(rs);
    // The local file object is destroyed before the fixture's destructor runs, so the connection
    // is closed here while the file still exists.
    modDB::CloseConnection();
}

TEST_F(Startup, ANewerOrDamagedDatabaseIsRefusedWithOneMessageAndTheProgramStops) {
    StandInWindow::registerAs(QStringLiteral("frmSplash"), true);
    StandInWindow::registerAs(QStringLiteral("frmLogin"));
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        const char* refusal;  // the message's start; none when the program starts
    };
    // The two damaged cases differ in where they strike. From offset 0 the SQLite header itself is
    // lost; from 3 * 4096 = 12288 the header stays readable and the damage lies further in. Both
    // must end in the same message.
    const Case cases[] = {
        {"as made", [](const QString&) {}, nullptr},
        {"of an earlier version",
         [](const QString& path) {
             database::test::SqliteFile file(path);
             database::test::makeEarlierVersion(file, database::kSchemaVersion - 1);
         },
         nullptr},
        {"of a newer version",
         [](const QString& path) { setSchemaVersion(path, database::kSchemaVersion + 1); },
         "The database was made by a newer version of Brantisol"},
        {"no database at all",
         [](const QString& path) { overwrite(path, 0, QByteArray(8192, 'x')); },
         "The database is damaged and cannot be used."},
        {"with a damaged page",
         [](const QString& path) { overwrite(path, 3 * 4096, QByteArray(4096, '\xA5')); },
         "The database is damaged and cannot be used."},
        {"empty", [](const QString& path) { replaceWith(path, {}); },
         "The file is not a database of Brantisol and cannot be used"},
        {"of another program",
         [](const QString& path) { replaceWith(path, "create table notes (id, text)"); },
         "The file is not a database of Brantisol and cannot be used"},
    };
    // Every case gets a file of its own, but the loaded windows and the message list are shared by
    // all of them and have to be reset on each round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDatabase file;
        c.spoil(file.path());
        boxes.clear();
        const bool started = StartProgram(file.programFolder());
        forms::Form* login = forms::Forms::loaded(QStringLiteral("frmLogin"));
        if (!c.refusal) {
            EXPECT_TRUE(started);
            EXPECT_TRUE(login && login->isVisible());
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            EXPECT_FALSE(started);
            EXPECT_EQ(login, nullptr);
            // Ends the test unless there is exactly one message, which also guards the indexing
            // below.
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(QLatin1String(c.refusal)))
                << boxes.shown()[0].prompt.toStdString();
            EXPECT_TRUE(boxes.shown()[0].prompt.contains(file.path()));
            EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
        }
        // A log-in window left over from a case that started would be found by loaded() in the
        // next one and break its check for null.
        forms::Forms::unloadAll();
    }
}

// A file of the first layout, with rows that name records deleted long ago: it opens, keeps
// them, and from then on refuses a new row that names a missing record, saying which.
TEST_F(Startup, AFileOfAnEarlierVersionWithOrphansIsUpgradedAndOpens) {
    StandInWindow::registerAs(QStringLiteral("frmSplash"), true);
    StandInWindow::registerAs(QStringLiteral("frmLogin"));
    testsupport::TempDatabase file;
    {
        // The inner scope ends this object before the program opens the file.
        database::test::SqliteFile old(file.path());
        database::test::makeEarlierVersion(old, 1);
        // The expected SQLITE_OK shows that the first layout accepts a complaint whose facility 7
        // is missing.
        ASSERT_EQ(old.run(QStringLiteral("insert into tblComplaints (Facility_Id, complaint) "
                                         "values (7, 'Old orphan')"))
                      .code,
                  SQLITE_OK);
    }

    EXPECT_TRUE(StartProgram(file.programFolder()));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].prompt.toStdString();
    EXPECT_TRUE(forms::Forms::loaded(QStringLiteral("frmLogin")));
    modDB::RecordsetPtr rs;
    // The same kind of row that went in before the upgrade now fails, with one message from the
    // data layer.
    EXPECT_FALSE(modDB::OpenRecordset(
        QStringLiteral("insert into tblComplaints (Facility_Id, complaint) values (8, 'New')"),
        rs));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              QStringLiteral("The facility of this complaint no longer exists: it has been "
                             "deleted meanwhile, perhaps by another user.\nNothing was changed."));
    database::test::SqliteFile upgraded(file.path());
    EXPECT_EQ(upgraded.value(QStringLiteral("pragma user_version")),
              QString::number(database::kSchemaVersion));
    // A single row proves two things: the orphan of facility 7 survived the upgrade, and the
    // refused row of facility 8 left no trace.
    EXPECT_EQ(upgraded.rows(QStringLiteral("select Facility_Id, complaint from tblComplaints")),
              QStringList{QStringLiteral("7|Old orphan")});
    modDB::CloseConnection();
}

// Unlike a damaged file, a missing one does not make StartProgram return false: the log-in window
// still appears.
TEST_F(Startup, AMissingDatabaseLeavesItToTheDataLayersDialogues) {
    StandInWindow::registerAs(QStringLiteral("frmSplash"), true);
    StandInWindow::registerAs(QStringLiteral("frmLogin"));
    testsupport::TempDatabase file;
    QFile::remove(file.path());
    EXPECT_TRUE(StartProgram(file.programFolder()));
    forms::Form* login = forms::Forms::loaded(QStringLiteral("frmLogin"));
    EXPECT_TRUE(login && login->isVisible());
}

TEST(ApplicationIdentity, SettingsAreKeptUnderTheProgramsOwnName) {
    // The organisation name belongs to the whole process, so it is kept here and put back once the
    // file name has been read.
    const QString organisation = QCoreApplication::organizationName();
    // A QSettings made without arguments uses the default format. The native one on Linux names
    // the file organisation/application.conf, hence the expected ending, and puts "Unknown
    // Organization" where no organisation is set.
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    IdentifyApplication();
    const QString file = QSettings().fileName();
    QCoreApplication::setOrganizationName(organisation);
    EXPECT_FALSE(file.contains(QLatin1String("Unknown Organization"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QLatin1String("/Brantisol/Brantisol.conf"))) << file.toStdString();
}

}  // namespace
}  // namespace shell::test
