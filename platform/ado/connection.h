#pragma once
// A connection to the program's database file, configured by a connection string of
// "key=value" pairs separated by ";". It reads "Data Source" (the file) and
// "Jet OLEDB:Database Password"; the other keys are accepted and ignored.
//
// The file is a SQLite database. A database password is an access check against a verifier
// stored in the file (see database_password.h), not encryption.

#include <QString>
#include <memory>

namespace ado {

namespace detail {
class Session;
}

class Connection {
  public:
    Connection();
    ~Connection();  // closes
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& connectionString);  // "" means not configured
    int State() const;                                          // ObjectStateEnum
    // True while a transaction is open on the connection; false once it has ended, also when
    // the engine ended it on its own (a full disk rolls the whole transaction back).
    bool InTransaction() const;

    // Opens the file named by the connection string. A missing or unopenable file raises
    // 0x80004005, a file that is no database or is damaged 3049, a password the database
    // refuses 0x80040E4D. Opening an open connection raises 3705.
    void Open();
    // Closes the connection and every recordset open on it. Raises 3704 when closed.
    void Close();

    const std::shared_ptr<detail::Session>& session() const { return session_; }

  private:
    QString connectionString_;
    std::shared_ptr<detail::Session> session_;
};

}  // namespace ado
