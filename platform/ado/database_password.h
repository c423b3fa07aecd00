#pragma once
// The database password: a salted Argon2id verifier kept in a reserved table of the file.
// A connection opened with another password is refused (0x80040E4D). It guards access
// through this program only; the file itself is not encrypted.

#include <QString>

namespace ado {

class Connection;

// Sets the password of the open connection's database; an empty password removes it.
void setDatabasePassword(Connection& connection, const QString& password);

}  // namespace ado
