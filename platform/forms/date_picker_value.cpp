#include "forms/date_picker_value.h"

#include "runtime/error.h"

namespace forms {
namespace {

const QDate kMinDate(1601, 1, 1);
const QDate kMaxDate(9999, 12, 31);

}  // namespace

DatePickerValue::DatePickerValue(const QDateTime& value) {
    setValue(value);
}

QDateTime DatePickerValue::Value() const {
    // Counted from the start of the day, so that a time of day that a daylight-saving change
    // skips still names a moment (the one after the change) instead of none.
    return date_.startOfDay().addMSecs(time_.msecsSinceStartOfDay());
}

void DatePickerValue::setValue(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    setDate(local.date());
    time_ = local.time();
}

void DatePickerValue::setYear(int year) {
    setDate(QDate(year, date_.month(), date_.day()));
}

void DatePickerValue::setMonth(int month) {
    setDate(QDate(date_.year(), month, date_.day()));
}

void DatePickerValue::setDay(int day) {
    setDate(QDate(date_.year(), date_.month(), day));
}

void DatePickerValue::setDayOfWeek(int dayOfWeek) {
    if (dayOfWeek < 1 || dayOfWeek > 7) rt::raise(rt::err::InvalidPropertyValue);
    setDate(date_.addDays(dayOfWeek - DayOfWeek()));
}

void DatePickerValue::addDays(qint64 days) {
    // Any step longer than the whole range leaves it; refusing it early keeps the day count
    // from overflowing.
    if (days < -kMinDate.daysTo(kMaxDate) || days > kMinDate.daysTo(kMaxDate))
        rt::raise(rt::err::InvalidPropertyValue);
    setDate(date_.addDays(days));
}

void DatePickerValue::setDate(QDate date) {
    if (!date.isValid() || date < kMinDate || date > kMaxDate)
        rt::raise(rt::err::InvalidPropertyValue);
    date_ = date;
}

}  // namespace forms
