/*
 * Each object copies the built database into its own temporary folder, so a test's writes reach
 * neither the source nor another test's copy.
 */
#include "temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace testsupport {

TempDatabase::TempDatabase() {
    // QFile::copy does not create folders, so this comes first.
    QDir(folder_.path()).mkpath(QStringLiteral("database"));
    const QString fresh = QStringLiteral(BRANTISOL_TEST_DATABASE);
    EXPECT_TRUE(QFile::copy(fresh, path())) << "cannot copy " << fresh.toStdString();
    // The copy takes over the source's permissions; a read-only source would otherwise leave a
    // database that tests cannot write to.
    QFile(path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

QString TempDatabase::path() const {
    return QDir(folder_.path()).filePath(QStringLiteral("database/RuviviveVedoridirozu.mdb"));
}

QString TempDatabase::connectionString() const {
    return QStringLiteral(
               "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False")
        .arg(path());
}

QString TempDatabase::rootPassword() {
    return QStringLiteral(BRANTISOL_TEST_ROOT_PASSWORD);
}

}  // namespace testsupport
