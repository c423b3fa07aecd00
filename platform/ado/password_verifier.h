#pragma once
// The database password's verifier: one Argon2id hash in the reserved table
// MSysDatabasePassword. A database without it accepts any password.

#include <sqlite3.h>

#include <QString>

namespace ado::detail {

bool passwordMatches(sqlite3* db, const QString& password);
// Replaces the verifier; an empty password removes it.
void writeVerifier(sqlite3* db, const QString& password);

}  // namespace ado::detail
