// Sorting by each data type, the header-click cycle, second keys and custom comparisons.

#include <gtest/gtest.h>

#include "fake_view.h"
#include "regional/regional_settings.h"
#include "runtime/error.h"

namespace grid {
namespace {

using testing::GridFixture;

// One column of texts, sorted once. The names of the sort types run against intuition:
// lgSTDescending puts the smallest key first and lgSTAscending the greatest.
struct SortCase {
    const char* name;
    int16_t type;
    const char* texts;  // '|'-separated, in physical order
    int32_t sortType;
    const char* sorted;
};

class SortByTypeTest : public ::testing::TestWithParam<SortCase> {
  protected:
    // The settings are installed by address, so TearDown has to take them out again before the
    // fixture and its member are destroyed. US English makes the dates read month first, as
    // 12/25/2010 needs.
    void SetUp() override { regional::setRegionalSettings(&english_); }
    void TearDown() override { regional::setRegionalSettings(nullptr); }
    regional::RegionalSettings english_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_P(SortByTypeTest, OrdersRowsByTheColumnsKey) {
    const SortCase& c = GetParam();
    GridFixture f;
    f.fill({{"K", c.type}}, QString::fromUtf8(c.texts).split(QLatin1Char('|')));
    EXPECT_TRUE(f.model.Sort(0, c.sortType).asItWas());
    EXPECT_EQ(f.column(0).join(QLatin1Char('|')), QString::fromUtf8(c.sorted));
    // One sort reports its end exactly once, however many rows it moved.
    EXPECT_EQ(f.events.count("SortComplete"), 1);
}

// The column's type decides the key. As numbers, "$ 2.5" counts as 2.5 and falls between -1 and 9;
// a progress bar column compares as text, so 100 comes before 9. True is the smaller boolean key,
// and a text that is no date sorts before every date.
INSTANTIATE_TEST_SUITE_P(
    Types, SortByTypeTest,
    ::testing::Values(
        SortCase{"numeric_smallest_first", lgNumeric, "10|9|-1|$ 2.5|100", lgSTDescending,
                 "-1|$ 2.5|9|10|100"},
        SortCase{"numeric_greatest_first", lgNumeric, "10|9|-1|$ 2.5|100", lgSTAscending,
                 "100|10|9|$ 2.5|-1"},
        SortCase{"text_ignores_case", lgString, "pear|Apple|banana|apricot", lgSTDescending,
                 "Apple|apricot|banana|pear"},
        SortCase{"text_greatest_first", lgString, "pear|Apple|banana", lgSTAscending,
                 "pear|banana|Apple"},
        SortCase{"dates_non_dates_first", lgDate, "3/9/2011|n/a|12/25/2010|1/2/2012 10:00:00",
                 lgSTDescending, "n/a|12/25/2010|3/9/2011|1/2/2012 10:00:00"},
        SortCase{"dates_latest_first", lgDate, "3/9/2011|n/a|12/25/2010|1/2/2012", lgSTAscending,
                 "1/2/2012|3/9/2011|12/25/2010|n/a"},
        SortCase{"booleans_checked_first", lgBoolean, "False|True|False|True", lgSTDescending,
                 "True|True|False|False"},
        SortCase{"progress_as_text", lgProgressBar, "9|10|100", lgSTDescending, "10|100|9"}),
    [](const auto& test) { return std::string(test.param.name); });

// Texts that differ only in case are equal keys, in the user's locale whatever it is: they keep
// the order they had, where a case-sensitive comparison would order them by case.
struct CaseBlindCase {
    const char* name;
    QLocale locale;
    int32_t sortType;
    const char* sorted;
};

class TextSortIgnoresCase : public ::testing::TestWithParam<CaseBlindCase> {
  protected:
    void SetUp() override { regional::setRegionalSettings(&settings_); }
    void TearDown() override { regional::setRegionalSettings(nullptr); }
    // Built from the case's own locale, so the same texts are sorted under each locale in the
    // table.
    regional::RegionalSettings settings_{GetParam().locale};
};

// The rows start as B a b A c C. Smallest first gives a A, B b, c C; greatest first turns the
// groups round but not the rows inside them, giving c C, B b, a A.
TEST_P(TextSortIgnoresCase, TextsDifferingOnlyInCaseKeepTheirOrder) {
    const CaseBlindCase& c = GetParam();
    GridFixture f;
    f.fill({{"K", lgString}}, {"B", "a", "b", "A", "c", "C"});
    EXPECT_TRUE(f.model.Sort(0, c.sortType).asItWas());
    EXPECT_EQ(f.column(0).join(QLatin1Char('|')).toStdString(), c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TextSortIgnoresCase,
    ::testing::Values(
        CaseBlindCase{"english_smallest_first", QLocale(QLocale::English, QLocale::UnitedStates),
                      lgSTDescending, "a|A|B|b|c|C"},
        CaseBlindCase{"english_greatest_first", QLocale(QLocale::English, QLocale::UnitedStates),
                      lgSTAscending, "c|C|B|b|a|A"},
        CaseBlindCase{"c_locale_smallest_first", QLocale::c(), lgSTDescending, "a|A|B|b|c|C"},
        CaseBlindCase{"c_locale_greatest_first", QLocale::c(), lgSTAscending, "c|C|B|b|a|A"}),
    [](const auto& test) { return std::string(test.param.name); });

// In the C locale texts go by the code points of their case-folded text: past their first
// eight characters too, a text before every longer one it begins, and a character beyond
// U+FFFF after U+E000-U+FFFF, which its UTF-16 units would put first.
class CLocaleTextSort : public ::testing::TestWithParam<CaseBlindCase> {
  protected:
    void SetUp() override { regional::setRegionalSettings(&c_); }
    void TearDown() override { regional::setRegionalSettings(nullptr); }
    regional::RegionalSettings c_{QLocale::c()};
};

TEST_P(CLocaleTextSort, OrdersByTheFoldedTextsCodePoints) {
    const CaseBlindCase& c = GetParam();
    GridFixture f;
    // The last two pump numbers differ only in their tenth character, so a comparison that stopped
    // after eight would leave them in physical order. "PUMP 1234" begins both and has to come
    // first. "Pump 12345" and "pump 12345" are equal keys and keep their order both ways.
    f.fill({{"K", lgString}}, QString::fromUtf8("Pump 12345|\xF0\x9F\x98\x80|pump 12340|"
                                                "PUMP 1234|\xEF\xBC\xA1|pump 12345|b")
                                  .split(QLatin1Char('|')));
    EXPECT_TRUE(f.model.Sort(0, c.sortType).asItWas());
    EXPECT_EQ(f.column(0).join(QLatin1Char('|')), QString::fromUtf8(c.sorted));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, CLocaleTextSort,
    ::testing::Values(CaseBlindCase{"smallest_first", QLocale::c(), lgSTDescending,
                                    "b|PUMP 1234|pump 12340|Pump 12345|pump 12345|"
                                    "\xEF\xBC\xA1|\xF0\x9F\x98\x80"},
                      CaseBlindCase{"greatest_first", QLocale::c(), lgSTAscending,
                                    "\xF0\x9F\x98\x80|\xEF\xBC\xA1|Pump 12345|pump 12345|"
                                    "pump 12340|PUMP 1234|b"}),
    [](const auto& test) { return std::string(test.param.name); });

// Sort without a type steps through a cycle: 1 2 3, then 3 2 1, then the physical order 2 3 1. The
// last step also clears the primary sort column, and it raises SortComplete like the other two.
TEST(SortTest, HeaderCycleGoesSmallestGreatestThenPhysical) {
    GridFixture f;
    f.fill({{"N", lgNumeric}}, {"2", "3", "1"});
    EXPECT_TRUE(f.model.Sort(0).asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(f.model.Sort().asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"3", "2", "1"}));
    EXPECT_TRUE(f.model.Sort().asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(f.model.sortPrimaryCol(), -1);
    EXPECT_EQ(f.events.count("SortComplete"), 3);
}

TEST(SortTest, SavedColumnIsAColumnIndexAfterAReorder) {
    GridFixture f;
    f.fill({{"Name", lgString}, {"Qty", lgNumeric}}, {"b\t1", "a\t3", "c\t2"});
    EXPECT_TRUE(f.model.Sort(1).asItWas());  // smallest quantity first
    EXPECT_EQ(f.column(1), (QStringList{"1", "2", "3"}));
    ASSERT_TRUE(f.model.setColumnOrder({1, 0}));  // the columns are swapped on screen
    // Sort without arguments goes on with the saved column 1. Taken as a screen position, 1 would
    // now mean Name; taken as a column index it is still Qty, which gives 3 2 1.
    EXPECT_TRUE(f.model.Sort().asItWas());  // the next step of the same column: greatest first
    EXPECT_EQ(f.column(1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(f.column(0), (QStringList{"a", "c", "b"}));
}

// Only the two B rows are equal in the first key, so only they are ordered by N, as 1 then 2. The
// 0 of row C stays last although it is the smallest number.
TEST(SortTest, SecondKeyOrdersOnlyWithinRunsOfEqualFirstKeys) {
    GridFixture f;
    f.fill({{"K", lgString}, {"N", lgNumeric}}, {"B\t2", "C\t0", "A\t9", "B\t1"});
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending, 1, lgSTDescending).asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"A", "B", "B", "C"}));
    EXPECT_EQ(f.column(1), (QStringList{"9", "1", "2", "0"}));
}

// No customSort is set, so the handler never asks for a swap, and the rows still end as c a d e b.
// The expected list therefore fixes the steps the sort takes, not an order of the texts: another
// algorithm would give another list.
TEST(SortTest, CustomHandlerThatNeverSwapsStillMovesMiddles) {
    GridFixture f;
    f.fill({{"C", lgCustom}}, {"a", "b", "c", "d", "e"});
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"c", "a", "d", "e", "b"}));
    EXPECT_GT(f.events.count("CustomSort"), 0);
}

