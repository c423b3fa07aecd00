/*
 * Turns a cell's text into one number of seconds, so that dates, times and both together sort on a
 * single scale. dateKey takes a time off the end first and leaves the rest to the regional
 * settings.
 */
#include "grid/model/date_key.h"

#include <QRegularExpression>

#include "regional/regional_settings.h"

namespace grid {

namespace {

const QDate& dayZero() {
    static const QDate day(1899, 12, 30);
    return day;
}

// A trailing "h:mm[:ss] [AM|PM]"; -1 when there is none or it is no valid time.
int timeSeconds(const QRegularExpressionMatch& match) {
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const QString half = match.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12) return -1;
        // The remainder makes 12 AM hour 0 and 12 PM hour 12; 3 PM becomes 15.
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) return -1;
    return hour * 3600 + minute * 60 + second;
}

}  // namespace

std::optional<double> dateKey(const QString& text) {
    static const QRegularExpression trailingTime(
        QStringLiteral("(?:^|\\s)(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    QString datePart = text.trimmed();
    int seconds = 0;
    const QRegularExpressionMatch match = trailingTime.match(datePart);
    if (match.hasMatch()) {
        seconds = timeSeconds(match);
        if (seconds < 0) return std::nullopt;
        datePart = datePart.left(match.capturedStart()).trimmed();
        // A time alone counts from day zero, so "1:30" gives 5400.
        if (datePart.isEmpty()) return double(seconds);
    }
    if (datePart.isEmpty()) return std::nullopt;
    const std::optional<QDate> date = regional::regionalSettings().readDate(datePart);
    if (!date) return std::nullopt;
    // 1900-01-01 at 1:00 is two days and an hour: 2 * 86400 + 3600 = 176400.
    return double(dayZero().daysTo(*date)) * 86400.0 + seconds;
}

}  // namespace grid
