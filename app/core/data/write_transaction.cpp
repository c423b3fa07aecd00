#include "core/data/write_transaction.h"

#include "core/mod_db.h"

namespace core {
namespace {

int depth = 0;  // groups open now; names the savepoint so that nested groups stay apart

}  // namespace

WriteTransaction::WriteTransaction() : name_(QStringLiteral("write_group_%1").arg(++depth)) {
    state_ = run(QStringLiteral("savepoint ") + name_) ? State::Open : State::Refused;
    if (state_ == State::Refused) --depth;
}

WriteTransaction::~WriteTransaction() {
    if (state_ != State::Open) return;
    --depth;
    // A failure that ends the whole transaction (a full disk) takes the savepoint with it; it
    // has been reported where it arose, and there is nothing left to take back.
    if (!modDB::DbConnection().InTransaction()) return;
    run(QStringLiteral("rollback to ") + name_);
    run(QStringLiteral("release ") + name_);
}

bool WriteTransaction::commit() {
    if (state_ != State::Open) return false;
    if (!run(QStringLiteral("release ") + name_)) return false;  // the destructor rolls back
    state_ = State::Done;
    --depth;
    return true;
}

bool WriteTransaction::run(const QString& statement) {
    modDB::RecordsetPtr rs;
    return modDB::OpenRecordset(statement, rs);
}

}  // namespace core