TEST(SortTest, CustomHandlerSortsAndCannotRewriteCells) {
    GridFixture f;
    f.fill({{"C", lgCustom}}, {"ccc", "a", "bb"});
    // Compares by length alone, which gives a, bb, ccc. The texts arrive as const references, so
    // the handler can read the cells but not change them.
    f.events.customSort = [](const QString& v1, const QString& v2, bool) {
        return v1.size() < v2.size();
    };
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"a", "bb", "ccc"}));
}

// Here the current row goes with its record: 5 is shown at position 0 before the sort and at
// position 5 after it, and the current position moves along.
TEST(SortTest, CurrentRowFollowsItsRecord) {
    GridFixture f;
    f.fill({{"N", lgNumeric}}, {"5", "1", "3", "4", "2", "0"});
    EXPECT_TRUE(f.model.SetRowCol(0, f.model.currentColPos(), false, true).asItWas());  // shows 5
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    EXPECT_EQ(f.model.currentRow(), 5);
    EXPECT_EQ(f.model.CellText(-1, 0), QStringLiteral("5"));
}

TEST(SortTest, RefusedEditSortsNothingAndBadColumnsFail) {
    GridFixture f;
    f.fill({{"N", lgNumeric}}, {"2", "1"});
    // The view refuses to end the edit, so Sort leaves the rows alone and raises no SortComplete,
    // but it still returns true instead of throwing.
    f.view.acceptEdit = false;
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"2", "1"}));
    EXPECT_EQ(f.events.count("SortComplete"), 0);
    // Accepted again, so that the errors below come from the columns and not from the edit.
    f.view.acceptEdit = true;
    EXPECT_THROW(static_cast<void>(f.model.Sort()), rt::RuntimeError);  // no column sorted yet
    EXPECT_THROW(static_cast<void>(f.model.Sort(3)), rt::RuntimeError);
    EXPECT_EQ(f.column(0), (QStringList{"2", "1"}));
}

