/*
 * Checks a typed password against the single hash kept in the database, and replaces or removes
 * that hash. Both entry points work on the caller's connection, and a stored row is what turns the
 * check on: without the table, or with the table empty, passwordMatches accepts whatever was
 * typed. writeVerifier makes its changes inside a savepoint, so a failure halfway leaves the
 * earlier verifier in force.
 */
#include "ado/password_verifier.h"

#include <sodium.h>

#include "ado/session.h"

namespace ado::detail {
namespace {

const QString kCreate =
    QStringLiteral("create table if not exists MSysDatabasePassword (verifier text not null)");

bool verifierTableExists(sqlite3* db) {
    Statement query(db, QStringLiteral("select 1 from sqlite_schema where type='table' and "
                                       "name='MSysDatabasePassword'"));
    return query.step();
}

void run(sqlite3* db, const QString& sql) {
    Statement statement(db, sql);
    statement.step();
}

}  // namespace

bool passwordMatches(sqlite3* db, const QString& password) {
    if (!verifierTableExists(db)) return true;
    Statement query(db, QStringLiteral("select verifier from MSysDatabasePassword"));
    if (!query.step()) return true;
    // sodium_init gives 1 when the library is already set up, so only a negative result counts as
    // failure.
    if (sodium_init() < 0) return false;
    const auto* verifier = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    const QByteArray typed = password.toUtf8();
    return verifier &&
           crypto_pwhash_str_verify(verifier, typed.constData(), size_t(typed.size())) == 0;
}

void writeVerifier(sqlite3* db, const QString& password) {
    // A savepoint, unlike BEGIN, also works inside a transaction the caller already has open.
    run(db, QStringLiteral("savepoint set_password"));
    try {
        // Created first so that the delete and the drop find a table even in a database that never
        // had a password.
        run(db, kCreate);
        run(db, QStringLiteral("delete from MSysDatabasePassword"));
        if (password.isEmpty()) {
            run(db, QStringLiteral("drop table MSysDatabasePassword"));
        } else {
            if (sodium_init() < 0)
                raiseEngineError(SQLITE_ERROR, QStringLiteral("libsodium failed"));
            const QByteArray typed = password.toUtf8();
            // The text libsodium writes here carries its own salt and cost settings and ends in a
            // zero byte, so one column is enough and the bind below can take -1 as length.
            char hash[crypto_pwhash_STRBYTES];
            if (crypto_pwhash_str(hash, typed.constData(), size_t(typed.size()),
                                  crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
                raiseEngineError(SQLITE_NOMEM,
                                 QStringLiteral("Out of memory hashing the password."));
            Statement insert(db, QStringLiteral("insert into MSysDatabasePassword values (?)"));
            sqlite3_bind_text(insert.get(), 1, hash, -1, SQLITE_TRANSIENT);
            insert.step();
        }
        run(db, QStringLiteral("release set_password"));
    } catch (...) {
        run(db, QStringLiteral("rollback to set_password"));
        // Rolling back to a savepoint leaves it open; the release closes it before the error goes
        // on.
        run(db, QStringLiteral("release set_password"));
        throw;
    }
}

}  // namespace ado::detail
