/*
 * Runs SQL text through sqlite3_exec and turns a failure into an exception.
 */
#include "core/database/sql_statement.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace database {

void ExecuteSql(sqlite3* db, const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free below, as the exception must outlive the engine's buffer.
        const std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

}  // namespace database
