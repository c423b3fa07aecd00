#pragma once
// Field values between the database and the program. A cell is kept as the engine stores
// it (null, qlonglong, double, QString or QByteArray); the field's type decides what the
// program sees (a Yes/No as bool, a Date/Time as QDateTime) and how a written value is
// converted for storage.

#include <sqlite3.h>

#include <QByteArrayView>
#include <QDateTime>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace ado::detail {

// The field type of a declared column type ("INTEGER", "VARCHAR(50)", "LONGTEXT" ...);
// 0 when the declaration names no type the schema uses.
int typeFromDeclaration(const char* declared);
// The field type of a value of a column without declaration (an expression).
int typeFromStorage(int storageClass);

void bindCell(sqlite3_stmt* statement, int index, const QVariant& cell);

// What Field::Value gives for a stored cell.
QVariant presentValue(const QVariant& cell, int type);
// A date and time of day in the system's time zone (as the program's clock gives them). One
// that a clock change skips keeps its date and time of day, with the offset from before the
// change.
QDateTime localDateTime(QDate date, QTime time);

// A date text: the stored form, ISO 8601, or a date in the regional day and month order.
// Invalid when it is none of these.
QDateTime parseDateTime(const QString& text);

// The same for a stored text, given as its UTF-8 bytes.
QVariant presentText(QByteArrayView utf8, int type);
// The date and time of day of a text of the stored date form ("yyyy-MM-dd HH:mm:ss" or the
// date alone, at midnight), as they stand; none for any other text or a day no calendar has.
struct WallClock {
    QDate date;
    QTime time;
};
std::optional<WallClock> storedWallClock(QByteArrayView utf8);
// A number that stands for a text of the stored date form ("yyyy-MM-dd HH:mm:ss" or the date
// alone), one for each such text; none for any other text.
std::optional<int64_t> storedFormKey(QByteArrayView utf8);
// The stored cell for a written value; raises 3421 when it cannot be converted.
QVariant storeValue(const QVariant& value, int type);

}  // namespace ado::detail
