/*
 * Writes dates and times in a locale's short date and long time forms without calling QLocale for
 * each value. The constructor compiles both forms into pieces, caches the day and month names, and
 * compares the direct output with QLocale's on probe values; if anything differs, both forms are
 * dropped. text() then uses write() with the compiled forms, or goes back to QLocale when there
 * are none or the value is out of their range. The two forms are kept or dropped together, and
 * text() depends on that.
 */
#include "ado/date_time_text.h"

#include <QRegularExpression>
#include <algorithm>

namespace ado::detail {
namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Collects the digits from the lowest up, pads with zeros to the width and appends them in
// reverse: 7 with width 2 gives "07". The value must be 0 to 9999, since the buffer holds four
// digits. The do loop makes 0 yield one digit.
void appendNumber(QString& out, int value, int width) {
    std::array<char16_t, 4> digits;
    int count = 0;
    do {
        digits[size_t(count++)] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 4);
    for (int i = count; i < width; ++i)
        out += u'0';
    while (count > 0)
        out += QChar(digits[size_t(--count)]);
}

// Dates and times the direct writing is checked against when a locale is read: every
// month and weekday, one- and two-digit days, months, hours, minutes and seconds, years
// with a leading zero in two and in four digits.
std::vector<QDate> probeDates() {
    std::vector<QDate> dates;
    // The day, month * 5 % 28 + 1, gives 6 for January and 5 for December; it stays within 1 to 28
    // and so exists in every month.
    for (int year : {2001, 1987, 2010, 9})
        for (int month = 1; month <= 12; ++month)
            dates.emplace_back(year, month, month * 5 % 28 + 1);
    dates.emplace_back(2011, 12, 31);
    dates.emplace_back(2011, 1, 30);
    return dates;
}

std::vector<QTime> probeTimes() {
    std::vector<QTime> times;
    times.reserve(24 + 2);
    // Varies minutes and seconds along with the hour: hour 13 gives 13:31:49.
    for (int hour = 0; hour < 24; ++hour)
        times.emplace_back(hour, hour * 7 % 60, hour * 13 % 60);
    times.emplace_back(12, 0, 0);
    times.emplace_back(0, 0, 1);
    return times;
}

}  // namespace

DateTimeTextFormat::DateTimeTextFormat(const QLocale& locale) : locale_(locale) {
    // The long time form without its time-zone name.
    timeFormat_ = locale_.timeFormat(QLocale::LongFormat);
    // Takes the spaces before the zone code along, so "h:mm:ss AP tttt" becomes "h:mm:ss AP". The
    // trim below covers a zone code at the front.
    timeFormat_.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    timeFormat_ = timeFormat_.trimmed();
    // appendNumber writes only the digits 0 to 9 of ASCII. For a locale with other digits both
    // forms stay empty and text() uses QLocale.
    if (locale_.zeroDigit() != QLatin1String("0")) return;
    for (int day = 0; day < 7; ++day) {
        // This date is a Monday, so index 0 matches dayOfWeek() 1, as write() expects.
        const QDate monday(2001, 1, 1);
        dayNames_[size_t(day)] = locale_.toString(monday.addDays(day), u"ddd");
        longDayNames_[size_t(day)] = locale_.toString(monday.addDays(day), u"dddd");
    }
    for (int month = 1; month <= 12; ++month) {
        monthNames_[size_t(month - 1)] = locale_.toString(QDate(2001, month, 1), u"MMM");
        longMonthNames_[size_t(month - 1)] = locale_.toString(QDate(2001, month, 1), u"MMMM");
    }
    date_ = compile(locale_.dateFormat(QLocale::ShortFormat));
    time_ = compile(timeFormat_);
    // With AM/PM in the time form, "h" counts 1 to 12.
    twelveHour_ = time_ && std::any_of(time_->begin(), time_->end(),
                                       [](const Piece& p) { return p.code == Code::AmPm; });
    // Has to come last: the check runs write(), which reads the cached names and twelveHour_.
    if (!writesLikeLocale()) {
        date_.reset();
        time_.reset();
    }
}

