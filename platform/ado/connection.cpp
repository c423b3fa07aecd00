/*
 * Guards a shared session with state checks: the connection string can change only while closed,
 * and Open parses it anew each time.
 */
#include "ado/connection.h"

#include "ado/connection_string.h"
#include "ado/enums.h"
#include "ado/errors.h"
#include "ado/session.h"

namespace ado {

Connection::Connection() : session_(std::make_shared<detail::Session>()) {}

Connection::~Connection() {
    // Closed explicitly because other holders of the shared pointer can keep the session object
    // alive beyond this connection.
    session_->close();
}

void Connection::setConnectionString(const QString& connectionString) {
    if (session_->isOpen()) raise(err::OpenObject);
    connectionString_ = connectionString;
}

int Connection::State() const {
    return session_->isOpen() ? adStateOpen : adStateClosed;
}

bool Connection::InTransaction() const {
    // SQLite leaves autocommit mode for the length of a transaction, so zero means one is open.
    return session_->isOpen() && !sqlite3_get_autocommit(session_->db());
}

void Connection::Open() {
    if (session_->isOpen()) raise(err::OpenObject);
    const detail::ConnectionSettings settings = detail::parseConnectionString(connectionString_);
    session_->open(settings.dataSource, settings.password);
}

void Connection::Close() {
    if (!session_->isOpen()) raise(err::ClosedObject);
    session_->close();
}

}  // namespace ado
