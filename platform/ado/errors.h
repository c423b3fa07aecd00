#pragma once
// The error numbers the data-access objects raise, and the provider error that keeps the
// database engine's own reason so callers can tell a refused duplicate from other refusals.

#include <cstdint>

#include "runtime/error.h"

namespace ado {

namespace err {
constexpr int32_t Unspecified = int32_t(0x80004005);      // cannot open, refused write
constexpr int32_t CommandError = int32_t(0x80040E14);     // syntax error in the statement
constexpr int32_t NoSuchColumn = int32_t(0x80040E10);     // a name the statement uses is unknown
constexpr int32_t NoSuchTable = int32_t(0x80040E37);      // table or query not found
constexpr int32_t RowChanged = int32_t(0x80040E38);       // the row to update is gone or changed
constexpr int32_t PasswordRefused = int32_t(0x80040E4D);  // database password not valid
constexpr int32_t WrongArguments = 3001;                  // e.g. a filter it cannot read
constexpr int32_t NoCurrentRecord = 3021;                 // BOF or EOF is True
constexpr int32_t DamagedFile = 3049;                     // not a database, or corrupt
constexpr int32_t NotUpdatable = 3251;                    // read-only recordset or field
constexpr int32_t ItemNotFound = 3265;                    // no field of that name or position
constexpr int32_t DataConversion = 3421;                  // a value of the wrong type
constexpr int32_t ClosedObject = 3704;                    // operation on a closed object
constexpr int32_t OpenObject = 3705;                      // operation not allowed while open
constexpr int32_t ConnectionUnusable = 3709;              // no open connection
constexpr int32_t ObjectNotSet = 91;                      // no object
}  // namespace err

// An error reported by the database engine, with its extended result code and the system's
// error number behind it (0 when the system reported none).
class ProviderError : public rt::RuntimeError {
  public:
    ProviderError(int32_t number, QString description, int engineCode, int systemError = 0)
        : rt::RuntimeError(number, std::move(description),
                           QStringLiteral("Brantisol SQLite provider")),
          engineCode_(engineCode),
          systemError_(systemError) {}
    int engineCode() const { return engineCode_; }
    int systemError() const { return systemError_; }

  private:
    int engineCode_;
    int systemError_;
};

// True when the error is the database refusing a value that must be unique.
bool isDuplicateRefusal(const rt::RuntimeError& error);
// True when the database refused a write by one of its rules (unique, check, not null).
bool isRefusedWrite(const rt::RuntimeError& error);
// True when the rule that refused the write gives its reason in words (the error's
// description), as the rules that keep references sound do.
bool isStatedRefusal(const rt::RuntimeError& error);

// What kept the database from doing a sound request: another program holds the file, the file
// may only be read, or its disk is full. None for any other failure.
enum class Blocked { None, Locked, ReadOnly, DiskFull };
Blocked blockedBy(const rt::RuntimeError& error);

}  // namespace ado

namespace ado {

// Raises one of the numbers above with its standard description.
[[noreturn]] void raise(int32_t number);

}  // namespace ado
