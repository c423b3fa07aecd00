/*
 * Brings an open database, or a file given by its path, up to the current layout. For a file, the
 * write lock comes first, then the version is read, the steps it lacks are run and the whole is
 * committed. A runtime_error on the way is rolled back and its text returned, so callers of the
 * file form get a message where callers of the step form get the exception.
 */
#include "core/database/schema_upgrade.h"

#include <sqlite3.h>

#include <QFile>
#include <stdexcept>

#include "core/database/activity_log_rules.h"
#include "core/database/life_span_index.h"
#include "core/database/reference_guards.h"
#include "core/database/schema_version.h"

namespace database {
namespace {

constexpr int kBusyWaitMs = 5000;  // another program writing the file

void execute(sqlite3* db, const QByteArray& sql) {
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

int versionOf(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "pragma user_version", -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const int version =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    return version;
}

}  // namespace

void UpgradeSchema(sqlite3* db, int version) {
    // Each test skips a step the file already has: version 2 passes over the guards, then gains
    // the log rules and the index.
    if (version < 2) AddReferenceGuards(db);
    if (version < 3) AddActivityLogRules(db);
    if (version < 4) AddLifeSpanIndex(db);
    // Part of the same transaction as the steps, so a rollback takes the number back with them.
    execute(db, "pragma user_version = " + QByteArray::number(kSchemaVersion));
}

QString UpgradeDatabaseFile(const QString& path) {
    sqlite3* db = nullptr;
    QString failure;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        failure = QString::fromUtf8(sqlite3_errmsg(db));
    } else if (!sqlite3_db_readonly(db, "main")) {
        sqlite3_busy_timeout(db, kBusyWaitMs);
        try {
            // Immediate takes the write lock now, so no other writer can change the version
            // between reading it and the commit.
            execute(db, "begin immediate");
            // Another program may have upgraded the file since it was looked at.
            if (const int version = versionOf(db); version < kSchemaVersion)
                UpgradeSchema(db, version);
            execute(db, "commit");
        } catch (const std::runtime_error& e) {
            failure = QString::fromUtf8(e.what());
            sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close_v2(db);
    return failure;
}

}  // namespace database
