/*
 * Runs tables of rows through rt::Format, each row giving a locale, a value, a format and the
 * exact text expected, and checks the day serials on their own at the end. The tables share one
 * parameterized test body, so a new case needs only a row. Format takes no locale, so the fixture
 * installs settings for the row's locale before the call and withdraws them afterwards. GoogleTest
 * wants unique test names and caseName builds them from the row, so the rows of a table must
 * differ in locale, value or format.
 */
#include "runtime/format.h"

#include <gtest/gtest.h>

#include "regional/regional_settings.h"
#include "testsupport/case_name.h"

namespace {

struct Case {
    const char* locale;
    // The variant's type matters as much as its content: the text "1,234.5", a date, true,
    // rt::Null() and an invalid QVariant each take their own way through Format.
    QVariant value;
    const char* format;
    QString expected;
};

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to stand in
// QString's own namespace, which the macros open when Qt is built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Stands in Case's namespace for the same lookup; without it a failing row would be printed as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.locale << " " << c.value.toString().toStdString() << " through \"" << c.format << "\"";
}

class FormatTest : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        settings_ = std::make_unique<regional::RegionalSettings>(
            QLocale(QString::fromLatin1(GetParam().locale)));
        // Only a raw pointer is handed over; the fixture keeps the ownership.
        regional::setRegionalSettings(settings_.get());
    }
    // TearDown runs before the fixture's members are destroyed, so the settings are withdrawn
    // while they still exist.
    void TearDown() override { regional::setRegionalSettings(nullptr); }

  private:
    std::unique_ptr<regional::RegionalSettings> settings_;
};

TEST_P(FormatTest, ShowsTheValueThroughTheFormat) {
    EXPECT_EQ(rt::Format(GetParam().value, QString::fromUtf8(GetParam().format)),
              GetParam().expected);
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    // An invalid QVariant also answers true to isNull(), so isValid() is asked first; the other
    // way round it would be named "Null".
    const std::string value = !c.value.isValid() ? "Nothing"
                              : c.value.isNull() ? "Null"
                                                 : c.value.toString().toStdString();
    return testsupport::caseName({c.locale, value, "Through", c.format});
}

INSTANTIATE_TEST_SUITE_P(NamedNumberFormats, FormatTest,
                         testing::Values(Case{"en_US", 1234.5, "General Number", "1234.5"},
                                         Case{"en_US", 1234.5, "Currency", "$1,234.50"},
                                         Case{"en_US", 1234.5, "fixed", "1234.50"},
                                         Case{"en_US", -1234.5, "Fixed", "-1234.50"},
                                         Case{"en_US", 1234.5, "Standard", "1,234.50"},
                                         Case{"en_US", 0.125, "Percent", "12.50%"},
                                         Case{"en_US", 1234.5, "Scientific", "1.23E+03"},
                                         Case{"en_US", 0, "Yes/No", "No"},
                                         Case{"en_US", 3, "Yes/No", "Yes"},
                                         Case{"en_US", -1, "True/False", "True"},
                                         Case{"en_US", 0, "On/Off", "Off"},
                                         Case{"en_US", QStringLiteral("True"), "Yes/No", "Yes"},
                                         Case{"de_DE", 1234.5, "General Number", "1234,5"},
                                         Case{"de_DE", 1234.5, "Standard", "1.234,50"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    NumberCodes, FormatTest,
    testing::Values(
        Case{"en_US", 5, "00.0", "05.0"}, Case{"en_US", 1234567.891, "#,##0.00", "1,234,567.89"},
        // Halves round away from zero, on the number as written.
        Case{"en_US", 2.5, "0", "3"}, Case{"en_US", 2.675, "0.00", "2.68"},
        Case{"en_US", 0.5, "#.##", ".5"}, Case{"en_US", 1.5, "0.##", "1.5"},
        Case{"en_US", 1.5, "0.0#", "1.5"},
        // Commas after the last digit divide by 1000 each.
        Case{"en_US", 1234567, "#,##0,", "1,235"}, Case{"en_US", 1234567, "0.0,,", "1.2"},
        // Literal text between placeholders; the leftmost takes the digits left over.
        Case{"en_US", 123456789, "000-00-0000", "123-45-6789"}, Case{"en_US", 1234, "0-0", "123-4"},
        Case{"en_US", 5, "0,000", "0,005"}, Case{"en_US", 0.256, "0.0%", "25.6%"},
        Case{"en_US", 1234.5, "0.00E+00", "1.23E+03"},
        Case{"en_US", 0.000123, "0.00E-00", "1.23E-04"}, Case{"en_US", 1234.5, "0.00e-0", "1.23e3"},
        Case{"en_US", 9.999, "0.00E+00", "1.00E+01"}, Case{"en_US", 0, "0.0E+0", "0.0E+0"},
        Case{"en_US", 5, "\"Total: \"0", "Total: 5"}, Case{"en_US", 5, "0\\h", "5h"},
        Case{"en_US", 5, "$#,##0.00", "$5.00"}, Case{"en_US", -5, "$#,##0.00", "-$5.00"},
        Case{"en_US", 1234.5, "#,##0.00 \"kg\"", "1,234.50 kg"},
        Case{"de_DE", 1234567.5, "#,##0.0", "1.234.567,5"}),
    caseName);

// Sections stand in the order positive, negative, zero, null. A negative section shows the number
// without its sign, so -5 through (0.00) is (5.00). rt::Null() gives an empty text when there is
// no fourth section, but an invalid QVariant counts as 0. A text is read as a number by the
// locale's separators and passes unchanged when it is none; true counts as -1, and a date as its
// day serial.
INSTANTIATE_TEST_SUITE_P(
    Sections, FormatTest,
    testing::Values(
        Case{"en_US", -5, "0.00;(0.00)", "(5.00)"}, Case{"en_US", 5, "0.00;(0.00)", "5.00"},
        Case{"en_US", 0, "0.00;(0.00);\"zero\"", "zero"},
        // An empty negative section takes the first one's form with its sign.
        Case{"en_US", -5, "0;;\"zero\"", "-5"},
        // A negative number that rounds to zero shows no minus sign.
        Case{"en_US", -0.001, "0.00", "0.00"},
        Case{"en_US", rt::Null(), "0;(0);\"zero\";\"none\"", "none"},
        Case{"en_US", rt::Null(), "0.00", ""}, Case{"en_US", QVariant(), "0.00", "0.00"},
        Case{"en_US", QStringLiteral("1,234.5"), "0.0", "1234.5"},
        Case{"de_DE", QStringLiteral("1.234,5"), "0.0", "1234,5"},
        Case{"en_US", QStringLiteral("abc"), "0.00", "abc"}, Case{"en_US", true, "0", "-1"},
        Case{"en_US", QDate(2024, 3, 5), "0", "45356"}, Case{"en_US", 1234.5, "", "1234.5"},
        Case{"en_US", QDate(2024, 3, 5), "", "3/5/24"}),
    caseName);

// Single-digit day, month, minute and second tell padded codes from plain ones, and an hour past
// noon tells the 12-hour clock from the 24-hour one.
const QVariant kTuesday = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));

