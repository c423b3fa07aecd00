/*
 * Turns texts into pieces of SQL and measures or cuts them in the database's characters. SqlQuote
 * is the base: keys that are not whole numbers and LIKE patterns pass through it.
 */
#include "core/sql_text.h"

#include <QRegularExpression>

namespace core {

QString SqlQuote(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('\'');
    for (const QChar c : text) {
        if (c == QChar(0)) continue;
        if (c == QLatin1Char('\'')) quoted += QLatin1Char('\'');
        quoted += c;
    }
    quoted += QLatin1Char('\'');
    return quoted;
}

QString SqlKeyLiteral(const QString& key) {
    // Eighteen digits always fit a signed 64-bit integer; a longer run is quoted as text.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString trimmed = key.trimmed();
    return wholeNumber.match(trimmed).hasMatch() ? trimmed : SqlQuote(trimmed);
}

QString SqlLikePrefix(const QString& prefix) {
    QString escaped;
    escaped.reserve(prefix.size() + 1);
    for (const QChar c : prefix) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // The closing % is added after the escaping, so it alone stays a wildcard: a_b gives LIKE
    // 'a\_b%' ESCAPE '\'.
    return QStringLiteral("LIKE ") + SqlQuote(escaped + QLatin1Char('%')) +
           QStringLiteral(" ESCAPE '\\'");
}

qsizetype SqlLength(const QString& text) {
    return QStringView(text).toUcs4().size();
}

QString SqlLeft(const QString& text, qsizetype characters) {
    qsizetype end = 0;
    for (; characters > 0 && end < text.size(); --characters) {
        // A surrogate without its partner counts as one character.
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

}  // namespace core
