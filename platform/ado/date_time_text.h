#pragma once
// A date and time as the program shows them in a text: the regional short date, then the
// long time without its time-zone name unless the time is midnight; a time without a date
// (its date part the zero date, 30 December 1899) is the long time alone. The locale's two forms
// are read once; their common codes (day, month and year as numbers or names, hours,
// minutes, seconds, AM/PM) are then written directly. A form with any other code, a locale
// whose digits or names the direct writing does not reproduce, and dates outside the years
// 1 to 9999 go through QLocale, so the text is always the one QLocale writes.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <array>
#include <optional>
#include <vector>

namespace ado::detail {

class DateTimeTextFormat {
  public:
    explicit DateTimeTextFormat(const QLocale& locale);

    const QLocale& locale() const { return locale_; }
    QString text(QDate date, QTime time) const;

  private:
    enum class Code : uint8_t {
        Literal,
        Day,
        Day2,
        DayName,
        LongDayName,
        Month,
        Month2,
        MonthName,
        LongMonthName,
        Year2,
        Year4,
        Hour,
        Hour2,
        Hour24,
        Hour24Two,
        Minute,
        Minute2,
        Second,
        Second2,
        AmPm
    };
    struct Piece {
        Code code = Code::Literal;
        QString text;  // a literal; for AmPm the morning text
        QString pm;    // for AmPm the afternoon text
    };
    using Form = std::vector<Piece>;

    std::optional<Form> compile(QStringView format) const;
    void write(QString& out, const Form& form, QDate date, QTime time) const;
    QString localeText(QDate date, QTime time) const;
    bool writesLikeLocale() const;

    QLocale locale_;
    QString timeFormat_;
    std::optional<Form> date_;
    std::optional<Form> time_;
    bool twelveHour_ = false;
    std::array<QString, 7> dayNames_, longDayNames_;  // Monday first
    std::array<QString, 12> monthNames_, longMonthNames_;
};

}  // namespace ado::detail
