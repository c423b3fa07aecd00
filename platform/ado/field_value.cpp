#include "ado/field_value.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ado/enums.h"
#include "ado/errors.h"
#include "regional/regional_settings.h"
#include "runtime/convert.h"

namespace ado::detail {
namespace {

const QString kStoredDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

[[noreturn]] void cannotConvert() {
    raise(err::DataConversion);
}

bool isTextual(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar;
}

// A text read as a number: the C locale first, then the regional one.
std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    double d = QLocale::c().toDouble(text, &ok);
    if (!ok) d = regional::regionalSettings().locale().toDouble(text, &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<bool> parseBoolean(const QString& text) {
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (const auto d = parseNumber(text)) return *d != 0;
    return std::nullopt;
}

const QTimeZone& systemZone() {
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

// A date and time of day in the system's time zone. One that a clock change skips (midnight
// of the day Santiago's clocks go forward at 00:00) is no moment of the zone; it is given with
// the offset from before the change, so that it keeps its date and time of day and is stored
// again as it was read.
QDateTime zonedDateTime(QDate date, QTime time) {
    QDateTime zoned(date, time, systemZone());
    if (zoned.isValid() || !date.isValid() || !time.isValid()) return zoned;
    // A day earlier is before the change: clocks change at most once a day.
    const int offsetBefore =
        systemZone().offsetFromUtc(QDateTime(date, time, QTimeZone::utc()).addDays(-1));
    return QDateTime(date, time, QTimeZone(offsetBefore));
}

// A date and time of day in the stored form, as they stand: no zone is asked about them.
QString wallClockText(QDate date, QTime time) {
    return QDateTime(date, time, QTimeZone::utc()).toString(kStoredDateTime);
}

// A moment as stored: its date and time of day as given where the system's zone reads them as
// the same moment (or, for a local time a clock change skips, as the one they name), else its
// date and time of day in the system's zone.
QString storedText(const QDateTime& when) {
    if (!when.isValid() || localDateTime(when.date(), when.time()) == when)
        return wallClockText(when.date(), when.time());
    return when.toTimeZone(systemZone()).toString(kStoredDateTime);
}

// A date and time to the second in the years 1 to 9999 as the number yyyyMMddHHmmss.
using Stamp = int64_t;

Stamp stampOf(int year, int month, int day, int hour, int minute, int second) {
    return ((((Stamp(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
}

// Placing a date in the time zone looks its offset up, which costs many times more than
// reading the text. A result holds many equal dates, so recent ones are kept and shared
// (a QDateTime copy only counts a reference).
class RecentDateTimes {
  public:
    const QDateTime* find(Stamp stamp) const {
        const Entry& e = entries_[slotOf(stamp)];
        return e.stamp == stamp ? &e.value : nullptr;
    }
    const QDateTime& keep(Stamp stamp, QDateTime value) {
        Entry& e = entries_[slotOf(stamp)];
        e.stamp = stamp;
        e.value = std::move(value);
        return e.value;
    }

  private:
    struct Entry {
        Stamp stamp = -1;
        QDateTime value;
    };
    static size_t slotOf(Stamp stamp) {
        return size_t(uint64_t(stamp) * 0x9E3779B97F4A7C15ull >> 52);
    }
    std::vector<Entry> entries_ = std::vector<Entry>(size_t(1) << 12);
};

RecentDateTimes& recentDateTimes() {
    thread_local RecentDateTimes recent;
    return recent;
}

// The numbers of the stored form "yyyy-MM-dd HH:mm:ss" (or its date alone), read without a
// format parser; none for any other text.
struct StoredForm {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool withTime = false;
    Stamp stamp() const { return stampOf(year, month, day, hour, minute, second); }
};

template <typename Text>
std::optional<StoredForm> readStoredForm(const Text& text) {
    const auto at = [&](qsizetype i) { return char16_t(QChar(text[i]).unicode()); };
    bool digitsOnly = true;
    const auto digits = [&](qsizetype from, qsizetype count) {
        int n = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            digitsOnly = digitsOnly && at(i) >= u'0' && at(i) <= u'9';
            n = n * 10 + (at(i) - u'0');
        }
        return n;
    };
    const qsizetype size = text.size();
    if (size != 10 && size != 19) return std::nullopt;
    if (at(4) != u'-' || at(7) != u'-') return std::nullopt;
    StoredForm form;
    form.withTime = size == 19;
    if (form.withTime && (at(10) != u' ' || at(13) != u':' || at(16) != u':')) return std::nullopt;
    form.year = digits(0, 4);
    form.month = digits(5, 2);
    form.day = digits(8, 2);
    if (form.withTime) {
        form.hour = digits(11, 2);
        form.minute = digits(14, 2);
        form.second = digits(17, 2);
    }
    if (!digitsOnly) return std::nullopt;
    return form;
}

template <typename Text>
std::optional<QDateTime> parseStoredForm(const Text& text) {
    const std::optional<StoredForm> form = readStoredForm(text);
    if (!form) return std::nullopt;
    const Stamp stamp = form->stamp();
    if (const QDateTime* known = recentDateTimes().find(stamp)) return *known;
    const QDate date(form->year, form->month, form->day);
    const QTime time(form->hour, form->minute, form->second);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return recentDateTimes().keep(stamp, zonedDateTime(date, time));
}

}  // namespace

std::optional<WallClock> storedWallClock(QByteArrayView utf8) {
    const std::optional<StoredForm> form = readStoredForm(utf8);
    if (!form) return std::nullopt;
    WallClock clock{QDate(form->year, form->month, form->day),
                    QTime(form->hour, form->minute, form->second)};
    if (!clock.date.isValid() || !clock.time.isValid()) return std::nullopt;
    return clock;
}

std::optional<int64_t> storedFormKey(QByteArrayView utf8) {
    const std::optional<StoredForm> form = readStoredForm(utf8);
    if (!form) return std::nullopt;
    return form->stamp() * 2 + (form->withTime ? 1 : 0);
}

QDateTime localDateTime(QDate date, QTime time) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999 || !time.isValid() || time.msec() != 0)
        return zonedDateTime(date, time);
    const Stamp stamp = stampOf(year, month, day, time.hour(), time.minute(), time.second());
    if (const QDateTime* known = recentDateTimes().find(stamp)) return *known;
    return recentDateTimes().keep(stamp, zonedDateTime(date, time));
}

QDateTime parseDateTime(const QString& text) {
    if (const auto stored = parseStoredForm(text)) return *stored;
    // Both forms have dashes and colons: a text without them (a regional date such as
    // "14 December 2026") skips the parser, which costs tens of microseconds a try.
    if (text.contains(u'-') && text.contains(u':')) {
        for (const QString& format :
             {QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm")}) {
            const QDateTime parsed = QDateTime::fromString(text, format);
            if (parsed.isValid()) return localDateTime(parsed.date(), parsed.time());
        }
    }
    if (const auto date = regional::regionalSettings().readDate(text))
        return localDateTime(*date, QTime(0, 0));
    return {};
}

namespace {

double toDouble(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    if (isTextual(value)) {
        const QString text = value.toString().trimmed();
        if (const auto d = parseNumber(text)) return *d;
        if (const auto b = parseBoolean(text)) return *b ? -1 : 0;
        cannotConvert();
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d)) cannotConvert();
    return d;
}

int64_t toInteger(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? -1 : 0;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
            return value.toLongLong();
        case QMetaType::ULongLong:
            if (value.toULongLong() > uint64_t(std::numeric_limits<int64_t>::max()))
                cannotConvert();
            return value.toLongLong();
        default:
            break;
    }
    if (isTextual(value)) {
        bool ok = false;
        const qlonglong whole = value.toString().trimmed().toLongLong(&ok);
        if (ok) return whole;
    }
    // Halves round to even, as the system's conversion to a whole number does.
    const double d = rt::roundHalfEven(toDouble(value));
    if (std::fabs(d) >= 9.2e18) cannotConvert();
    return int64_t(d);
}

QString toText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
        case QMetaType::Float:
            return rt::CStr(value.toDouble());
        case QMetaType::QDateTime:
            return wallClockText(value.toDateTime().date(), value.toDateTime().time());
        case QMetaType::QDate:
            return wallClockText(value.toDate(), QTime(0, 0));
        case QMetaType::QByteArray:
            cannotConvert();
        default:
            if (!value.canConvert<QString>()) cannotConvert();
            return value.toString();
    }
}

QString toStoredDate(const QVariant& value) {
    QDateTime when;
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            when = value.toDateTime();
            break;
        case QMetaType::QDate:
            when = localDateTime(value.toDate(), QTime(0, 0));
            break;
        default:
            if (!isTextual(value)) cannotConvert();
            when = parseDateTime(value.toString().trimmed());
    }
    if (!when.date().isValid() || !when.time().isValid()) cannotConvert();
    return storedText(when);
}

}  // namespace

int typeFromDeclaration(const char* declared) {
    if (!declared) return 0;
    const QString word =
        QString::fromUtf8(declared).section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    if (word == QLatin1String("INTEGER") || word == QLatin1String("INT") ||
        word == QLatin1String("LONG") || word == QLatin1String("BIGINT"))
        return adInteger;
    if (word == QLatin1String("SMALLINT")) return adSmallInt;
    if (word == QLatin1String("DOUBLE") || word == QLatin1String("REAL") ||
        word == QLatin1String("FLOAT"))
        return adDouble;
    if (word == QLatin1String("DATETIME") || word == QLatin1String("DATE")) return adDate;
    if (word == QLatin1String("BOOLEAN")) return adBoolean;
    if (word == QLatin1String("LONGTEXT")) return adLongVarWChar;
    if (word == QLatin1String("BLOB")) return adLongVarBinary;
    if (word == QLatin1String("TEXT") || word == QLatin1String("VARCHAR") ||
        word == QLatin1String("CHAR"))
        return adVarWChar;
    return 0;
}

int typeFromStorage(int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER:
            return adInteger;
        case SQLITE_FLOAT:
            return adDouble;
        case SQLITE_BLOB:
            return adLongVarBinary;
        default:
            return adVarWChar;
    }
}

