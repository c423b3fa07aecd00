/*
 * Reads and writes dates by one locale's conventions. The constructor asks the locale once for its
 * day and month names and its day and month order; readDate then works from those alone, splitting
 * a text into numbers and at most one month name before dateOf checks them against the calendar.
 * One pointer shared by the whole program picks the settings that regionalSettings hands out.
 */
#include "regional/regional_settings.h"

#include <QVarLengthArray>

namespace regional {
namespace {

// Borrowed, not owned: the installed object must outlive its use here. Null selects the system's
// settings.
const RegionalSettings* installed = nullptr;

bool isSeparator(QChar c) {
    return c.isSpace() || c == u'/' || c == u'-' || c == u'.' || c == u',';
}

// True for an empty token too, so readDate drops empty parts first.
bool isNumber(QStringView token) {
    for (QChar c : token)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The name as it reads once separators are dropped ("janv." is read as "janv").
QString monthWord(const QString& name) {
    QString word = name;
    word.removeIf(isSeparator);
    return word.toCaseFolded();
}

// The regional short date decides which of day and month comes first; a year-first
// order keeps month before day.
bool shortDateHasDayFirst(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    return day >= 0 && month >= 0 && day < month;
}

// A short year is taken literally: "1/2/10" gives the year 10, not 2010.
std::optional<QDate> dateOf(QStringView year, int month, QStringView day) {
    if (year.size() > 4 || day.size() > 2) return std::nullopt;
    const QDate date(year.toInt(), month, day.toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace

RegionalSettings::RegionalSettings(const QLocale& locale)
    : locale_(locale), dayFirst_(shortDateHasDayFirst(locale)) {
    for (int day = 1; day <= 7; ++day)
        longDayNames_[size_t(day - 1)] = locale_.dayName(day, QLocale::LongFormat);
    for (int month = 1; month <= 12; ++month) {
        for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            monthWords_.insert(monthWord(locale_.monthName(month, type)), month);
            monthWords_.insert(monthWord(locale_.standaloneMonthName(month, type)), month);
        }
    }
}

QString RegionalSettings::format(QDate date, const QString& codes) const {
    return locale_.toString(date, codes);
}

std::optional<QDate> RegionalSettings::readDate(QStringView text) const {
    QVarLengthArray<QStringView, 4> numbers;
    int month = 0;
    qsizetype from = 0;
    // Runs one step past the last character, so that the end of the text closes the last part.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i])) continue;
        const QStringView part = text.sliced(from, i - from);
        from = i + 1;
        if (part.isEmpty()) continue;
        if (isNumber(part)) {
            if (numbers.size() == 3) return std::nullopt;
            numbers.append(part);
        } else {
            // An unknown word gives 0, which no month uses.
            const int named = monthWords_.value(part.toString().toCaseFolded());
            if (named == 0 || month != 0) return std::nullopt;
            month = named;
        }
    }
    if (month != 0) {
        // The numbers keep their text order, so "March 15 2012" and "15 March 2012" both give 15,
        // then 2012; "2012 March 15" is refused because "2012" is too long for a day.
        if (numbers.size() == 2) return dateOf(numbers[1], month, numbers[0]);
        if (numbers.size() == 1) return dateOf(numbers[0], month, u"1");
        return std::nullopt;
    }
    if (numbers.size() != 3) return std::nullopt;
    const QStringView first = numbers[0], second = numbers[1], third = numbers[2];
    if (first.size() == 4)
        return second.size() <= 2 ? dateOf(first, second.toInt(), third) : std::nullopt;
    if (first.size() > 2 || second.size() > 2) return std::nullopt;
    return dayFirst_ ? dateOf(third, second.toInt(), first) : dateOf(third, first.toInt(), second);
}

const RegionalSettings& regionalSettings() {
    // Built on the first call, even when other settings are installed.
    static const RegionalSettings system;
    return installed ? *installed : system;
}

void setRegionalSettings(const RegionalSettings* settings) {
    installed = settings;
}

}  // namespace regional
