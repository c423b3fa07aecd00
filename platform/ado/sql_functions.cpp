/*
 * Adds str() to a SQLite connection, passing its argument to rt::Str and handing the text back as
 * the SQL result.
 */
#include "ado/sql_functions.h"

#include <QString>

#include "runtime/convert.h"

namespace ado::detail {
namespace {

void resultText(sqlite3_context* context, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLite must copy the text, as bytes is gone on return.
    sqlite3_result_text(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void str(sqlite3_context* context, int, sqlite3_value** args) {
    // Text that reads as a number counts as one: '12' gives " 12", while 'abc' raises the error.
    switch (sqlite3_value_numeric_type(args[0])) {
        case SQLITE_INTEGER:
            resultText(context, rt::Str(double(sqlite3_value_int64(args[0]))));
            return;
        case SQLITE_FLOAT:
            resultText(context, rt::Str(sqlite3_value_double(args[0])));
            return;
        case SQLITE_NULL:
            sqlite3_result_null(context);
            return;
        default:
            sqlite3_result_error(context, "str() needs a number", -1);
    }
}

}  // namespace

// Holds for this connection only, so Session::open calls it each time.
void registerSqlFunctions(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "str", 1, flags, nullptr, str, nullptr, nullptr, nullptr);
}

}  // namespace ado::detail
