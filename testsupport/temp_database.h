#pragma once
// A fresh copy of the program's database (made by the build from schema.sql) in a
// temporary program folder, removed with the object.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempDatabase {
  public:
    TempDatabase();  // fails the test when the build's database is missing

    // The program folder; the database lies at database/RuviviveVedoridirozu.mdb below it.
    QString programFolder() const { return folder_.path(); }
    QString path() const;
    // The connection string of the database with no database password.
    QString connectionString() const;
    // The password of the built-in user "root".
    static QString rootPassword();

  private:
    QTemporaryDir folder_;
};

}  // namespace testsupport
