#include "ado/read_ahead.h"

#include <limits>
#include <utility>

#include "ado/connection.h"
#include "ado/session.h"

namespace ado {
namespace {

// Every integer and text sorts after it, so a scan begins at its first row.
constexpr sqlite3_int64 kBeforeEveryKey = std::numeric_limits<sqlite3_int64>::min();

sqlite3_int64 pragmaValue(sqlite3* db, const char* pragma) {
    sqlite3_stmt* read = nullptr;
    sqlite3_int64 value = 0;
    if (sqlite3_prepare_v2(db, pragma, -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        value = sqlite3_column_int64(read, 0);
    sqlite3_finalize(read);
    return value;
}

int cacheUsed(sqlite3* db) {
    int used = 0, highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// Whether the connection's cache holds as much as it may: more pages would push out the first.
bool cacheFull(sqlite3* db) {
    const sqlite3_int64 size = pragmaValue(db, "pragma cache_size");
    // A negative size is in kibibytes, a positive one in pages.
    const sqlite3_int64 limit =
        size < 0 ? -size * 1024 : size * pragmaValue(db, "pragma page_size");
    return cacheUsed(db) >= limit;
}

}  // namespace

ReadAhead::ReadAhead(const Connection& connection, QStringList scans)
    : session_(connection.session()), db_(connection.session()->db()), scans_(std::move(scans)) {}

ReadAhead::~ReadAhead() {
    sqlite3_value_free(after_);
}

std::shared_ptr<detail::Session> ReadAhead::openSession() const {
    std::shared_ptr<detail::Session> session = session_.lock();
    return session && db_ && session->db() == db_ ? session : nullptr;
}

bool ReadAhead::ReadFor(std::chrono::nanoseconds slice) {
    const std::shared_ptr<detail::Session> session = openSession();
    if (!session || scan_ >= scans_.size()) {
        finish();
        return false;
    }
    if (!readSlice(db_, std::chrono::steady_clock::now() + slice) || cacheFull(db_)) finish();
    return scan_ < scans_.size();
}

int64_t ReadAhead::CacheUsed() const {
    return openSession() ? cacheUsed(db_) : 0;
}

// False when a scan was refused.
bool ReadAhead::readSlice(sqlite3* db, std::chrono::steady_clock::time_point until) {
    while (scan_ < scans_.size()) {
        sqlite3_stmt* rows = nullptr;
        const QByteArray sql = scans_.at(scan_).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &rows, nullptr) != SQLITE_OK)
            return false;
        if (after_)
            sqlite3_bind_value(rows, 1, after_);
        else
            sqlite3_bind_int64(rows, 1, kBeforeEveryKey);
        int rc = SQLITE_ROW;
        bool timeUp = false;
        // The clock is read every few rows: a row costs far less than reading the time.
        for (int row = 0; (rc = sqlite3_step(rows)) == SQLITE_ROW; ++row) {
            if (row % 64 == 63 && std::chrono::steady_clock::now() >= until) {
                timeUp = true;
                break;
            }
        }
        if (timeUp) {
            sqlite3_value_free(after_);
            after_ = sqlite3_value_dup(sqlite3_column_value(rows, 0));
        }
        sqlite3_finalize(rows);
        if (timeUp) return after_ != nullptr;
        if (rc != SQLITE_DONE) return false;
        sqlite3_value_free(std::exchange(after_, nullptr));
        ++scan_;
        if (std::chrono::steady_clock::now() >= until) return true;
    }
    return true;
}

void ReadAhead::finish() {
    scan_ = scans_.size();
    sqlite3_value_free(std::exchange(after_, nullptr));
}

}  // namespace ado
