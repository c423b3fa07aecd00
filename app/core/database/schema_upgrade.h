#pragma once
// Brings a database of an earlier layout up to the program's own, version by version, keeping
// every row. Version 2 adds the rules that keep references between records sound, version 3
// those that keep each log entry with an activity of its own facility, version 4 the index of
// the activities past their life span.

#include <QString>

struct sqlite3;

namespace database {

// Runs the steps after `version` on the open database inside the caller's transaction and
// records the program's version. Throws std::runtime_error with the engine's message.
void UpgradeSchema(sqlite3* db, int version);

// Upgrades the file in one transaction when it is of an earlier version. Empty when that is
// done or not needed, or when the file may only be read (nothing can be written to it then);
// otherwise the engine's reason, and nothing changed.
QString UpgradeDatabaseFile(const QString& path);

}  // namespace database