// A sort by something that is not a column fails before any row moves and leaves the columns
// the grid is sorted by (whose headers show the sort marks) as they were.
TEST(SortTest, AFailedSortKeepsItsSortColumns) {
    GridFixture f;
    f.fill({{"N", lgNumeric}, {"T", lgString}}, {"2\tb", "1\ta", "2\ta"});
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending, 1).asItWas());
    struct Case {
        int32_t col1, col2;
    };
    // With two columns, 2 is the first index past the end. The pairs put the bad index in either
    // place, and {2, 0} shows that a valid second column does not excuse a bad first one.
    for (const Case c : {Case{5, -1}, Case{-1, 7}, Case{-3, -1}, Case{2, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.col1 << ' ' << c.col2);
        EXPECT_THROW(static_cast<void>(f.model.Sort(c.col1, -1, c.col2)), rt::RuntimeError);
        EXPECT_EQ(f.model.sortPrimaryCol(), 0);
        EXPECT_EQ(f.model.sortSecondaryCol(), 1);
    }
    // The first column is valid and the second is not, so the call must fail as a whole and leave
    // 1 as the second key.
    EXPECT_THROW(f.model.setSortColumns(0, 2), rt::RuntimeError);
    EXPECT_EQ(f.model.sortSecondaryCol(), 1);
    EXPECT_EQ(f.column(0), (QStringList{"1", "2", "2"}));
    EXPECT_EQ(f.column(1), (QStringList{"a", "a", "b"}));
}