void bindCell(sqlite3_stmt* statement, int index, const QVariant& cell) {
    switch (cell.typeId()) {
        case QMetaType::LongLong:
            sqlite3_bind_int64(statement, index, cell.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, index, cell.toDouble());
            break;
        case QMetaType::QString: {
            // An explicit length keeps every character, U+0000 included.
            const QByteArray bytes = cell.toString().toUtf8();
            sqlite3_bind_text64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = cell.toByteArray();
            sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(statement, index);
    }
}

QVariant presentValue(const QVariant& cell, int type) {
    if (cell.isNull()) return cell;
    switch (type) {
        case adBoolean:
            if (cell.typeId() == QMetaType::LongLong) return QVariant(cell.toLongLong() != 0);
            return cell;
        case adDate:
            if (cell.typeId() == QMetaType::QString) {
                const QDateTime when = parseDateTime(cell.toString());
                if (when.isValid()) return QVariant(when);
            }
            return cell;
        default:
            return cell;
    }
}

QVariant presentText(QByteArrayView utf8, int type) {
    if (type != adDate) return QVariant(QString::fromUtf8(utf8));
    if (const auto stored = parseStoredForm(utf8)) return QVariant(*stored);
    return presentValue(QVariant(QString::fromUtf8(utf8)), type);
}

QVariant storeValue(const QVariant& value, int type) {
    if (value.isNull()) return QVariant();
    const bool emptyText = isTextual(value) && value.toString().trimmed().isEmpty();
    switch (type) {
        case adInteger:
            if (emptyText) return QVariant();
            return QVariant(qlonglong(toInteger(value)));
        case adSmallInt: {
            if (emptyText) return QVariant();
            const int64_t n = toInteger(value);
            if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
                cannotConvert();
            return QVariant(qlonglong(n));
        }
        case adBoolean: {
            if (emptyText) return QVariant();
            if (isTextual(value)) {
                const auto b = parseBoolean(value.toString().trimmed());
                if (!b) cannotConvert();
                return QVariant(qlonglong(*b ? -1 : 0));
            }
            return QVariant(qlonglong(toDouble(value) != 0 ? -1 : 0));
        }
        case adDouble:
            if (emptyText) return QVariant();
            return QVariant(toDouble(value));
        case adDate:
            if (emptyText) return QVariant();
            return QVariant(toStoredDate(value));
        case adLongVarBinary:
            if (value.typeId() != QMetaType::QByteArray) cannotConvert();
            return value;
        default:
            return QVariant(toText(value));
    }
}

}  // namespace ado::detail
