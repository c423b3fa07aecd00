/*
 * Wraps one SQLite connection with which tests fill a file and read it back. Statements go through
 * run, which reports a failure as a code and message; queries go through rows, which turns each
 * result row into one text, and value takes the first of these.
 */
#pragma once
// The tests' own connection to a database file, with the engine's answers as they come.

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Texts in the tests' messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace database::test {

class SqliteFile {
  public:
    explicit SqliteFile(const QString& path) {
        // Without the create flag, SQLite does not make a missing file, so the path must already
        // name one.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SqliteFile() { sqlite3_close_v2(db_); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    sqlite3* handle() const { return db_; }

    struct Answer {
        int code;  // the extended result code
        QString message;
    };
    // Runs the statements, the value bound to the parameter of any that has one.
    Answer run(const QString& sql, const QVariant& value = {}) {
        const QByteArray text = sql.toUtf8();
        const char* next = text.constData();
        int rc = SQLITE_OK;
        // Each prepare compiles one statement and moves next past it, so a script runs in order
        // and stops at its first failure.
        while (rc == SQLITE_OK && *next) {
            sqlite3_stmt* statement = nullptr;
            rc = sqlite3_prepare_v2(db_, next, -1, &statement, &next);
            // A null statement with SQLITE_OK means only blanks or a comment were left.
            if (rc != SQLITE_OK || !statement) break;
            if (sqlite3_bind_parameter_count(statement) > 0) bind(statement, value);
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            sqlite3_finalize(statement);
        }
        // Finalizing keeps the failed step's error on the connection, so its extended code and
        // message can still be read here.
        return {rc == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(db_),
                QString::fromUtf8(sqlite3_errmsg(db_))};
    }
    // Every row of the query, its fields joined by "|" (Null as "-").
    QStringList rows(const QString& sql) {
        QStringList texts;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList fields;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                fields << (sqlite3_column_type(statement, i) == SQLITE_NULL
                               ? QStringLiteral("-")
                               : QString::fromUtf8(reinterpret_cast<const char*>(
                                     sqlite3_column_text(statement, i))));
            texts << fields.join(u'|');
        }
        sqlite3_finalize(statement);
        return texts;
    }
    // A query without rows gives an empty text.
    QString value(const QString& sql) { return rows(sql).value(0); }

  private:
    // Fills the first parameter only. SQLITE_TRANSIENT makes SQLite copy the text, whose UTF-8
    // buffer is a temporary gone after the call.
    static void bind(sqlite3_stmt* statement, const QVariant& value) {
        if (value.isNull())
            sqlite3_bind_null(statement, 1);
        else if (value.typeId() == QMetaType::QString)
            sqlite3_bind_text(statement, 1, value.toString().toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(statement, 1, value.toLongLong());
    }

    sqlite3* db_ = nullptr;
};

}  // namespace database::test
