#pragma once
// Reading a database's pages into its connection's cache before a list needs them, a slice of
// time at a time: a wait the program has anyway (the second between the main window and the
// due check) then spares the list the file reads of a cold cache.
//
// Each scan is a statement with one parameter whose rows are ordered by their first column and
// come after the value bound to it ("select rowid from t where rowid > ? order by rowid"). A
// slice resumes each scan after the last value it read, and no statement stays open between
// slices: the scans hold no lock while the program writes, and read what it wrote.

#include <sqlite3.h>

#include <QStringList>
#include <chrono>
#include <cstdint>
#include <memory>

namespace ado {

class Connection;

namespace detail {
class Session;
}

class ReadAhead {
  public:
    ReadAhead(const Connection& connection, QStringList scans);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Reads for about that long; false once it has ended: every scan read, the connection's
    // cache full, the connection closed, or a scan refused.
    bool ReadFor(std::chrono::nanoseconds slice);
    // The bytes the connection's cache holds now; 0 once the connection has closed.
    int64_t CacheUsed() const;

  private:
    // The connection's session while it still has open the file the scans began on (`db_`),
    // held for as long as the file is read; null once it has not.
    std::shared_ptr<detail::Session> openSession() const;
    bool readSlice(sqlite3* db, std::chrono::steady_clock::time_point until);
    void finish();

    std::weak_ptr<detail::Session> session_;
    sqlite3* db_;  // the file the scans began on
    QStringList scans_;
    qsizetype scan_ = 0;
    sqlite3_value* after_ = nullptr;  // the last value the current scan read
};

}  // namespace ado
