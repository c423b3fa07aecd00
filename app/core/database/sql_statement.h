#pragma once
// Running a statement of the rules and upgrades on an open database file.

#include <QString>

struct sqlite3;

namespace database {

// Runs the statements of sql; throws std::runtime_error with the engine's message.
void ExecuteSql(sqlite3* db, const QString& sql);

}  // namespace database
