// Format: the named formats, the choice between number and date codes, and the value read
// as the one or the other.

#include "runtime/format.h"

#include <cmath>
#include <optional>

#include "regional/regional_settings.h"
#include "runtime/convert.h"
#include "runtime/format_parts.h"

namespace rt {

namespace format {

const QLocale& locale() {
    return regional::regionalSettings().locale();
}

// Always returns at least one section, so callers may read the first unchecked. Quotes and
// backslashes stay in the text, since the section readers interpret them again: 0;"a;b";\; splits
// into 0, "a;b" and \;.
QStringList splitSections(const QString& format) {
    QStringList out{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"') quoted = !quoted;
        // Inside quotes a backslash is an ordinary character; outside it takes the next one along,
        // so an escaped quote opens nothing and an escaped semicolon does not split.
        if (c == u'\\' && i + 1 < format.size() && !quoted) {
            out.last() += c;
            out.last() += format[++i];
        } else if (c == u';' && !quoted) {
            out.append(QString());
        } else {
            out.last() += c;
        }
    }
    return out;
}

}  // namespace format

namespace {

using namespace format;

const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

bool isNull(const QVariant& v) {
    return v.typeId() == QMetaType::Nullptr;
}

bool isDateValue(const QVariant& v) {
    const int type = v.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
}

QDateTime dateTimeOf(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::QDate:
            return QDateTime(v.toDate(), QTime(0, 0));
        case QMetaType::QTime:
            // A time alone gets day 0, so its serial is just the fraction: 06:00 becomes 0.25.
            return QDateTime(kDayZero, v.toTime());
        default:
            return v.toDateTime();
    }
}

// A text read as a number: in the regional form (with grouping), or in the runtime's own.
std::optional<double> numberOfText(const QString& text) {
    const QString t = Trim(text);
    if (t.isEmpty()) return std::nullopt;
    if (t.compare(u"True", Qt::CaseInsensitive) == 0) return -1.0;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0) return 0.0;
    bool ok = false;
    // The regional reading comes first, so where the point groups digits "1.234" is 1234.
    // IsNumeric guards the fallback because CDbl raises error 13 on other text.
    const double regional = locale().toDouble(t, &ok);
    if (ok) return regional;
    if (IsNumeric(t)) return CDbl(t);
    return std::nullopt;
}

// The time of day at the end of a date text ("14:07", "2:07:09 PM"), in the regional long or
// short form or as hours, minutes and seconds.
std::optional<QTime> timeOfText(const QString& text) {
    for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
        QString form = locale().timeFormat(type);
        form.remove(u't');
        const QTime read = locale().toTime(text, form.trimmed());
        if (read.isValid()) return read;
    }
    for (const QString& form : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime read = QTime::fromString(text, form);
        if (read.isValid()) return read;
    }
    return std::nullopt;
}

// A text read as a date and time: the ISO form, the regional date with an optional time, or
// a time alone (on day 0). The common forms are tried first: cells are formatted at every
// paint.
std::optional<QDateTime> dateOfText(const QString& text) {
    QString t = Trim(text);
    // The blank between an ISO date and its time becomes the T of the ISO form; the text is
    // trimmed afresh below because the regional reading splits at that blank.
    if (t.size() > 10 && t[10] == u' ') t[10] = u'T';
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (iso.isValid()) return iso;
    t = Trim(text);
    const qsizetype blank = t.indexOf(u' ');
    // Only a first colon after the first blank marks a date followed by a time. "2:07:09 PM" has
    // its first colon before the blank, so it is not split and can reach the time-only reading.
    const bool withTime = blank > 0 && t.indexOf(u':') > blank;
    if (const std::optional<QDate> date =
            regional::regionalSettings().readDate(withTime ? t.left(blank) : t)) {
        if (!withTime) return QDateTime(*date, QTime(0, 0));
        const std::optional<QTime> time = timeOfText(t.mid(blank + 1));
        // A date with an unreadable rest is refused as a whole instead of losing its time.
        return time ? std::optional<QDateTime>(QDateTime(*date, *time)) : std::nullopt;
    }
    if (!t.contains(u':')) return std::nullopt;
    const std::optional<QTime> time = timeOfText(t);
    return time ? std::optional<QDateTime>(QDateTime(kDayZero, *time)) : std::nullopt;
}