// With every key equal, a sort that recursed once per row would go 20000 calls deep.
TEST(SortTest, ManyEqualKeysDoNotExhaustTheStack) {
    GridFixture f;
    f.fill({{"N", lgNumeric}}, {});
    f.model.setSetting(&GridSettings::CacheIncrement, 20000);
    for (int i = 0; i < 20000; ++i)
        f.model.AddRow({QStringLiteral("7")});
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    EXPECT_EQ(f.model.Rows(), 20000);
    // Marks each record found at some position. 20000 marks for 20000 positions mean that no
    // record was lost or shown twice.
    std::vector<bool> seen(20000);
    for (int32_t p = 0; p < 20000; ++p)
        seen[size_t(f.model.recordAt(p))] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 20000);
}

// Rows of equal keys keep the order they had, each way and for each type of key.
TEST(SortTest, EqualKeysKeepTheirOrder) {
    struct Case {
        int16_t type;
        QStringList keys;
    };
    const Case cases[] = {{lgBoolean, {"True", "False", "True", "False", "True", "False"}},
                          {lgNumeric, {"1", "2", "1", "2", "1", "2"}},
                          {lgString, {"b", "A", "B", "a", "b", "a"}},
                          {lgDate, {"n/a", "1/2/2012", "", "1/2/2012", "x", "1/2/2012"}}};
    for (const Case& c : cases) {
        for (const int32_t sortType : {lgSTDescending, lgSTAscending}) {
            SCOPED_TRACE(c.keys.join(QLatin1Char('|')).toStdString() + " " +
                         std::to_string(sortType));
            GridFixture f;
            QStringList rows;
            // The second column holds each row's starting index, so reading it after the sort
            // shows where every row came from.
            for (int i = 0; i < int(c.keys.size()); ++i)
                rows << c.keys[i] + QStringLiteral("\t%1").arg(i);
            f.fill({{"K", c.type}, {"N", lgNumeric}}, rows);
            EXPECT_TRUE(f.model.Sort(0, sortType).asItWas());
            const QStringList order = f.column(1);
            // Rows of equal keys end up side by side, so comparing neighbours is enough. For the
            // booleans, smallest first gives 0,2,4,1,3,5 and greatest first 1,3,5,0,2,4: the
            // indexes rise within each group both ways.
            for (int p = 1; p < int(order.size()); ++p) {
                const int a = order[p - 1].toInt(), b = order[p].toInt();
                const bool noDates =
                    c.type == lgDate && !c.keys[a].contains('/') && !c.keys[b].contains('/');
                if (noDates || c.keys[a].compare(c.keys[b], Qt::CaseInsensitive) == 0) {
                    EXPECT_LT(a, b) << order.join(QLatin1Char(',')).toStdString();
                }
            }
        }
    }
}

// Sorted, the rows show 1 3 5, and position 0 is the record added second. Removing it leaves 3 and
// 5 with a total of 8; taking the first record added instead would leave 1 and 3.
TEST(SortTest, RemoveRowAfterSortRemovesTheRowShownThere) {
    GridFixture f;
    f.fill({{"N", lgNumeric}}, {"5", "1", "3"});
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    EXPECT_TRUE(f.model.RemoveRow(0).asItWas());
    EXPECT_EQ(f.column(0), (QStringList{"3", "5"}));
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 8);
}

}  // namespace
}  // namespace grid
