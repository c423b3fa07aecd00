/*
 * Checks the regional settings mostly against named locales, so that expected texts and dates do
 * not hang on the machine's own. Writing is compared directly, while reading runs from a table of
 * locale, text and expected date, one test case per row. The last test changes the program-wide
 * current settings and puts them back.
 */
#include <gtest/gtest.h>

#include "regional/regional_settings.h"
#include "testsupport/case_name.h"

namespace {

using regional::RegionalSettings;

TEST(RegionalSettings, WritesDatesWithItsNames) {
    const QDate date(2011, 3, 13);
    const RegionalSettings british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(british.format(date, "dddd"), "Sunday");
    EXPECT_EQ(british.format(date, "MMMM"), "March");
    EXPECT_EQ(british.format(date, "dd MMMM yyyy"), "13 March 2011");
    EXPECT_EQ(british.format(QDate(2011, 3, 5), "MMMM dd yyyy"), "March 05 2011");
    const RegionalSettings german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.format(date, "dddd, dd MMMM yyyy"),
              QString::fromUtf8("Sonntag, 13 März 2011"));
}

// 3 to 9 January 2010 runs from Sunday to Saturday, so each of the seven stored names is looked up
// once per locale. Sunday counts as day 7 and reads index 6, the last one.
TEST(RegionalSettings, LongDayNameIsWhatTheDayCodeWrites) {
    for (const char* name : {"en_US", "de_DE", "ru_RU", "ja_JP", "fr_FR"}) {
        // Braces keep this a variable: with round brackets, QLocale(name) would read as a
        // parameter called name and the line would declare a function.
        const RegionalSettings settings{QLocale(name)};
        for (QDate date(2010, 1, 3); date <= QDate(2010, 1, 9); date = date.addDays(1))
            EXPECT_EQ(settings.longDayName(date), settings.format(date, "dddd")) << name;
    }
}

struct Reading {
    const char* locale;
    const char* text;
    QDate expected;  // invalid: the text names no date
};

// GoogleTest finds this by argument-dependent lookup and prints a row with it instead of the
// struct's raw bytes.
void PrintTo(const Reading& reading, std::ostream* os) {
    *os << reading.locale << " \"" << reading.text << '"';
}

class ReadDate : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadDate, InTheRegionalOrderOrByMonthName) {
    const Reading& c = GetParam();
    const auto date = RegionalSettings(QLocale(c.locale)).readDate(QString::fromUtf8(c.text));
    if (c.expected.isValid())
        EXPECT_EQ(date, c.expected) << c.locale << " " << c.text;
    else
        EXPECT_EQ(date, std::nullopt) << c.locale << " " << c.text << " read as "
                                      << date.value_or(QDate()).toString().toStdString();
}

// The refused texts each break one rule: "13/1/2010" in en_US has no month 13 and is not retried
// day first, "1/2" lacks a number, "1/2/3/4" has one too many, and "1/1/20100" has a five-digit
// year.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadDate,
    ::testing::Values(
        Reading{"en_GB", "1/12/2010", QDate(2010, 12, 1)},
        Reading{"en_US", "1/12/2010", QDate(2010, 1, 12)},
        Reading{"de_DE", "13.03.2011", QDate(2011, 3, 13)},
        Reading{"nl_NL", "13-03-2011", QDate(2011, 3, 13)},
        // A year-first short date keeps month before day.
        Reading{"ja_JP", "1/12/2010", QDate(2010, 1, 12)},
        Reading{"en_GB", "2010-01-12", QDate(2010, 1, 12)},
        Reading{"en_GB", "13/1/2010", QDate(2010, 1, 13)}, Reading{"en_US", "13/1/2010", {}},
        Reading{"en_GB", "1/13/2010", {}}, Reading{"en_US", "March 15 2012", QDate(2012, 3, 15)},
        Reading{"en_GB", " March 15 2012", QDate(2012, 3, 15)},
        Reading{"en_US", "15 March 2012", QDate(2012, 3, 15)},
        Reading{"en_US", "march 15, 2012", QDate(2012, 3, 15)},
        Reading{"en_US", "Mar 15 2012", QDate(2012, 3, 15)},
        Reading{"en_US", "February 2012", QDate(2012, 2, 1)},
        Reading{"en_US", "February 30 2012", {}}, Reading{"en_US", "February 29 2011", {}},
        Reading{"en_US", "Smarch 15 2012", {}}, Reading{"en_US", "March April 2012", {}},
        Reading{"en_US", "March 15 2012 1", {}}, Reading{"en_US", "March", {}},
        Reading{"en_US", "1/2", {}}, Reading{"en_US", "1/2/3/4", {}}, Reading{"en_US", "", {}},
        Reading{"en_US", "1/1/20100", {}}, Reading{"de_DE", "13 März 2011", QDate(2011, 3, 13)},
        Reading{"de_DE", "13. Mär. 2011", QDate(2011, 3, 13)},
        // Both the genitive and the standalone month name read.
        Reading{"ru_RU", "13 марта 2011", QDate(2011, 3, 13)},
        Reading{"ru_RU", "март 2011", QDate(2011, 3, 1)},
        Reading{"ja_JP", "13 3月 2011", QDate(2011, 3, 13)}),
    [](const auto& test) {
        // Names must be unique within the suite; the locale is needed because "1/12/2010" appears
        // under three locales.
        return testsupport::caseName({test.param.locale, test.param.text});
    });

// The pointer must be cleared before german goes out of scope. EXPECT_EQ carries on after a
// failure, so the reset still runs.
TEST(RegionalSettings, TheInstalledSettingsAreCurrentUntilRemoved) {
    const RegionalSettings german(QLocale(QLocale::German, QLocale::Germany));
    regional::setRegionalSettings(&german);
    EXPECT_EQ(regional::regionalSettings().locale(), german.locale());
    regional::setRegionalSettings(nullptr);
    EXPECT_EQ(regional::regionalSettings().locale(), QLocale::system());
}

}  // namespace
