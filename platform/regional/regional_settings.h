#pragma once
// The regional settings: weekday and month names, dates written with format codes, and
// date texts read in the regional day and month order. One instance is current for the
// program (the system's locale unless another is installed, as tests do to pin a locale).

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace regional {

class RegionalSettings {
  public:
    explicit RegionalSettings(const QLocale& locale = QLocale::system());

    const QLocale& locale() const { return locale_; }

    // The date written with format codes: "dddd" the long weekday name, "MMMM" the long month
    // name, "dd" and "MM" two digits, "yyyy" four digits.
    QString format(QDate date, const QString& codes) const;

    // The long weekday name of the date, as the code "dddd" writes it.
    const QString& longDayName(QDate date) const {
        return longDayNames_[size_t(date.dayOfWeek() - 1)];
    }

    // Reads a date text: three numbers in the regional day and month order (year first when
    // the first has four digits), or a month name with a day and a year, or with a year
    // alone (its first day). Blanks, "/", "-", "." and "," separate the parts; month names
    // are the long or short ones, in any letter case. nullopt when the text names no date.
    std::optional<QDate> readDate(QStringView text) const;

  private:
    QLocale locale_;
    bool dayFirst_;                        // the regional short date puts the day first
    std::array<QString, 7> longDayNames_;  // Monday first, as QDate::dayOfWeek counts
    QHash<QString, int> monthWords_;       // case-folded month name -> month number
};

// The regional settings in use.
const RegionalSettings& regionalSettings();
// Installs the settings the program uses from now on; nullptr returns to the system's.
void setRegionalSettings(const RegionalSettings* settings);

}  // namespace regional
