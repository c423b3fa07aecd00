#include <gtest/gtest.h>

#include "core/due_rules/display_date.h"

namespace {

// The display date joins names and two-digit numbers written once: every date it writes must
// be the text of the regional settings for the whole format, in scripts with digits of their
// own and in languages whose month names take another form after a day.
TEST(DisplayDate, WritesWhatTheRegionalSettingsWrite) {
    for (const char* name :
         {"en_GB", "en_US", "ru_RU", "pl_PL", "ar_EG", "fa_IR", "my_MM", "ja_JP"}) {
        const regional::RegionalSettings regional{QLocale(name)};
        const maintenance::DisplayDate display(regional);
        const auto expectTheSame = [&](QDate date) {
            EXPECT_EQ(display.write(date.year(), date.month(), date.day()),
                      regional.format(date, display.format()))
                << name << " " << date.toString(Qt::ISODate).toStdString();
        };
        // Every day of a leap year, and a day of every year the engine reaches.
        for (QDate date(2028, 1, 1); date.year() == 2028; date = date.addDays(1))
            expectTheSame(date);
        for (int year = 1601; year <= 9999; ++year)
            expectTheSame(QDate(year, 12, 31));
    }
}

}  // namespace
