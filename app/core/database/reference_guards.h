#pragma once
// The rules that keep every reference between records sound: a row that names a facility,
// location, category, department, frequency type or maintenance activity that does not exist
// is refused by the database itself, inside the transaction of the write, with a message that
// names the missing record. They hold for every program that writes the file.

struct sqlite3;

namespace database {

// Adds the rules to the open database, inside the caller's transaction. Rows that already name
// a missing record stay as they are and may still be changed in their other fields. Throws
// std::runtime_error with the engine's message.
void AddReferenceGuards(sqlite3* db);

}  // namespace database
