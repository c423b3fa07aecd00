#pragma once
// A group of writes on the shared connection that lands whole or not at all. The outermost
// group takes the database's write lock as it begins, so that a save of another program in
// progress is waited for (up to the connection's wait) instead of refusing this one. Inside
// another group it is a savepoint of that group's transaction.

#include <QString>

namespace core {

class WriteTransaction {
  public:
    // Begins; a database that refuses has been reported by the query runner, and started()
    // is false.
    WriteTransaction();
    // Takes back every write since the start unless commit() succeeded.
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool started() const { return state_ == State::Open; }
    // Keeps the writes; false (and nothing kept) when the database refused.
    bool commit();

  private:
    enum class State { Refused, Open, Done };
    bool run(const QString& statement);

    QString name_;  // the savepoint's; empty for the outermost group
    State state_ = State::Refused;
};

}  // namespace core
