/*
 * Writes display dates from pieces prepared in advance. The constructor probes the regional
 * settings for the order of day and month, picks the format from it and fills the tables of names
 * and numbers; write then only copies table entries, and must keep the same order as format_.
 */
#include "core/due_rules/display_date.h"

#include <algorithm>

namespace maintenance {
namespace {

// Whether the regional settings read a date text day first: 1/1 and 1/12 then name different
// months.
bool readsDayFirst(const regional::RegionalSettings& regional) {
    const auto monthNameOf = [&regional](const QString& text) {
        const auto date = regional.readDate(text);
        return date ? regional.format(*date, QStringLiteral("MMMM")) : QString();
    };
    return monthNameOf(QStringLiteral("1/1/2010")) != monthNameOf(QStringLiteral("1/12/2010"));
}

}  // namespace

DisplayDate::DisplayDate(const regional::RegionalSettings& regional)
    : dayFirst_(readsDayFirst(regional)) {
    format_ = dayFirst_ ? QStringLiteral("dd MMMM yyyy") : QStringLiteral("MMMM dd yyyy");
    for (int month = 1; month <= 12; ++month)
        monthNames_[size_t(month - 1)] =
            regional.format(QDate(2010, month, 1), QStringLiteral("MMMM"));
    // The years 2000 to 2099 yield every two-digit text in turn: 2007 gives entry 7.
    for (int number = 0; number <= 99; ++number)
        twoDigits_[size_t(number)] =
            regional.format(QDate(2000 + number, 1, 1), QStringLiteral("yy"));
}

QString DisplayDate::write(int year, int month, int day) const {
    // Four-digit years keep both table indexes within 0 to 99: 1987 takes entries 19 and 87.
    Q_ASSERT(QDate::isValid(year, month, day) && year >= 1000 && year <= 9999);
    const QString& dd = twoDigits_[size_t(day)];
    const QString& monthName = monthNames_[size_t(month - 1)];
    // "yyyy": the century's two digits, then the year's in it.
    const QString& century = twoDigits_[size_t(year / 100)];
    const QString& yearInCentury = twoDigits_[size_t(year % 100)];
    // The size must match the parts exactly, the 2 being the blanks, since put copies without
    // checking for room.
    QString text(dd.size() + monthName.size() + century.size() + yearInCentury.size() + 2,
                 Qt::Uninitialized);
    QChar* end = text.data();
    const auto put = [&end](QStringView part) { end = std::copy(part.begin(), part.end(), end); };
    put(dayFirst_ ? dd : monthName);
    put(u" ");
    put(dayFirst_ ? monthName : dd);
    put(u" ");
    put(century);
    put(yearInCentury);
    return text;
}

}  // namespace maintenance
