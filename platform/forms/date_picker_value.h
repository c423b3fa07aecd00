#pragma once
// The value of a date picker: one date and time of day, moved by its date parts the way the
// picker's properties move it. A write that would name a date that does not exist, or one
// outside the picker's range (1 January 1601 to 31 December 9999), is refused with runtime
// error 380 and leaves the value as it was. The time of day is kept by every date write.

#include <QDateTime>
#include <compare>

namespace forms {

class DatePickerValue {
  public:
    explicit DatePickerValue(const QDateTime& value);

    // The date and time as a moment of local time.
    QDateTime Value() const;
    // Takes the local date and time of day of the moment.
    void setValue(const QDateTime& value);

    int Year() const { return date_.year(); }
    // The same month and day in that year.
    void setYear(int year);
    int Month() const { return date_.month(); }
    // The same day in that month of the same year.
    void setMonth(int month);
    int Day() const { return date_.day(); }
    // That day of the same month.
    void setDay(int day);
    // 1 (Sunday) to 7 (Saturday).
    int DayOfWeek() const { return date_.dayOfWeek() % 7 + 1; }
    // That weekday of the value's own Sunday-to-Saturday week.
    void setDayOfWeek(int dayOfWeek);

    // Whether the value's month has this day, so that setDay(day) would be taken.
    bool hasDay(int day) const { return day >= 1 && day <= date_.daysInMonth(); }
    // Moves the date by whole days; the time of day stays.
    void addDays(qint64 days);

    // Ordered by date, then time of day, as wall-clock values that no zone shifts.
    friend std::strong_ordering operator<=>(const DatePickerValue& a, const DatePickerValue& b) {
        if (a.date_ != b.date_)
            return a.date_ < b.date_ ? std::strong_ordering::less : std::strong_ordering::greater;
        if (a.time_ != b.time_)
            return a.time_ < b.time_ ? std::strong_ordering::less : std::strong_ordering::greater;
        return std::strong_ordering::equal;
    }
    friend bool operator==(const DatePickerValue&, const DatePickerValue&) = default;

  private:
    void setDate(QDate date);

    QDate date_;
    QTime time_;
};

}  // namespace forms
