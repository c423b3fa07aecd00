#pragma once
// Functions the program's query texts call that SQLite lacks:
//   str(n)      a number as text, with a leading blank when not negative (" 12", "-3")

#include <sqlite3.h>

namespace ado::detail {

void registerSqlFunctions(sqlite3* db);

}  // namespace ado::detail
