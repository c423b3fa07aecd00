// Finding rows by one column's text and hiding the rows that do not match.

#include <gtest/gtest.h>

#include "fake_view.h"
#include "runtime/error.h"

namespace grid {
namespace {

using testing::GridFixture;

// Checks FindItem and FilterOn/FilterOff against a model filled with short texts. The table cases
// put each search mode through FindItem, which answers a row position or -1. The filter tests then
// read RowVisible row by row to see which rows a filter left, and look at the fake view for
// scrolling and paint counts. Each test builds its own GridFixture, so no filter or setting
// carries over from one test to the next.
struct FindCase {
    const char* name;
    const char* texts;  // '|'-separated
    const char* search;
    int32_t mode;
    bool matchCase;
    int32_t start;
    int32_t found;
};

class FindItemTest : public ::testing::TestWithParam<FindCase> {};

// Each part of texts becomes one row of a single column, and split keeps empty parts, so "|ab" is
// an empty row 0 followed by "ab". The search is still expected to answer -1 there: an empty
// search text finds nothing, not even an empty cell.
TEST_P(FindItemTest, ModeTable) {
    const FindCase& c = GetParam();
    GridFixture f;
    f.fill({{"T", lgString}}, QString::fromUtf8(c.texts).split(QLatin1Char('|')));
    EXPECT_EQ(f.model.FindItem(QString::fromUtf8(c.search), 0, c.mode, c.matchCase, c.start),
              c.found);
}

// Ignoring case, "Zulu" sorts after "m" and is the first hit at row 1. With matchCase the
// character codes decide: Z is 90 and m is 109, so "Zulu" is passed over and "melon" is found. A
// start outside the rows, such as 9 or -4, counts as 0, while a valid start is never wrapped: from
// row 1, the "ab" in row 0 is not found.
INSTANTIATE_TEST_SUITE_P(
    Modes, FindItemTest,
    ::testing::Values(
        FindCase{"navigate_any_case", "apple|Banana|bat|cat", "b", lgSMNavigate, false, 0, 1},
        FindCase{"navigate_match_case", "apple|Banana|bat|cat", "b", lgSMNavigate, true, 0, 2},
        FindCase{"navigate_sorts_before", "banana|bat", "bat", lgSMNavigate, false, 0, 1},
        FindCase{"greater_equal", "apple|Zulu|melon", "m", lgSMGreaterEqual, false, 0, 1},
        FindCase{"greater_equal_case_code_order", "Zulu|melon", "m", lgSMGreaterEqual, true, 0, 1},
        FindCase{"equal", "ab|AB|abc", "AB", lgSMEqual, true, 0, 1},
        FindCase{"equal_any_case", "ab|AB|abc", "AB", lgSMEqual, false, 0, 0},
        FindCase{"like", "xyz|yabcy", "ABC", lgSMLike, false, 0, 1},
        FindCase{"begins", "cab|abc", "ab", lgSMBeginsWith, false, 0, 1},
        FindCase{"ends", "abc|cab", "ab", lgSMEndsWith, false, 0, 1},
        FindCase{"ends_longer_than_cell", "b|ab", "xab", lgSMEndsWith, false, 0, -1},
        FindCase{"mode_three_never", "ab", "ab", 3, false, 0, -1},
        FindCase{"empty_search", "|ab", "", lgSMEqual, false, 0, -1},
        FindCase{"start_skips_earlier", "ab|cd|ab", "ab", lgSMEqual, false, 1, 2},
        FindCase{"start_out_of_range_is_zero", "ab|cd", "ab", lgSMEqual, false, 9, 0},
        FindCase{"start_negative_is_zero", "ab|cd", "ab", lgSMEqual, false, -4, 0},
        FindCase{"no_wrap_round", "ab|cd", "ab", lgSMEqual, false, 1, -1}),
    [](const auto& test) { return std::string(test.param.name); });

// Column -1 stands for the SearchColumn setting. A setting that names no column, here -3, makes
// the search answer -1, whereas a bad column passed by the caller, here 2 with columns 0 and 1,
// throws.
TEST(FindItemTest2, DefaultColumnHiddenRowsAndBadColumns) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}}, {"a\tx", "b\ty"});
    f.model.setSetting(&GridSettings::SearchColumn, 1);
    EXPECT_TRUE(f.model.LetRowVisible(1, false).asItWas());
    EXPECT_EQ(f.model.FindItem(QStringLiteral("y"), -1), 1);  // hidden rows are searched
    f.model.setSetting(&GridSettings::SearchColumn, -3);
    EXPECT_EQ(f.model.FindItem(QStringLiteral("y"), -1), -1);
    EXPECT_THROW(f.model.FindItem(QStringLiteral("y"), 2), rt::RuntimeError);
}

