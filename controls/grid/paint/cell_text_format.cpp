/*
 * Turns a stored cell text into display text through a format string in the style of Visual
 * Basic's Format. For a date format FormatCellText first tries readDateTime and formatDate;
 * otherwise, or when that reading fails, a numeric text goes to formatNumber. Text that is neither
 * comes back as stored. formatNumber resolves the named formats, splits others into sections and
 * leaves the digit layout to formatNumberSection. The locale is asked for at each use.
 */
#include "grid/paint/cell_text_format.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "regional/regional_settings.h"
#include "runtime/convert.h"

namespace grid {

namespace {

const QLocale& locale() {
    return regional::regionalSettings().locale();
}

// Meant for ungrouped texts with a plain '.', as QString::number writes them; each point in the
// text is replaced.
QString localised(QString number) {
    number.replace(QLatin1Char('.'), locale().decimalPoint());
    return number;
}

// The format's sections split at ";" outside quotes.
QStringList sections(const QString& format) {
    // Starts with one empty section, so the result has a first element even for an empty format.
    QStringList out{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('"')) quoted = !quoted;
        if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            // The backslash is kept with its character, because formatNumberSection has to see the
            // escape again. An escaped ";" therefore does not split.
            out.last() += c;
            out.last() += format[++i];
            continue;
        }
        if (c == QLatin1Char(';') && !quoted)
            out.append(QString());
        else
            out.last() += c;
    }
    return out;
}

// First scans the section into counts and literals, then formats the magnitude to that shape.
// 1234.5 with "#,##0.00" finds one integer zero, two decimal zeros and grouping, and gives
// "1,234.50" with English separators.
QString formatNumberSection(double value, const QString& section) {
    // Literal text before and after the placeholders, and the placeholders' shape.
    QString prefix, suffix;
    int intZeros = 0, decZeros = 0, decHashes = 0;
    bool seenDigit = false, inDecimals = false, grouping = false, percent = false;
    bool quoted = false, afterDigits = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QString* literal = afterDigits ? &suffix : &prefix;
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) {
            *literal += c;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            *literal += section[++i];
            continue;
        }
        const bool digit = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (digit && !afterDigits) {
            seenDigit = true;
            if (inDecimals)
                (c == QLatin1Char('0') ? decZeros : decHashes) += 1;
            else if (c == QLatin1Char('0'))
                ++intZeros;
            continue;
        }
        if (c == QLatin1Char('.') && !afterDigits) {
            inDecimals = true;
            seenDigit = true;
            continue;
        }
        // A comma groups only after a digit placeholder and before the decimal point; elsewhere it
        // is literal text.
        if (c == QLatin1Char(',') && seenDigit && !inDecimals && !afterDigits) {
            grouping = true;
            continue;
        }
        // The sign is also kept as literal text, so 0.125 with "0.0%" is scaled to 12.5 and shown
        // as "12.5%".
        if (c == QLatin1Char('%')) percent = true;
        if (seenDigit) afterDigits = true;
        (afterDigits ? suffix : prefix) += c;
    }
    if (percent) value *= 100;
    const int decimals = decZeros + decHashes;
    // Rounds to the full number of decimal placeholders first; the loop below then drops zeros
    // that only "#" asked for. With "0.0##", 2.5 becomes "2.500" and is cut back to "2.5", and 2
    // becomes "2.0".
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString intPart = digits.section(QLatin1Char('.'), 0, 0);
    QString decPart = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    while (decPart.size() > decZeros && decPart.endsWith(QLatin1Char('0')))
        decPart.chop(1);
    // Without a "0" before the point a zero integer part disappears: 0.5 with "#.00" gives ".50".
    if (intPart == QLatin1String("0") && intZeros == 0) intPart.clear();
    // Padding comes before grouping so that the added zeros are grouped too: 5 with "0,000"
    // becomes "0005", then "0,005".
    while (intPart.size() < intZeros)
        intPart.prepend(QLatin1Char('0'));
    if (grouping) {
        const QString sep = locale().groupSeparator();
        // Works from the right, so an insertion does not shift the positions still to come.
        // 1234567 is split at 4 and then at 1; stopping above 0 avoids a leading separator.
        for (qsizetype at = intPart.size() - 3; at > 0; at -= 3)
            intPart.insert(at, sep);
    }
    QString number = intPart;
    // The decimal point is written only if decimals remain, so 5 with "0.##" gives "5".
    if (!decPart.isEmpty()) number += locale().decimalPoint() + decPart;
    return prefix + number + suffix;
}

