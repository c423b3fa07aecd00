#include "core/data/write_transaction.h"

#include "core/mod_db.h"

namespace core {
namespace {

int depth = 0;  // savepoints open now; names them so that nested groups stay apart

bool inTransaction() {
    return modDB::DbConnection().InTransaction();
}

}  // namespace

WriteTransaction::WriteTransaction() {
    // A deferred start would take the write lock at the group's first write, after its reads:
    // the engine refuses a reader's wait for the lock at once, as waiting could deadlock.
    if (!inTransaction()) {
        state_ = run(QStringLiteral("begin immediate")) ? State::Open : State::Refused;
        return;
    }
    name_ = QStringLiteral("write_group_%1").arg(++depth);
    state_ = run(QStringLiteral("savepoint ") + name_) ? State::Open : State::Refused;
    if (state_ == State::Refused) --depth;
}

WriteTransaction::~WriteTransaction() {
    if (state_ != State::Open) return;
    if (!name_.isEmpty()) --depth;
    // A failure that ends the whole transaction (a full disk) takes the group with it; it has
    // been reported where it arose, and there is nothing left to take back.
    if (!inTransaction()) return;
    if (name_.isEmpty()) {
        run(QStringLiteral("rollback"));
        return;
    }
    run(QStringLiteral("rollback to ") + name_);
    run(QStringLiteral("release ") + name_);
}

bool WriteTransaction::commit() {
    if (state_ != State::Open) return false;
    // On a refusal the destructor rolls back.
    if (!run(name_.isEmpty() ? QStringLiteral("commit") : QStringLiteral("release ") + name_))
        return false;
    state_ = State::Done;
    if (!name_.isEmpty()) --depth;
    return true;
}

bool WriteTransaction::run(const QString& statement) {
    modDB::RecordsetPtr rs;
    return modDB::OpenRecordset(statement, rs);
}

}  // namespace core