std::optional<double> numberOf(const QVariant& v) {
    if (!v.isValid()) return 0.0;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
    if (isDateValue(v)) return dateSerial(dateTimeOf(v));
    if (v.typeId() == QMetaType::QString) return numberOfText(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QDateTime> dateOf(const QVariant& v) {
    if (isDateValue(v)) return dateTimeOf(v);
    if (v.typeId() == QMetaType::QString) {
        if (std::optional<QDateTime> dt = dateOfText(v.toString())) return dt;
    }
    // Text that is no date may still be a day count, and a number comes here directly: 1.5 is 31
    // December 1899, 12:00.
    const std::optional<double> n = numberOf(v);
    if (!n) return std::nullopt;
    const QDateTime dt = fromDateSerial(*n);
    return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
}

QString generalNumber(double value) {
    QString text = CStr(value);
    text.replace(u'.', locale().decimalPoint());
    return text;
}

QString scientific(double value) {
    QString text = QString::number(value, 'E', 2);
    text.replace(u'.', locale().decimalPoint());
    return text;
}

// Picks the section by the value before rounding. With "0;(0)" -5 gives "(5)"; with "0" alone the
// minus is added here, giving "-5". An empty negative or zero section falls through to the first
// one.
QString sectionsOf(double value, const QStringList& sections) {
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty())
        return formatNumberSection(-value, sections[1]).text;
    if (value == 0 && sections.size() > 2 && !sections[2].isEmpty())
        return formatNumberSection(0, sections[2]).text;
    if (sections[0].isEmpty()) return generalNumber(value);
    const NumberText body = formatNumberSection(std::fabs(value), sections[0]);
    // body.zero tells that rounding left nothing but zeros, so -0.001 under "0.00" shows "0.00"
    // and not "-0.00".
    return value < 0 && !body.zero ? QStringLiteral("-") + body.text : body.text;
}

// Named number formats; nullopt for any other format text.
std::optional<QString> namedNumber(double value, const QString& name) {
    // name must already be in lower case, as Format passes it; isNamedNumber has to list the same
    // names.
    if (name == u"general number") return generalNumber(value);
    if (name == u"currency") return locale().toCurrencyString(value);
    if (name == u"fixed") return sectionsOf(value, {QStringLiteral("0.00")});
    if (name == u"standard") return sectionsOf(value, {QStringLiteral("#,##0.00")});
    if (name == u"percent") return sectionsOf(value, {QStringLiteral("0.00%")});
    if (name == u"scientific") return scientific(value);
    if (name == u"yes/no") return QString::fromLatin1(value != 0 ? "Yes" : "No");
    if (name == u"true/false") return QString::fromLatin1(value != 0 ? "True" : "False");
    if (name == u"on/off") return QString::fromLatin1(value != 0 ? "On" : "Off");
    return std::nullopt;
}

std::optional<QString> namedDate(const QDateTime& dt, const QString& name) {
    if (name == u"general date") return generalDate(dt);
    if (name == u"long date") return longDate(dt.date());
    if (name == u"medium date") return formatDateCodes(dt, QStringLiteral("dd-mmm-yy"));
    if (name == u"short date") return shortDate(dt.date());
    if (name == u"long time") return longTime(dt.time());
    if (name == u"medium time") return formatDateCodes(dt, QStringLiteral("hh:mm AM/PM"));
    if (name == u"short time") return formatDateCodes(dt, QStringLiteral("hh:mm"));
    return std::nullopt;
}

bool isNamedNumber(const QString& name) {
    static const QStringList names{"general number", "currency",   "fixed",
                                   "standard",       "percent",    "scientific",
                                   "yes/no",         "true/false", "on/off"};
    return names.contains(name);
}

bool isNamedDate(const QString& name) {
    static const QStringList names{"general date", "long date",   "medium date", "short date",
                                   "long time",    "medium time", "short time"};
    return names.contains(name);
}

// Empty and Null both give an empty text; what has no numeric reading falls back to the variant's
// own text.
QString plainText(const QVariant& value) {
    if (!value.isValid() || isNull(value)) return {};
    if (value.typeId() == QMetaType::Bool)
        return QString::fromLatin1(value.toBool() ? "True" : "False");
    if (isDateValue(value)) return generalDate(dateTimeOf(value));
    if (value.typeId() == QMetaType::QString) return value.toString();
    const std::optional<double> n = numberOf(value);
    return n ? generalNumber(*n) : value.toString();
}

}  // namespace

// 29 December 1899, 06:00, is one day before day 0 and gives -1.25, while 31 December 1899, 06:00,
// gives 1.25.
double dateSerial(const QDateTime& dateTime) {
    const double days = double(kDayZero.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before day 0 the fraction still counts forward in time, away from the whole days.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime fromDateSerial(double serial) {
    // An unusable count gives an invalid QDateTime, which dateOf turns into no date; the test also
    // keeps the integer conversions below in range.
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return {};
    // Truncation and the absolute fraction mirror dateSerial: -1.25 is day -1 plus a quarter day,
    // 29 December 06:00. A fraction that rounds up to 86400000 ms carries into the next day,
    // because addMSecs is applied to midnight.
    const double whole = std::trunc(serial);
    const qint64 ms = std::llround(std::fabs(serial - whole) * kMsPerDay);
    return QDateTime(kDayZero.addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

QString Format(const QVariant& value, const QString& format) {
    if (format.isEmpty()) return plainText(value);
    const QString name = format.toLower();
    const QStringList sections = splitSections(format);
    // Null is settled before any reading as number or date, and shows only the literal text of a
    // fourth section.
    if (isNull(value)) return sections.size() > 3 ? literalText(sections[3]) : QString();
    // A value that does not read as the format's kind is shown as it is.
    if (!isNamedNumber(name) && (isNamedDate(name) || hasDateCodes(sections[0]))) {
        const std::optional<QDateTime> dt = dateOf(value);
        if (!dt) return plainText(value);
        if (std::optional<QString> named = namedDate(*dt, name)) return *named;
        return formatDateCodes(*dt, sections[0]);
    }
    const std::optional<double> number = numberOf(value);
    // Infinity and NaN have no digits to place, so like unreadable text they take the plain form:
    // "abc" under "0.00" stays "abc".
    if (!number || !std::isfinite(*number)) return plainText(value);
    if (std::optional<QString> named = namedNumber(*number, name)) return *named;
    return sectionsOf(*number, sections);
}

}  // namespace rt