QString formatNumber(double value, const QString& format) {
    const QString named = format.toLower();
    if (named == QLatin1String("general number")) return GeneralNumber(value);
    if (named == QLatin1String("currency")) return locale().toCurrencyString(value);
    if (named == QLatin1String("fixed")) return formatNumberSection(value, QStringLiteral("0.00"));
    if (named == QLatin1String("standard"))
        return formatNumberSection(value, QStringLiteral("#,##0.00"));
    if (named == QLatin1String("percent"))
        return formatNumberSection(value, QStringLiteral("0.00%"));
    if (named == QLatin1String("scientific")) return localised(QString::number(value, 'E', 2));
    if (named == QLatin1String("yes/no"))
        return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (named == QLatin1String("true/false"))
        return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (named == QLatin1String("on/off"))
        return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    const QStringList parts = sections(format);
    // The second section brings its own sign marks, so it gets the magnitude: -1.5 with
    // "0.00;(0.00)" gives "(1.50)". An empty second or third section falls back to the first.
    if (value < 0 && parts.size() > 1 && !parts[1].isEmpty())
        return formatNumberSection(-value, parts[1]);
    if (value == 0 && parts.size() > 2 && !parts[2].isEmpty())
        return formatNumberSection(0, parts[2]);
    // formatNumberSection drops the sign, so the minus goes in front here, before any literal
    // prefix.
    const QString body = formatNumberSection(value, parts[0]);
    return value < 0 ? QStringLiteral("-") + body : body;
}

// The year-first forms are tried before the regional reading. The text is split at its first blank
// only if it holds a colon; a date written with blanks and no time goes to readDate whole.
std::optional<QDateTime> readDateTime(const QString& text) {
    const QString t = rt::Trim(text);
    for (const QString& f : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) return dt;
    }
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QString datePart = blank > 0 && t.contains(QLatin1Char(':')) ? t.left(blank) : t;
    const std::optional<QDate> d = regional::regionalSettings().readDate(datePart);
    if (!d) return std::nullopt;
    QTime time(0, 0);
    if (datePart != t) {
        const QTime parsed = locale().toTime(t.mid(blank + 1), QLocale::ShortFormat);
        // A time that cannot be read leaves midnight, and the date is still used.
        if (parsed.isValid()) time = parsed;
    }
    return QDateTime(*d, time);
}

