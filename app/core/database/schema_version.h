#pragma once
// The version of the database layout that schema.sql makes. The creation tool records it in
// the file (its user_version); the program refuses a file of a later version, whose layout
// it does not know. Raise it with every change to the layout.

namespace database {

constexpr int kSchemaVersion = 1;

}  // namespace database
