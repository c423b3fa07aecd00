#include "core/database/file_check.h"

#include <sqlite3.h>

#include <QFile>

#include "core/database/schema_version.h"

namespace database {
namespace {

constexpr int kBusyWaitMs = 5000;  // another program writing the file

// The tables every database of the program holds.
constexpr const char* kProgramTables =
    "select count(*) from sqlite_schema where type='table' and name in ('tblCategory', "
    "'tblDepartment', 'tblLocation', 'tblServices', 'tblFacility', 'tblMaintainance', "
    "'tblMaintainanceLog', 'tblFrequency', 'tblFreqDetail', 'tblComplaints', 'tblStaff', "
    "'tblTitle', 'tblSMSSetting')";
constexpr int kProgramTableCount = 13;

class DatabaseFile {
  public:
    // Never creates the file; falls back to reading only where the file may not be written.
    explicit DatabaseFile(const QString& path) {
        rc_ = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE,
                              nullptr);
        if (rc_ != SQLITE_OK) return;
        sqlite3_busy_timeout(db_, kBusyWaitMs);
        sqlite3_extended_result_codes(db_, 1);
    }
    ~DatabaseFile() { sqlite3_close_v2(db_); }
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    bool opened() const { return rc_ == SQLITE_OK; }
    int resultCode() const { return rc_; }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }

    // The first column of the query's first row; false with the engine's code in
    // resultCode() when it failed.
    bool firstValue(const char* sql, QString& value) {
        sqlite3_stmt* statement = nullptr;
        rc_ = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (rc_ == SQLITE_OK) {
            rc_ = sqlite3_step(statement);
            if (rc_ == SQLITE_ROW) {
                value = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
                rc_ = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return rc_ == SQLITE_OK;
    }

  private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_OK;
};

FileCheck failure(const DatabaseFile& file) {
    // The file is sound: the journal a killed writer left holds the pages to put back, which
    // the engine may not write where the file or its folder is read-only.
    if (file.resultCode() == SQLITE_READONLY_ROLLBACK)
        return {FileCheck::Unfinished, 0, file.message()};
    switch (file.resultCode() & 0xFF) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {FileCheck::Unopenable, 0, file.message()};
        default:
            return {FileCheck::Damaged, 0, file.message()};
    }
}

}  // namespace

FileCheck CheckDatabaseFile(const QString& path) {
    if (!QFile::exists(path)) return {FileCheck::Unopenable, 0, {}};
    DatabaseFile file(path);
    if (!file.opened()) return failure(file);
    QString version;
    if (!file.firstValue("pragma user_version", version)) return failure(file);
    if (version.toInt() > kSchemaVersion) return {FileCheck::Newer, version.toInt(), {}};
    QString tables;
    if (!file.firstValue(kProgramTables, tables)) return failure(file);
    if (tables.toInt() != kProgramTableCount) return {FileCheck::Foreign, version.toInt(), {}};
    QString integrity;
    if (!file.firstValue("pragma quick_check", integrity)) return failure(file);
    // The first findings are enough to tell a backup from the damaged file.
    if (integrity != QLatin1String("ok"))
        return {FileCheck::Damaged, version.toInt(), integrity.section(u'\n', 0, 2)};
    return {FileCheck::Usable, version.toInt(), {}};
}

}  // namespace database