// The pieces of a form in QLocale's format codes; nullopt when it holds a code written
// only by QLocale. Quotes enclose literal text, two quotes stand for one.
std::optional<DateTimeTextFormat::Form> DateTimeTextFormat::compile(QStringView format) const {
    Form form;
    const auto literal = [&form](QStringView text) {
        // Neighbouring literal characters are gathered into one piece, so write() appends them in
        // one go.
        if (form.empty() || form.back().code != Code::Literal) form.push_back({});
        form.back().text += text;
    };
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'\'') {
            if (i + 1 < n && format[i + 1] == u'\'') {
                literal(u"'");
                i += 2;
                continue;
            }
            // Reads up to the closing quote: 'o''clock' gives o'clock. Without a closing quote the
            // rest of the format is literal.
            for (++i; i < n; ++i) {
                if (format[i] != u'\'') {
                    literal(format.sliced(i, 1));
                } else if (i + 1 < n && format[i + 1] == u'\'') {
                    literal(u"'");
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (!isAsciiLetter(c)) {
            literal(format.sliced(i, 1));
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format[i + run] == c)
            ++run;
        Piece piece;
        // A run longer than the longest code is split, and the remainder is read in the next
        // round: "hhh" becomes "hh" and "h".
        qsizetype take = std::min<qsizetype>(run, 2);
        const auto pick = [&](std::initializer_list<Code> codes) {
            // The codes are listed by length, so a take of 3 for "MMM" picks the third, MonthName.
            piece.code = codes.begin()[take - 1];
        };
        switch (c.unicode()) {
            case u'd':
                take = std::min<qsizetype>(run, 4);
                pick({Code::Day, Code::Day2, Code::DayName, Code::LongDayName});
                break;
            case u'M':
                take = std::min<qsizetype>(run, 4);
                pick({Code::Month, Code::Month2, Code::MonthName, Code::LongMonthName});
                break;
            case u'y':
                // A single "y" is no year code. "yyy" fails too, because "yy" is taken first and
                // leaves one "y" over.
                if (run < 2) return std::nullopt;
                take = run >= 4 ? 4 : 2;
                piece.code = take == 4 ? Code::Year4 : Code::Year2;
                break;
            case u'h':
                pick({Code::Hour, Code::Hour2});
                break;
            case u'H':
                pick({Code::Hour24, Code::Hour24Two});
                break;
            case u'm':
                pick({Code::Minute, Code::Minute2});
                break;
            case u's':
                pick({Code::Second, Code::Second2});
                break;
            case u'a':
            case u'A': {
                // Accepts both "AP" and a lone "A". The code keeps its letter case when passed to
                // QLocale, which supplies the morning text from 1:00 and the afternoon text from
                // 13:00.
                take = i + 1 < n && (format[i + 1] == u'p' || format[i + 1] == u'P') ? 2 : 1;
                const QString code = format.sliced(i, take).toString();
                piece.code = Code::AmPm;
                piece.text = locale_.toString(QTime(1, 0), code);
                piece.pm = locale_.toString(QTime(13, 0), code);
                break;
            }
            default:
                return std::nullopt;
        }
        form.push_back(std::move(piece));
        i += take;
    }
    return form;
}

// Tells whether write() gives the same text as QLocale for every probe. False as well when either
// form failed to compile, which is what makes the constructor drop the two together.
bool DateTimeTextFormat::writesLikeLocale() const {
    const auto has = [](const std::optional<Form>& form, auto test) {
        return form && std::any_of(form->begin(), form->end(),
                                   [&](const Piece& p) { return test(p.code); });
    };
    // These tests rely on the order of the Code enumerators: the date codes come before Hour, the
    // time codes from Hour on. A new code has to be placed accordingly.
    const auto isTimeCode = [](Code c) { return c >= Code::Hour; };
    const auto isDateCode = [](Code c) { return c != Code::Literal && c < Code::Hour; };
    // A time code in the date form would be probed at midnight only, and a date code in the time
    // form on a single day, so such mixed forms are refused.
    if (!date_ || !time_ || has(date_, isTimeCode) || has(time_, isDateCode)) return false;
    QString text;
    for (const QDate& date : probeDates()) {
        text.clear();
        write(text, *date_, date, QTime(0, 0));
        if (text != locale_.toString(date, QLocale::ShortFormat)) return false;
    }
    for (const QTime& time : probeTimes()) {
        text.clear();
        write(text, *time_, QDate(2001, 1, 1), time);
        // Compared using timeFormat_, the same form localeText() uses, so both paths of text()
        // agree.
        if (text != locale_.toString(time, timeFormat_)) return false;
    }
    return true;
}

// Appends to out without clearing it, which lets text() write a date and a time into one string.
// Date and time must be valid, as the name tables are indexed by them.
void DateTimeTextFormat::write(QString& out, const Form& form, QDate date, QTime time) const {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    const int hour = time.hour();
    // On a twelve-hour clock 0 becomes 12, 12 stays and 13 becomes 1; otherwise the hour is
    // unchanged.
    const int clockHour = !twelveHour_ ? hour : hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    for (const Piece& piece : form) {
        switch (piece.code) {
            case Code::Literal:
                out += piece.text;
                break;
            case Code::Day:
            case Code::Day2:
                appendNumber(out, day, piece.code == Code::Day2 ? 2 : 1);
                break;
            case Code::DayName:
                out += dayNames_[size_t(date.dayOfWeek() - 1)];
                break;
            case Code::LongDayName:
                out += longDayNames_[size_t(date.dayOfWeek() - 1)];
                break;
            case Code::Month:
            case Code::Month2:
                appendNumber(out, month, piece.code == Code::Month2 ? 2 : 1);
                break;
            case Code::MonthName:
                out += monthNames_[size_t(month - 1)];
                break;
            case Code::LongMonthName:
                out += longMonthNames_[size_t(month - 1)];
                break;
            case Code::Year2:
                // Keeps the last two digits with a leading zero: 2009 gives "09".
                appendNumber(out, year % 100, 2);
                break;
            case Code::Year4:
                appendNumber(out, year, 4);
                break;
            case Code::Hour:
            case Code::Hour2:
                appendNumber(out, clockHour, piece.code == Code::Hour2 ? 2 : 1);
                break;
            case Code::Hour24:
            case Code::Hour24Two:
                appendNumber(out, hour, piece.code == Code::Hour24Two ? 2 : 1);
                break;
            case Code::Minute:
            case Code::Minute2:
                appendNumber(out, time.minute(), piece.code == Code::Minute2 ? 2 : 1);
                break;
            case Code::Second:
            case Code::Second2:
                appendNumber(out, time.second(), piece.code == Code::Second2 ? 2 : 1);
                break;
            case Code::AmPm:
                out += hour < 12 ? piece.text : piece.pm;
                break;
        }
    }
}

// The slower path through QLocale, with the same layout as text(): date, space, time, and no time
// at exact midnight.
QString DateTimeTextFormat::localeText(QDate date, QTime time) const {
    QString text = locale_.toString(date, QLocale::ShortFormat);
    if (time != QTime(0, 0)) text += QLatin1Char(' ') + locale_.toString(time, timeFormat_);
    return text;
}

QString DateTimeTextFormat::text(QDate date, QTime time) const {
    // The zero date stands for no date at all: a time of day alone.
    if (date == QDate(1899, 12, 30) && time.isValid()) {
        // time_ is empty when the constructor dropped the forms. Midnight on the zero date is
        // still written as a time, unlike on other dates.
        if (!time_) return locale_.toString(time, timeFormat_);
        QString out;
        write(out, *time_, date, time);
        return out;
    }
    // Checking date_ is enough for the use of time_ below, because the constructor keeps both or
    // neither.
    if (!date_ || !date.isValid() || !time.isValid()) return localeText(date, time);
    // Keeps the year within what appendNumber can write: four digits and no sign.
    if (const int year = date.year(); year < 1 || year > 9999) return localeText(date, time);
    // Counts milliseconds, so half a second past midnight still shows a time, as in localeText().
    const bool withTime = time.msecsSinceStartOfDay() != 0;
    QString out;
    out.reserve(withTime ? 32 : 16);
    write(out, *date_, date, time);
    if (withTime) {
        out += u' ';
        write(out, *time_, date, time);
    }
    return out;
}

}  // namespace ado::detail
