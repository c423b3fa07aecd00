// Date and time codes of a format text, and the regional date and time forms.

#include "runtime/format_parts.h"

namespace rt::format {

namespace {

const QDate kDayZero(1899, 12, 30);

QString two(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The first character of a regional form that is not one of its codes.
QString separatorOf(const QString& form, const QString& codes, const QString& fallback) {
    // Blanks and quotes are passed over as well, so "dd.MM.yyyy" gives "." and a form with codes
    // only gives the fallback.
    for (QChar c : form)
        if (!codes.contains(c) && c != u' ' && c != u'\'') return QString(c);
    return fallback;
}

QString dateSeparator() {
    return separatorOf(locale().dateFormat(QLocale::ShortFormat), QStringLiteral("dMy"),
                       QStringLiteral("/"));
}

QString timeSeparator() {
    return separatorOf(locale().timeFormat(QLocale::ShortFormat), QStringLiteral("hHmszaApPt"),
                       QStringLiteral(":"));
}

// Week of the year with weeks starting on Sunday and week 1 holding 1 January.
int weekOfYear(QDate date) {
    const QDate first(date.year(), 1, 1);
    // Qt counts Monday 1 to Sunday 7, and the remainder makes Sunday 0. 2024 began on a Monday
    // (1): 6 January gives (5 + 1) / 7 + 1 = 1, and Sunday 7 January gives (6 + 1) / 7 + 1 = 2.
    const int firstWeekday = first.dayOfWeek() % 7;  // Sunday 0
    return (date.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}

// Expects a lower-case character. t is in the set, but both callers ask for ttttt before they take
// it as a code.
bool isCode(QChar lower) {
    return QStringLiteral("dmyhnswqct").contains(lower);
}

// The length of an AM/PM marker at `at` ("AM/PM", "A/P", "AMPM"), 0 when none is there.
qsizetype markerAt(const QString& codes, qsizetype at) {
    for (const QLatin1String marker :
         {QLatin1String("AM/PM"), QLatin1String("AMPM"), QLatin1String("A/P")}) {
        if (QStringView(codes).mid(at, marker.size()).compare(marker, Qt::CaseInsensitive) == 0)
            return marker.size();
    }
    return 0;
}

QString marker(const QString& written, bool morning) {
    // The length tells the form: four characters are AMPM with the regional texts, three A/P, five
    // AM/PM; for the latter two the first letter's case sets the case of the result.
    if (written.size() == 4) return morning ? locale().amText() : locale().pmText();
    const bool lower = written[0].isLower();
    QString text = written.size() == 3 ? QString(morning ? u'A' : u'P')
                                       : (morning ? QStringLiteral("AM") : QStringLiteral("PM"));
    return lower ? text.toLower() : text;
}

// formatDateCodes asks this before it writes anything, since the marker may follow the hour it
// changes: in "hh:mm AM/PM" 14 must already be written as 02.
bool twelveHourClock(const QString& codes) {
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes[i] == u'"') {
            const qsizetype end = codes.indexOf(u'"', i + 1);
            // After an unclosed quote everything is literal, so no marker can follow.
            if (end < 0) return false;
            i = end;
        } else if (codes[i] == u'\\') {
            ++i;
        } else if (markerAt(codes, i) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString shortDate(QDate date) {
    return locale().toString(date, QLocale::ShortFormat);
}

QString longDate(QDate date) {
    return locale().toString(date, QLocale::LongFormat);
}

QString longTime(QTime time) {
    // The regional long form without the time-zone name.
    QString form = locale().timeFormat(QLocale::LongFormat);
    form.remove(u't');
    // The trim takes away the blank left where the zone stood: "h:mm:ss AP t" becomes "h:mm:ss
    // AP".
    return locale().toString(time, form.trimmed());
}

QString generalDate(const QDateTime& dateTime) {
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // A time on day 0 is a time without a date, so only the time is shown; day 0 at midnight fails
    // this test and shows as a date.
    if (date == kDayZero && time != QTime(0, 0)) return longTime(time);
    if (time == QTime(0, 0)) return shortDate(date);
    return shortDate(date) + u' ' + longTime(time);
}

// Decides in Format whether a text is for dates, skipping what is literal: 0 "days" is a number
// format, while an unquoted d makes it a date format. A/P needs the marker test because neither
// letter is a code of its own.
bool hasDateCodes(const QString& section) {
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        const QChar lower = c.toLower();
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            if (end < 0) return false;
            i = end;
        } else if (c == u'\\' || (lower == u'e' && i + 1 < section.size() &&
                                  (section[i + 1] == u'+' || section[i + 1] == u'-'))) {
            ++i;  // an escaped character, or the sign of an exponent (E+, E-), is no code
        } else if (markerAt(section, i) > 0 || (isCode(lower) && lower != u't') ||
                   QStringView(section).mid(i, 5).compare(u"ttttt", Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString formatDateCodes(const QDateTime& dateTime, const QString& codes) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    const QLocale& loc = locale();
    const bool twelveHour = twelveHourClock(codes);
    QString out;
    // Separators and literal text leave this flag alone; a marker or another code clears it. In
    // "hh:mm dd/mm", for 14:07 on 5 March, the first mm gives 07 and the second, after dd, gives
    // 03.
    bool afterHour = false;  // the last code written was an hour: m means minutes
    for (qsizetype i = 0; i < codes.size();) {
        const QChar c = codes[i];
        if (c == u'"') {
            const qsizetype end = codes.indexOf(u'"', i + 1);
            // An unclosed quote takes the rest of the text as literal.
            const qsizetype stop = end < 0 ? codes.size() : end;
            out += codes.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < codes.size()) out += codes[i + 1];
            i += 2;
            continue;
        }
        // Markers are taken before runs of letters, otherwise the M in "AM/PM" would be written as
        // a month or minutes.
        if (const qsizetype length = markerAt(codes, i)) {
            out += marker(codes.mid(i, length), t.hour() < 12);
            afterHour = false;
            i += length;
            continue;
        }
        if (c == u'/' || c == u':') {
            out += c == u'/' ? dateSeparator() : timeSeparator();
            ++i;
            continue;
        }
        const QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < codes.size() && codes[i + run].toLower() == lc)
            ++run;
        // Any other run, and t in a length other than five, is copied with its letter case as
        // written.
        if (!isCode(lc) || (lc == u't' && run != 5)) {
            out += codes.mid(i, run);
            i += run;
            continue;
        }
        bool hour = false;
        switch (lc.unicode()) {
            case 'd':
                out += run == 1   ? QString::number(d.day())
                       : run == 2 ? two(d.day())
                       : run == 3 ? loc.dayName(d.dayOfWeek(), QLocale::ShortFormat)
                       : run == 4 ? loc.dayName(d.dayOfWeek(), QLocale::LongFormat)
                       : run == 5 ? shortDate(d)
                                  : longDate(d);
                break;
            case 'm':
                // Only m and mm can mean minutes; mmm and mmmm name the month even after an hour.
                if (afterHour && run <= 2)
                    out += run == 1 ? QString::number(t.minute()) : two(t.minute());
                else
                    out += run == 1   ? QString::number(d.month())
                           : run == 2 ? two(d.month())
                           : run == 3 ? loc.monthName(d.month(), QLocale::ShortFormat)
                                      : loc.monthName(d.month(), QLocale::LongFormat);
                break;
            case 'y':
                out += run == 1   ? QString::number(d.dayOfYear())
                       : run == 2 ? two(d.year() % 100)
                                  : QString::number(d.year());
                break;
            case 'h': {
                int h = t.hour();
                // 0 and 12 both show as 12, and 14 becomes 2.
                if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
                out += run == 1 ? QString::number(h) : two(h);
                hour = true;
                break;
            }
            case 'n':
                out += run == 1 ? QString::number(t.minute()) : two(t.minute());
                break;
            case 's':
                out += run == 1 ? QString::number(t.second()) : two(t.second());
                break;
            case 'w':
                // Sunday, 7 in Qt, becomes 1 and Saturday, 6, becomes 7.
                out += QString::number(run == 1 ? d.dayOfWeek() % 7 + 1 : weekOfYear(d));
                break;
            case 'q':
                // In whole numbers March gives 2 / 3 + 1 = 1 and April 3 / 3 + 1 = 2.
                out += QString::number((d.month() - 1) / 3 + 1);
                break;
            case 'c':
                out += generalDate(dateTime);
                break;
            case 't':
                out += longTime(t);
                break;
        }
        afterHour = hour;
        i += run;
    }
    return out;
}

}  // namespace rt::format
