#pragma once
// The steps of the two rule forms that meet days some months lack, taken word for word on
// plain dates, for tests to hold the engine's dates against: where they give a date, the
// program gives the same. They give none where a monthly "On Day" rule meets a second month
// in a row without its day, where its steps go round for ever, and where a yearly rule's date
// or its year step lands on a day its year does not have.

#include <QDateTime>
#include <optional>

namespace literal_steps {

// "Every n Month(s), On Day d" from the start: a month step is 30 × n days, the day set to d,
// a month without it answered once by a further month step, until the date is not earlier
// than the present.
inline std::optional<QDate> monthlyOnDay(int months, int day, const QDateTime& start,
                                         const QDateTime& present) {
    QDateTime date = start;
    do {
        const QDateTime before = date;
        date = date.addDays(30 * months);
        if (!QDate::isValid(date.date().year(), date.date().month(), day)) {
            date = date.addDays(30 * months);
            if (!QDate::isValid(date.date().year(), date.date().month(), day)) return {};
        }
        date.setDate(QDate(date.date().year(), date.date().month(), day));
        if (date == before && date < present) return {};  // the same date again and again
    } while (date < present);
    return date.date();
}

// The month reached by the second month step of the first pass, where "On Day" d is refused
// a second time: its last day.
inline QDate lastDayTwoStepsOn(int months, const QDate& start) {
    const QDate reached = start.addDays(2 * 30 * months);
    return QDate(reached.year(), reached.month(), reached.daysInMonth());
}

// "Every n Year(s),  M d" from the start: the start's date n years on, then month M, day d of
// that year.
inline std::optional<QDate> yearlyOnDate(int years, int month, int day, const QDate& start) {
    const int year = start.year() + years;
    if (!QDate::isValid(year, start.month(), start.day()) || !QDate::isValid(year, month, day))
        return {};
    return QDate(year, month, day);
}

}  // namespace literal_steps
