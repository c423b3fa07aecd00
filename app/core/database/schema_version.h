#pragma once
// The version of the database layout. schema.sql makes the first layout; the upgrade steps
// (schema_upgrade) bring it, and any file of an earlier version, to the program's own. The
// file records its version (its user_version); the program refuses a file of a later version,
// whose layout it does not know. Raise it with every change to the layout, adding its step.

namespace database {

constexpr int kSchemaVersion = 4;
// The layout schema.sql makes.
constexpr int kSchemaSqlVersion = 1;

}  // namespace database