QString formatDate(const QDateTime& dt, const QString& format) {
    const QString named = format.toLower();
    const QLocale& loc = locale();
    if (named == QLatin1String("general date")) {
        const QString date = loc.toString(dt.date(), QLocale::ShortFormat);
        // Midnight counts as having no time, so only the date is shown.
        return dt.time() == QTime(0, 0)
                   ? date
                   : date + QLatin1Char(' ') + loc.toString(dt.time(), QLocale::LongFormat);
    }
    if (named == QLatin1String("long date")) return loc.toString(dt.date(), QLocale::LongFormat);
    if (named == QLatin1String("medium date"))
        return dt.date().toString(QStringLiteral("dd-MMM-yy"));
    if (named == QLatin1String("short date")) return loc.toString(dt.date(), QLocale::ShortFormat);
    if (named == QLatin1String("long time")) return loc.toString(dt.time(), QLocale::LongFormat);
    if (named == QLatin1String("medium time"))
        return dt.time().toString(QStringLiteral("hh:mm AP"));
    if (named == QLatin1String("short time")) return dt.time().toString(QStringLiteral("HH:mm"));

    QString out;
    // Decides what "m" means: straight after an hour code, with only colons or blanks between, one
    // or two of them are minutes, otherwise the month. "h:mm" at 9:05 gives "9:05", while the "mm"
    // in "dd/mm" is the month.
    bool lastWasHour = false;
    // The marker usually stands after the hours, so the whole format is searched before the first
    // hour is written.
    const bool twelveHour = format.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"')) {
            const qsizetype end = format.indexOf(QLatin1Char('"'), i + 1);
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            // A quote that is not closed takes the rest of the format as literal text.
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
            continue;
        }
        // Has to be tested before the letter runs, which would take its "M" for a month. The case
        // of the first letter sets the case of the mark.
        if (format.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool am = dt.time().hour() < 12;
            QString mark = am ? QStringLiteral("AM") : QStringLiteral("PM");
            if (format[i].isLower()) mark = mark.toLower();
            out += mark;
            i += 5;
            continue;
        }
        // Counts equal letters regardless of case; the length of the run chooses between plain
        // number, two digits, short name and long name.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == lc)
            ++run;
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        const QDate d = dt.date();
        const QTime t = dt.time();
        if (lc == QLatin1Char('d')) {
            out += run == 1   ? QString::number(d.day())
                   : run == 2 ? two(d.day())
                   : run == 3 ? loc.dayName(d.dayOfWeek(), QLocale::ShortFormat)
                              : loc.dayName(d.dayOfWeek(), QLocale::LongFormat);
        } else if (lc == QLatin1Char('m') && (lastWasHour && run <= 2)) {
            out += run == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (lc == QLatin1Char('m')) {
            out += run == 1   ? QString::number(d.month())
                   : run == 2 ? two(d.month())
                   : run == 3 ? loc.monthName(d.month(), QLocale::ShortFormat)
                              : loc.monthName(d.month(), QLocale::LongFormat);
        } else if (lc == QLatin1Char('y')) {
            out += run <= 2 ? two(d.year() % 100) : QString::number(d.year());
        } else if (lc == QLatin1Char('h')) {
            int hour = t.hour();
            // Both 0 and 12 show as 12, and 13 shows as 1.
            if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
            out += run == 1 ? QString::number(hour) : two(hour);
        } else if (lc == QLatin1Char('n')) {
            out += run == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (lc == QLatin1Char('s')) {
            out += run == 1 ? QString::number(t.second()) : two(t.second());
        } else if (c == QLatin1Char('/')) {
            out += loc.dateFormat(QLocale::ShortFormat).contains(QLatin1Char('.'))
                       ? QStringLiteral(".")
                       : QStringLiteral("/");
        } else {
            out += format.mid(i, run);
        }
        // Colons and blanks leave the state alone, so the minutes are still recognised after
        // "hh:".
        if (lc != QLatin1Char(':') && lc != QLatin1Char(' ')) lastWasHour = lc == QLatin1Char('h');
        i += run;
    }
    return out;
}

// One date letter is enough, even inside quotes. A number format with literal text such as "pcs"
// counts because of its "s"; FormatCellText still gets to the number when the text does not read
// as a date.
bool looksLikeDateFormat(const QString& format) {
    static const QStringList named{"general date", "long date",   "medium date", "short date",
                                   "long time",    "medium time", "short time"};
    if (named.contains(format.toLower())) return true;
    for (QChar c : format) {
        const QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('y') || l == QLatin1Char('m') ||
            l == QLatin1Char('h') || l == QLatin1Char('n') || l == QLatin1Char('s'))
            return true;
    }
    return false;
}

}  // namespace

QString GeneralNumber(double value) {
    return localised(rt::CStr(value));
}

QString FormatCellText(const QString& text, const QString& format) {
    if (format.isEmpty()) return text;
    static const QStringList namedNumbers{"general number", "currency",   "fixed",
                                          "standard",       "percent",    "scientific",
                                          "yes/no",         "true/false", "on/off"};
    // Names such as "standard" or "yes/no" contain date letters and would pass for date formats,
    // so they are ruled out first.
    const bool numberFormat = namedNumbers.contains(format.toLower());
    if (!numberFormat && looksLikeDateFormat(format)) {
        if (const std::optional<QDateTime> dt = readDateTime(text)) return formatDate(*dt, format);
    }
    if (rt::IsNumeric(text)) return formatNumber(rt::CDbl(text), format);
    return text;
}

}  // namespace grid
