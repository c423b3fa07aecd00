#include "ado/session.h"

#include <sodium.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "ado/errors.h"
#include "ado/password_verifier.h"
#include "ado/recordset_data.h"
#include "ado/sql_functions.h"

namespace ado::detail {
namespace {

int32_t numberOf(int resultCode, const QString& message) {
    switch (resultCode & 0xFF) {
        case SQLITE_ERROR:
            if (message.startsWith(QLatin1String("no such table"))) return err::NoSuchTable;
            if (message.startsWith(QLatin1String("no such column"))) return err::NoSuchColumn;
            return err::CommandError;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return err::DamagedFile;
        case SQLITE_MISMATCH:
            return err::DataConversion;
        default:
            return err::Unspecified;  // constraints, locks, I/O, permissions
    }
}

// The system's reason for a failure. A journal the engine could not make is reported as a
// file it could not open, with the error of its last try, a reading of the journal that is not
// there; the database's folder tells why it could not be made.
int systemErrorOf(sqlite3* db, int resultCode) {
    const char* file = sqlite3_db_filename(db, "main");
    if ((resultCode & 0xFF) != SQLITE_CANTOPEN || !file || !*file) return sqlite3_system_errno(db);
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    return ::access(folder.constData(), W_OK) == 0 ? sqlite3_system_errno(db) : errno;
}

}  // namespace

void raiseEngineError(int resultCode, const QString& message) {
    throw ProviderError(numberOf(resultCode, message), message, resultCode);
}

void raiseEngineError(sqlite3* db, int resultCode) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    throw ProviderError(numberOf(resultCode, message), message, resultCode,
                        systemErrorOf(db, resultCode));
}

void Session::open(const QString& path, const QString& password) {
    const QFileInfo file(path);
    if (path.trimmed().isEmpty() || !file.isFile())
        throw ProviderError(err::Unspecified, QStringLiteral("Could not find file '%1'.").arg(path),
                            SQLITE_CANTOPEN);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        throw ProviderError(err::Unspecified,
                            QStringLiteral("Could not open file '%1': %2").arg(path, message), rc);
    }
    try {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        registerSqlFunctions(db);
        // The program keeps this one connection for its whole run and its lists join tables
        // at random (a week's due list reads ≈ 8 MB of pages, ≈ 75 MB on a site ten times the
        // size): a cache smaller than what a list reads drops the pages the list needs next,
        // and every opening reads them from the file again. The cache grows only as pages are
        // read.
        sqlite3_exec(db, "pragma cache_size = -131072", nullptr, nullptr, nullptr);
        // The file is read here, so a damaged one is refused at once. It is read, never mapped
        // into memory: a mapped file that another program cuts short, or a disk that fails a
        // read, would end the program where a read reports an error the user is told.
        Statement probe(db, QStringLiteral("select count(*) from sqlite_schema"));
        probe.step();
        if (!passwordMatches(db, password))
            throw ProviderError(err::PasswordRefused, QStringLiteral("Not a valid password."),
                                SQLITE_AUTH);
    } catch (const rt::RuntimeError& e) {
        sqlite3_close_v2(db);
        if (e.number() == err::DamagedFile)
            throw ProviderError(
                err::DamagedFile,
                QStringLiteral("Cannot open database '%1'. It may not be a database "
                               "that your application recognizes, or the file may "
                               "be corrupt.")
                    .arg(path),
                SQLITE_NOTADB);
        throw;
    }
    db_ = db;
}

void Session::close() {
    // Closing a recordset detaches it, so walk a copy.
    const auto open = recordsets_;
    for (RecordsetData* r : open)
        r->close();
    recordsets_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Session::detach(RecordsetData* recordset) {
    recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), recordset),
                      recordsets_.end());
}

void Session::readPendingRows() {
    for (RecordsetData* r : recordsets_)
        r->readRest();
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) raiseEngineError(db, rc);
    if (!stmt_) raiseEngineError(SQLITE_ERROR, QStringLiteral("The statement is empty."));
    // One statement per text: anything after it but blanks and a ";" is refused.
    for (const char* p = tail; p && *p; ++p)
        if (!(*p == ';' || *p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) {
            sqlite3_finalize(stmt_);
            raiseEngineError(SQLITE_ERROR,
                             QStringLiteral("Characters found after end of SQL statement."));
        }
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    raiseEngineError(db_, rc);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

StatementCache::Run StatementCache::run(sqlite3* db, const QString& sql) {
    std::unique_ptr<Statement>& statement = statements_[sql];
    if (!statement) statement = std::make_unique<Statement>(db, sql);
    return Run(*statement);
}

}  // namespace ado::detail
