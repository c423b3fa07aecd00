/*
 * Opens a SQLite file the program also uses, runs SQL on it and returns results as text. Failures
 * to open, compile or execute are thrown with SQLite's message or the path.
 */
#include "harness/test_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace e2e {

TestDatabase::TestDatabase(const QString& path) : path_(path) {
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    sqlite3_busy_timeout(db_, 5000);  // the program may be writing
}

TestDatabase::~TestDatabase() {
    sqlite3_close(db_);
}

// Takes several statements at once. The first failure ends the run, and earlier ones stay in
// effect unless the SQL opens its own transaction.
void TestDatabase::exec(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message + " in: " + sql.toStdString());
    }
}

QList<QStringList> TestDatabase::rows(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql.toStdString());
    QList<QStringList> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = sqlite3_column_text(statement, i);
            // NULL becomes a null QString, while empty text is empty but not null.
            row << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString());
        }
        result << row;
    }
    sqlite3_finalize(statement);
    return result;
}

// No row and a NULL in the first cell both give a null string.
QString TestDatabase::value(const QString& sql) {
    const QList<QStringList> r = rows(sql);
    return r.isEmpty() || r.first().isEmpty() ? QString() : r.first().first();
}

}  // namespace e2e
