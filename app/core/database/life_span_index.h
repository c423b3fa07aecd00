#pragma once
// The activities worn past their allowed percentage, indexed apart: the due check asks after
// log-in whether there is one, and the life-span list shows them. Without the index that
// question reads every activity of the site when the answer is no; with it, it reads the few
// that are past their span. The database keeps the index through every write, by any program.

struct sqlite3;

namespace database {

// Adds the index to the open database, inside the caller's transaction. Throws
// std::runtime_error with the engine's message.
void AddLifeSpanIndex(sqlite3* db);

}  // namespace database
