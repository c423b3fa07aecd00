#pragma once
// Format: a value shown through a format text, with the separators, names and date forms
// of the regional settings in use (regional/regional_settings.h, which tests pin).
//
// Named formats: "General Number", "Currency", "Fixed", "Standard", "Percent",
// "Scientific", "Yes/No", "True/False", "On/Off", "General Date", "Long Date",
// "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time" (any letter case).
//
// Number codes: 0 and # digit placeholders, . decimal point, , thousands grouping between
// placeholders (next to the decimal point or after the last digit it divides by 1000),
// % percent (multiplies by 100), E+ E- e+ e- exponent, literal text as "quoted", \x or any
// other character. Up to four sections separated by ";": positive (all values when alone),
// negative (drawn without a minus sign of its own), zero, Null. An empty section takes the
// first one's form.
//
// Date and time codes: d dd ddd dddd, ddddd (short date), dddddd (long date), w (weekday,
// Sunday 1), ww (week of the year), m mm mmm mmmm (minutes after an hour code), q, y (day of
// the year), yy yyyy, h hh, n nn, s ss, ttttt (long time), c (general date), AM/PM am/pm A/P
// a/p AMPM (12-hour clock), / and : (the regional separators).
//
// The value: a number, a Boolean (True is -1), a date or time, a text (read as a number,
// or as a date for date codes; a text that is neither is returned unchanged), Empty
// (QVariant()) or Null (a null QVariant of std::nullptr_t). A number given to date codes is a
// day count from 30 December 1899 with the time as its fraction; a date given to number codes
// is that count. Without a format the value is shown as the runtime writes it as text.

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace rt {

QString Format(const QVariant& value, const QString& format = {});

// Day counts from 30 December 1899, the fraction being the time of day.
double dateSerial(const QDateTime& dateTime);
QDateTime fromDateSerial(double serial);

// Null, as a variant.
inline QVariant Null() {
    return QVariant::fromValue(nullptr);
}

}  // namespace rt
