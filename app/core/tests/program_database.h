#pragma once
// For tests of the program's windows and data helpers: a fresh database that modDB's shared
// connection is open on, and on leaving every window unloaded and the connection closed, as
// the program's exit step leaves them.

#include "ado/recordset.h"
#include "core/mod_db.h"
#include "forms/form_registry.h"
#include "testsupport/temp_database.h"

namespace coretest {

class ProgramDatabase {
  public:
    ProgramDatabase() {
        modDB::DataSource = database_.path();
        modDB::OpenConnection();
    }
    ~ProgramDatabase() {
        forms::Forms::unloadAll();
        modDB::CloseConnection();
    }
    ProgramDatabase(const ProgramDatabase&) = delete;
    ProgramDatabase& operator=(const ProgramDatabase&) = delete;

    // Runs a statement whose text the test wrote itself.
    static void run(const QString& sql) {
        modDB::RecordsetPtr rs;
        modDB::OpenRecordset(sql, rs);
    }
    // The first field of every row of a query, as texts.
    static QStringList column(const QString& sql);
    const testsupport::TempDatabase& database() const { return database_; }

  private:
    testsupport::TempDatabase database_;
};

inline QStringList ProgramDatabase::column(const QString& sql) {
    QStringList texts;
    modDB::RecordsetPtr rs;
    if (!modDB::OpenRecordset(sql, rs) || rs->State() != 1) return texts;
    for (; !rs->EOF_(); rs->MoveNext())
        texts << rs->Fields().Item(0).Value().toString();
    modDB::CloseRecordset(rs);
    return texts;
}

}  // namespace coretest
