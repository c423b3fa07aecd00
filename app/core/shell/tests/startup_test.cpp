#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <functional>

#include "core/database/schema_version.h"
#include "core/shell/startup.h"
#include "forms/form_registry.h"
#include "forms/msgbox.h"
#include "shell_fixture.h"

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
    ASSERT_GT(file.size(), offset + bytes.size());
    file.seek(offset);
    file.write(bytes);
}

TEST_F(Startup, ANewerOrDamagedDatabaseIsRefusedWithOneMessageAndTheProgramStops) {
    StandInWindow::registerAs(QStringLiteral("frmSplash"), true);
    StandInWindow::registerAs(QStringLiteral("frmLogin"));
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        const char* refusal;  // the message's start; none when the program starts
    };
    const Case cases[] = {
        {"as made", [](const QString&) {}, nullptr},
        {"of an earlier version",
         [](const QString& path) { setSchemaVersion(path, database::kSchemaVersion - 1); },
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
    };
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
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(QLatin1String(c.refusal)))
                << boxes.shown()[0].prompt.toStdString();
            EXPECT_TRUE(boxes.shown()[0].prompt.contains(file.path()));
            EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
        }
        forms::Forms::unloadAll();
    }
}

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
    const QString organisation = QCoreApplication::organizationName();
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    IdentifyApplication();
    const QString file = QSettings().fileName();
    QCoreApplication::setOrganizationName(organisation);
    EXPECT_FALSE(file.contains(QLatin1String("Unknown Organization"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QLatin1String("/Brantisol/Brantisol.conf"))) << file.toStdString();
}

}  // namespace
}  // namespace shell::test
