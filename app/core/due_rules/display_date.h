#pragma once
// The next-due engine's display date: "dd MMMM yyyy" where the regional settings read a date
// text day first, else "MMMM dd yyyy". The regional settings write the month names and the
// two-digit numbers in its regional script once, when it is made; a date is then their join,
// the text the regional settings write for the whole format, without the format codes being
// read and the names looked up again for every date.

#include <QDate>
#include <QString>
#include <array>

#include "regional/regional_settings.h"

namespace maintenance {

class DisplayDate {
  public:
    explicit DisplayDate(const regional::RegionalSettings& regional);

    // The format codes of the text.
    const QString& format() const { return format_; }

    // The text of a date of the years 1000 to 9999, where every date the engine gives falls.
    QString write(int year, int month, int day) const;

  private:
    QString format_;
    bool dayFirst_;
    std::array<QString, 12> monthNames_;  // as the code "MMMM" writes them
    std::array<QString, 100> twoDigits_;  // 00 to 99, as the code "yy" writes them
};

}  // namespace maintenance
