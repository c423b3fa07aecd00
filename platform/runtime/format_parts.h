#pragma once
// (internal) The pieces of Format: sections of a format text, number sections and date
// codes, all written with the regional settings in use.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace rt::format {

// The regional locale in use.
const QLocale& locale();

// The format text split at ";" outside quotes; quotes and escapes stay in the sections.
QStringList splitSections(const QString& format);

// Whether the section holds a date or time code outside quotes and escapes.
bool hasDateCodes(const QString& section);

// The literal text of a section (quotes and escapes resolved, placeholders dropped), as
// the Null section shows it.
QString literalText(const QString& section);

// A non-negative number through one number section; `zero` tells whether every digit
// shown is 0 (so a negative value keeps no minus sign).
struct NumberText {
    QString text;
    bool zero = true;
};
NumberText formatNumberSection(double value, const QString& section);

// A date and time through date and time codes.
QString formatDateCodes(const QDateTime& dateTime, const QString& codes);

// The regional forms the named formats and the codes c, ddddd, dddddd and ttttt use.
QString shortDate(QDate date);
QString longDate(QDate date);
QString longTime(QTime time);
// The short date, then the long time unless it is midnight; the time alone on day 0.
QString generalDate(const QDateTime& dateTime);

}  // namespace rt::format