// The second filter matches "banana", which the first hid: it stays hidden.
TEST(FilterTest, SuccessiveFiltersNarrowAndOffShowsFromStart) {
    GridFixture f;
    f.fill({{"T", lgString}}, {"apple", "apricot", "banana", "grape", "pineapple"});
    EXPECT_TRUE(f.model.FilterOn(QStringLiteral("ap"), 0, lgSMLike).asItWas());
    // By now only "banana" is hidden. This filter hides "apple" and "apricot", which sort before
    // "b", and leaves "grape" and "pineapple".
    EXPECT_TRUE(f.model.FilterOn(QStringLiteral("b"), 0, lgSMGreaterEqual).asItWas());
    std::vector<bool> visible;
    for (int32_t p = 0; p <= f.model.lastRow(); ++p)
        visible.push_back(f.model.RowVisible(p));
    EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true, true}));
    // Rows before the given start keep their state, so row 2 stays hidden until the call without a
    // start shows everything.
    EXPECT_TRUE(f.model.FilterOff(3).asItWas());
    EXPECT_FALSE(f.model.RowVisible(2));
    EXPECT_TRUE(f.model.RowVisible(3));
    EXPECT_TRUE(f.model.FilterOff().asItWas());
    for (int32_t p = 0; p <= f.model.lastRow(); ++p)
        EXPECT_TRUE(f.model.RowVisible(p));
}

TEST(FilterTest, OffBringsTheCurrentRowIntoView) {
    GridFixture f;
    QStringList texts;
    for (int i = 0; i < 50; ++i)
        texts << QStringLiteral("row %1").arg(i);
    f.fill({{"T", lgString}}, texts);
    EXPECT_TRUE(f.model.SetRowCol(37, f.model.currentColPos(), false, true).asItWas());
    // Eleven rows begin with "row 3": row 3 and rows 30 to 39. The current row 37 is among them
    // and stays visible.
    EXPECT_TRUE(f.model.FilterOn(QStringLiteral("row 3"), 0, lgSMBeginsWith).asItWas());
    // The scroll position is set to the top by hand, so the 37 expected below can only come from
    // FilterOff.
    f.view.scroll[1] = 0;
    EXPECT_TRUE(f.model.FilterOff().asItWas());
    EXPECT_EQ(f.view.scroll[1], 37);
}

TEST(FilterTest, StartingRowAndModeThree) {
    GridFixture f;
    f.fill({{"T", lgString}}, {"a", "b", "c", "d"});
    // Mode 3 matches no text, so every row from the start row 2 on is hidden, while rows 0 and 1
    // before it are not tested at all.
    EXPECT_TRUE(f.model.FilterOn(QStringLiteral("a"), 0, 3, false, 2).asItWas());
    EXPECT_TRUE(f.model.RowVisible(0));
    EXPECT_TRUE(f.model.RowVisible(1));
    EXPECT_FALSE(f.model.RowVisible(2));
    EXPECT_FALSE(f.model.RowVisible(3));
    // Unlike in FindItem, a start past the last row is not taken as 0: that would hide row 1,
    // whose "b" does not equal "a".
    EXPECT_TRUE(f.model.FilterOn(QStringLiteral("a"), 0, lgSMEqual, false, 7)
                    .asItWas());  // outside: nothing
    EXPECT_TRUE(f.model.RowVisible(1));
}

TEST(FilterTest, BadColumnFailsAndRestoresDrawing) {
    GridFixture f;
    f.fill({{"T", lgString}}, {"a", "b"});
    // Drawing must be on before the call, or the check after the failure could not tell whether
    // FilterOn restored it.
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    try {
        EXPECT_TRUE(f.model.FilterOn(QStringLiteral("a"), 4).asItWas());
        FAIL() << "bad column accepted";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
    }
    EXPECT_TRUE(f.model.drawEnabled());
    EXPECT_TRUE(f.model.RowVisible(0));
}

TEST(FilterTest, SuspendedFilterPaintsOnce) {
    GridFixture f;
    f.fill({{"T", lgString}}, {"a", "b", "c", "d"});
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    // Counted after LetRedraw, so a paint made by switching drawing on is not charged to the
    // filter.
    const int paints = f.view.paints;
    EXPECT_TRUE(f.model.FilterOn(QStringLiteral("a"), 0).asItWas());
    EXPECT_EQ(f.view.paints, paints + 1);
}

}  // namespace
}  // namespace grid