// The code y is the day of the year: 31 + 29 + 5 = 65. The code w counts from Sunday as 1, so
// Tuesday is 3. An AM/PM code anywhere in the format puts h on the 12-hour clock, where 0:05
// becomes 12:05. The slash stands for the locale's date separator, a dot in de_DE. Numbers are
// taken as day serials, so 45356.5 is noon, and a text that is no date passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    DateCodes, FormatTest,
    testing::Values(
        Case{"en_US", kTuesday, "d dd ddd dddd", "5 05 Tue Tuesday"},
        Case{"en_US", kTuesday, "m mm mmm mmmm", "3 03 Mar March"},
        Case{"en_US", kTuesday, "yy yyyy y", "24 2024 65"},
        Case{"en_US", kTuesday, "h:n:s hh:nn:ss", "14:7:9 14:07:09"},
        // m right after an hour code is minutes.
        Case{"en_US", kTuesday, "hh:mm", "14:07"},
        Case{"en_US", kTuesday, "h AM/PM|h am/pm|h A/P|h a/p", "2 PM|2 pm|2 P|2 p"},
        Case{"en_US", QDateTime(QDate(2024, 3, 5), QTime(0, 5)), "h:nn AM/PM", "12:05 AM"},
        Case{"en_US", kTuesday, "dd/mm/yyyy", "05/03/2024"},
        Case{"de_DE", kTuesday, "dd/mm/yyyy", "05.03.2024"}, Case{"en_US", kTuesday, "w q", "3 1"},
        Case{"en_US", kTuesday, "\"Day\" d", "Day 5"}, Case{"en_US", kTuesday, "\\d d", "d 5"},
        Case{"en_US", 45356.5, "yyyy-mm-dd hh:nn", "2024-03-05 12:00"},
        Case{"en_US", QStringLiteral("3/5/2024"), "yyyy-mm-dd", "2024-03-05"},
        Case{"de_DE", QStringLiteral("5.3.2024"), "yyyy-mm-dd", "2024-03-05"},
        Case{"en_US", QStringLiteral("2024-03-05 14:07:09"), "dd.mm.yy hh:nn", "05.03.24 14:07"},
        Case{"en_US", QStringLiteral("hello"), "dd/mm/yyyy", "hello"}),
    caseName);

// General Date shows just the parts the value has: a QDate gives no time, and 0.25, a quarter of
// day 0, gives only 6:00:00 AM. The other names pick one part of the value, with order and clock
// following the locale in the short date and long time.
INSTANTIATE_TEST_SUITE_P(
    NamedDateFormats, FormatTest,
    testing::Values(Case{"en_US", kTuesday, "Long Date", "Tuesday, March 5, 2024"},
                    Case{"en_US", kTuesday, "Medium Date", "05-Mar-24"},
                    Case{"en_US", kTuesday, "Short Date", "3/5/24"},
                    Case{"en_US", kTuesday, "Long Time", "2:07:09 PM"},
                    Case{"en_US", kTuesday, "Medium Time", "02:07 PM"},
                    Case{"en_US", kTuesday, "Short Time", "14:07"},
                    Case{"en_US", kTuesday, "General Date", "3/5/24 2:07:09 PM"},
                    Case{"en_US", QDate(2024, 3, 5), "General Date", "3/5/24"},
                    Case{"en_US", 0.25, "General Date", "6:00:00 AM"},
                    Case{"de_DE", kTuesday, "Short Date", "05.03.24"},
                    Case{"de_DE", kTuesday, "Long Time", "14:07:09"}),
    caseName);

// Day 0 is midnight on 30 December 1899. The expected fractions are exact in binary (18:00 is
// 0.75), so plain equality is enough here.
TEST(DateSerial, CountsDaysFromTheLastDayOf1899WithTheTimeAsFraction) {
    EXPECT_EQ(rt::dateSerial(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_EQ(rt::dateSerial(QDateTime(QDate(2024, 3, 5), QTime(18, 0))), 45356.75);
    EXPECT_EQ(rt::fromDateSerial(45356.75), QDateTime(QDate(2024, 3, 5), QTime(18, 0)));
    // Before day 0 the fraction still runs forward in the day.
    EXPECT_EQ(rt::fromDateSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // A serial far beyond any date must give an invalid QDateTime, not a wrapped one.
    EXPECT_FALSE(rt::fromDateSerial(1e300).isValid());
}

}  // namespace
