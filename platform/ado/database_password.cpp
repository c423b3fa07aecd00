/*
 * Requires an open connection, then passes its database handle and the new password to
 * writeVerifier, which does the storing.
 */
#include "ado/database_password.h"

#include "ado/connection.h"
#include "ado/enums.h"
#include "ado/errors.h"
#include "ado/password_verifier.h"
#include "ado/session.h"

namespace ado {

void setDatabasePassword(Connection& connection, const QString& password) {
    if (connection.State() != adStateOpen) raise(err::ConnectionUnusable);
    detail::writeVerifier(connection.session()->db(), password);
}

}  // namespace ado
