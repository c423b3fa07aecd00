#include <gtest/gtest.h>

#include "regional/locale_info.h"
#include "regional/regional_settings.h"

namespace {

using regional::GetLocaleInfo;
using regional::RegionalSettings;

struct Item {
    uint32_t item;
    const char* us;  // United States English
    const char* de;  // German, Germany
};

// Items as the system writes them, with its format codes.
const Item kItems[] = {
    {0x0002, "English (United States)", "German (Germany)"},  // language (country)
    {0x0004, "American English", "Deutsch"},                  // native language name
    {0x0006, "United States", "Germany"},                     // country
    {0x000C, ",", ";"},                                       // list separator
    {0x000D, "1", "0"},                                       // U.S. measures, metric
    {0x000E, ".", ","},                                       // decimal separator
    {0x000F, ",", "."},                                       // digit grouping
    {0x0013, "0123456789", "0123456789"},                     // native digits
    {0x0014, "$", "\xe2\x82\xac"},                            // currency symbol
    {0x0015, "USD", "EUR"},                                   // international symbol
    {0x001B, "0", "3"},                                       // currency before / after, blank
    {0x001D, "/", "."},                                       // date separator
    {0x001E, ":", ":"},                                       // time separator
    {0x001F, "M/d/yy", "dd.MM.yy"},                           // short date
    {0x0020, "dddd, MMMM d, yyyy", "dddd, d. MMMM yyyy"},     // long date
    {0x0021, "0", "1"},                                       // month-day-year, day-month-year
    {0x0023, "0", "1"},                                       // twelve hours, twenty-four
    {0x0024, "0", "0"},                                       // short date with century
    {0x0025, "0", "1"},                                       // hours with a leading zero
    {0x0026, "0", "1"},                                       // days with a leading zero
    {0x0028, "AM", "AM"},                                     // morning
    {0x002A, "Monday", "Montag"},                             // first day name
    {0x0030, "Sunday", "Sonntag"},                            // seventh day name
    {0x0031, "Mon", "Mo"},                                    // abbreviated
    {0x0038, "January", "Januar"},                            // first month name
    {0x0043, "December", "Dezember"},                         // twelfth
    {0x0051, "-", "-"},                                       // negative sign
    {0x0059, "en", "de"},                                     // ISO 639
    {0x005A, "US", "DE"},                                     // ISO 3166
    {0x005C, "en-US", "de-DE"},                               // locale name
    {0x0079, "h:mm tt", "HH:mm"},                             // short time
    {0x1001, "English", "German"},                            // English name of the language
    {0x1002, "United States", "Germany"},                     // English name of the country
    {0x1003, "h:mm:ss tt", "HH:mm:ss"},                       // long time, no time zone
    {0x1004, "1252", "1252"},                                 // ANSI code page
    {0x100C, "6", "0"},                                       // first day: Sunday, Monday
    {0x0001 | 0x80000000u, "", ""},                           // not offered
    {0x7777, "", ""},
};

TEST(LocaleInfo, ItemsAsTheSystemWritesThem) {
    const RegionalSettings us(QLocale(QLocale::English, QLocale::UnitedStates));
    const RegionalSettings de(QLocale(QLocale::German, QLocale::Germany));
    for (const Item& i : kItems) {
        SCOPED_TRACE(i.item);
        regional::setRegionalSettings(&us);
        EXPECT_EQ(GetLocaleInfo(i.item), QString::fromUtf8(i.us));
        EXPECT_EQ(GetLocaleInfo(i.item | 0x80000000u), QString::fromUtf8(i.us));
        regional::setRegionalSettings(&de);
        EXPECT_EQ(GetLocaleInfo(i.item), QString::fromUtf8(i.de));
    }
    regional::setRegionalSettings(nullptr);
}

}  // namespace
