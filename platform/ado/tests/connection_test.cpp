#include <sys/mount.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>

#include "ado/database_password.h"
#include "ado/errors.h"
#include "ado_fixture.h"

namespace {

QString connectionTo(const QString& path, const QString& password = {}) {
    return QStringLiteral(
               "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False;"
               "Jet OLEDB:Database Password=%2")
        .arg(path, password);
}

int openError(const QString& connectionString) {
    ado::Connection c;
    c.setConnectionString(connectionString);
    return errorOf([&] { c.Open(); });
}

TEST(Connection, RefusesWhatItCannotOpenWithItsNumber) {
    testsupport::TempDatabase database;
    const QString damaged = database.programFolder() + "/damaged.mdb";
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    EXPECT_EQ(openError(connectionTo(database.programFolder() + "/missing.mdb")),
              ado::err::Unspecified);
    EXPECT_EQ(openError(connectionTo(damaged)), ado::err::DamagedFile);
    EXPECT_EQ(openError(connectionTo(database.path())), 0);
}

TEST(Connection, DatabasePasswordIsCheckedOnOpen) {
    testsupport::TempDatabase database;
    {
        ado::Connection c;
        c.setConnectionString(connectionTo(database.path()));
        c.Open();
        ado::setDatabasePassword(c, "s;ecret");
    }
    EXPECT_EQ(openError(connectionTo(database.path())), ado::err::PasswordRefused);
    EXPECT_EQ(openError(connectionTo(database.path(), "wrong")), ado::err::PasswordRefused);
    EXPECT_EQ(openError(connectionTo(database.path(), "\"s;ecret\"")), 0);
}

TEST_F(AdoFixture, ClosingTheConnectionClosesItsRecordsets) {
    auto rs = open("select * from tblStaff");
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    connection.Close();
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    EXPECT_EQ(errorOf([&] { open("select * from tblStaff"); }), ado::err::ConnectionUnusable);
    EXPECT_EQ(errorOf([&] { connection.Close(); }), ado::err::ClosedObject);
}

TEST_F(AdoFixture, StatementErrorsCarryTheirNumbers) {
    EXPECT_EQ(errorOf([&] { open("select * from tblNothing"); }), ado::err::NoSuchTable);
    EXPECT_EQ(errorOf([&] { open("select Nowhere from tblStaff"); }), ado::err::NoSuchColumn);
    EXPECT_EQ(errorOf([&] { open("select * from tblStaff; delete from tblStaff"); }),
              ado::err::CommandError);
    EXPECT_EQ(open("select * from tblStaff")->RecordCount(), 1);  // the second statement never ran
}

// Another program cutting the file short while a transaction reads it must not end the
// program: the pages already read still answer, and what is lost is reported as an error.
// A file mapped into memory would fault on the lost pages instead.
TEST_F(AdoFixture, AFileCutShortWhileOpenDoesNotEndTheProgram) {
    run("create table tblBulk (body text)");
    run("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
        "insert into tblBulk select printf('%0400d', i) from n");
    run("begin");
    EXPECT_EQ(open("select count(*) as n from tblBulk")->Fields()["n"].Value().toInt(), 2000);
    ASSERT_TRUE(QFile::resize(database.path(), 8 * 4096));

    int total = 0;
    const int error = errorOf([&] {
        total = open("select sum(length(body)) as n from tblBulk")->Fields()["n"].Value().toInt();
    });
    EXPECT_TRUE(error != 0 || total == 2000 * 400) << error << " " << total;
}

// What a refused request was blocked by: a write on a file system mounted read-only is
// refused as the file may only be read (the engine says only that it could not open the
// journal), a file that is not there is no refused write. Mounting needs the privilege to.
TEST_F(AdoFixture, AWriteOnAReadOnlyMountIsBlockedAsReadOnly) {
    const auto blockedBy = [](const std::function<void()>& request) {
        try {
            request();
        } catch (const rt::RuntimeError& e) {
            return ado::blockedBy(e);
        }
        ADD_FAILURE() << "the request was not refused";
        return ado::Blocked::None;
    };
    ado::Connection missing;
    missing.setConnectionString(connectionTo(database.programFolder() + "/missing.mdb"));
    EXPECT_EQ(blockedBy([&] { missing.Open(); }), ado::Blocked::None);

    const QByteArray folder = QFile::encodeName(QFileInfo(database.path()).absolutePath());
    if (::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no read-only mount here: " << strerror(errno);
    const int remount =
        ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    const int why = errno;
    if (remount == 0) {
        EXPECT_EQ(blockedBy([&] { run("delete from tblStaff"); }), ado::Blocked::ReadOnly);
    }
    ::umount2(folder.constData(), MNT_DETACH);
    if (remount != 0) GTEST_SKIP() << "no read-only mount here: " << strerror(why);
    run("delete from tblStaff");  // once the folder may be written again
}

}  // namespace
