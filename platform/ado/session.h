#pragma once
// The open database behind a connection, shared by the recordsets opened on it, and the
// statement helpers that turn engine failures into numbered errors.

#include <sqlite3.h>

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace ado::detail {

class RecordsetData;

class Session {
  public:
    ~Session() { close(); }

    sqlite3* db() const { return db_; }
    bool isOpen() const { return db_ != nullptr; }
    // Opens an existing database file and checks the password against its verifier.
    void open(const QString& path, const QString& password);
    // Closes every recordset open on it, then the file.
    void close();

    void attach(RecordsetData* recordset) { recordsets_.push_back(recordset); }
    void detach(RecordsetData* recordset);
    // Has every recordset still reading its rows read the rest: before the database changes.
    void readPendingRows();

  private:
    sqlite3* db_ = nullptr;
    std::vector<RecordsetData*> recordsets_;
};

// Raises the numbered error for an engine result code.
[[noreturn]] void raiseEngineError(sqlite3* db, int resultCode);
[[noreturn]] void raiseEngineError(int resultCode, const QString& message);

// One prepared statement of a single SQL text, finalized on destruction.
class Statement {
  public:
    Statement(sqlite3* db, const QString& sql);  // raises on a bad text or a second statement
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    // Steps once: true with a row, false when done; raises on failure.
    bool step();
    // Ready to run again, with no values bound.
    void reset();

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Statements run again and again (a recordset's writes, row after row), each text prepared
// once. Finalized by clear(), which must come before the database closes.
class StatementCache {
  public:
    // One run of a cached statement; it is reset when the run ends.
    class Run {
      public:
        explicit Run(Statement& statement) : statement_(statement) {}
        ~Run() { statement_.reset(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        sqlite3_stmt* get() const { return statement_.get(); }
        bool step() { return statement_.step(); }

      private:
        Statement& statement_;
    };

    Run run(sqlite3* db, const QString& sql);
    void clear() { statements_.clear(); }

  private:
    std::map<QString, std::unique_ptr<Statement>> statements_;
};

}  // namespace ado::detail
