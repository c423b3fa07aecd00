/*
 * Runs the database creation tool as a separate process and checks the file it leaves behind. The
 * tests start the tool through one helper, which returns its exit code and printed text, then open
 * the resulting file themselves, through ado for the stored root password hash and through sqlite3
 * for the schema version. Each test works in its own temporary folder, so no database file is
 * shared between them.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "core/database/schema_version.h"

namespace {

struct ToolRun {
    int exitCode;
    QString output;
};

ToolRun createDatabase(const QStringList& arguments, const QString& rootPassword = {}) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the shell that runs the tests would otherwise reach the tool and hide
    // the case where no password is given.
    environment.remove(QStringLiteral("BRANTISOL_ROOT_PASSWORD"));
    if (!rootPassword.isEmpty())
        environment.insert(QStringLiteral("BRANTISOL_ROOT_PASSWORD"), rootPassword);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(BRANTISOL_CREATE_DATABASE), arguments);
    tool.waitForFinished(60000);
    return {tool.exitCode(),
            QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())};
}

// The connection is declared before the recordset that points to it, so it is destroyed after it.
QString rootPasswordHash(const QString& path) {
    ado::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=") + path);
    connection.Open();
    ado::Recordset rs;
    rs.Open(QStringLiteral("select Password from tblStaff where User_Name='root'"), &connection);
    return rs.Fields()[0].Value().toString();
}

// The hash string carries its own salt and cost settings, so it is checked with libsodium rather
// than compared as text. sodium_init returns 1 when already initialised, hence the test for >= 0.
bool verifies(const QString& hash, const QString& password) {
    const QByteArray h = hash.toUtf8(), p = password.toUtf8();
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(h.constData(), p.constData(), size_t(p.size())) == 0;
}

TEST(CreateDatabase, WithoutAGivenPasswordMakesOneAndShowsItOnce) {
    QTemporaryDir folder;
    // The test does not make the "database" subfolder, so success also depends on the tool
    // creating it.
    const QString path = folder.filePath("database/RuviviveVedoridirozu.mdb");
    const ToolRun run = createDatabase({path});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const auto match = QRegularExpression(R"(user "root" is (\S+) )").match(run.output);
    ASSERT_TRUE(match.hasMatch()) << run.output.toStdString();
    const QString hash = rootPasswordHash(path);
    EXPECT_FALSE(hash.contains(match.captured(1)));
    EXPECT_TRUE(verifies(hash, match.captured(1)));
    EXPECT_FALSE(QFile::exists(path + ".partial"));
}

TEST(CreateDatabase, KeepsAnExistingFileUnlessForced) {
    QTemporaryDir folder;
    const QString path = folder.filePath("RuviviveVedoridirozu.mdb");
    ASSERT_EQ(createDatabase({path}, "first").exitCode, 0);
    EXPECT_EQ(createDatabase({path}, "second").exitCode, 1);
    // The first password still verifying shows that the refused run left the stored hash alone.
    EXPECT_TRUE(verifies(rootPasswordHash(path), "first"));
    const ToolRun forced = createDatabase({"--force", path}, "second");
    EXPECT_EQ(forced.exitCode, 0);
    EXPECT_FALSE(forced.output.contains("second"));  // a given password is never printed
    EXPECT_TRUE(verifies(rootPasswordHash(path), "second"));
}

TEST(CreateDatabase, RecordsTheSchemaVersionInTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("RuviviveVedoridirozu.mdb");
    ASSERT_EQ(createDatabase({path}, "pw").exitCode, 0);
    sqlite3* db = nullptr;
    // Opening read-only, without the create flag, makes a missing file fail here instead of
    // yielding a new empty database.
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "pragma user_version", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), database::kSchemaVersion);
    EXPECT_GE(database::kSchemaVersion, 1);  // 0 is what a file without a version reads
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace
