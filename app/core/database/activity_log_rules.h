#pragma once
// The rules that keep each maintenance log entry with an activity of its own facility: an
// entry naming an activity of another facility is refused, and the entries of a deleted
// activity go with it, whether the activity is deleted by itself or with its facility. They
// hold for every program that writes the file.

struct sqlite3;

namespace database {

// Adds the rules to the open database, inside the caller's transaction. Entries that already
// name an activity of another facility stay as they are and may still be changed in their
// other fields. Throws std::runtime_error with the engine's message.
void AddActivityLogRules(sqlite3* db);

}  // namespace database
