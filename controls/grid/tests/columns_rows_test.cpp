// Adding columns and rows, the normalisation of cell addresses and the row properties.

#include <gtest/gtest.h>

#include <cstdio>

#include "fake_view.h"
#include "runtime/error.h"
#include "testsupport/case_name.h"
#include "testsupport/runtime_errors.h"

namespace grid {
namespace {

using testing::GridFixture;

// An address to normalise, the current cell it may fall back on, and the outcome. For a refused
// address the wanted row and column equal the arguments, since they must come back unchanged.
struct FixRefCase {
    int32_t row, col;       // arguments
    int32_t current;        // current row position, -1 none
    int32_t currentColPos;  // current column position, -1 none
    bool result;
    int32_t wantRow, wantCol;
};

class FixRefTest : public ::testing::TestWithParam<FixRefCase> {};

TEST_P(FixRefTest, NormalisesRowAndColumn) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}, {"C", lgString}}, {"1", "2", "3", "4"});
    ASSERT_TRUE(f.model.setColumnOrder({2, 0, 1}));  // position 0 shows column 2
    const FixRefCase& c = GetParam();
    // Row and column are set one at a time, each call passing the other's present value, so a case
    // can have a current row without a current column.
    EXPECT_TRUE(f.model.SetRowCol(c.current, f.model.currentColPos(), false, true).asItWas());
    EXPECT_TRUE(f.model.SetRowCol(f.model.currentRow(), c.currentColPos, false, true).asItWas());
    // FixRef rewrites its arguments in place, so it gets copies of the constant parameters.
    int32_t row = c.row;
    int32_t col = c.col;
    EXPECT_EQ(f.model.FixRef(row, col), c.result);
    EXPECT_EQ(row, c.wantRow);
    EXPECT_EQ(col, c.wantCol);
}

// With the order {2, 0, 1} a position mistaken for an index shows up. A negative column becomes
// the column shown at the current position: position 0 gives column 2. With no current column it
// becomes column 0, not the column shown first. A given column is already an index and stays: 1
// remains 1. Any negative row, such as -5, means the current row.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixRefTest,
    ::testing::Values(FixRefCase{-1, -1, 2, 0, true, 2, 2},     // current row, column at position
                      FixRefCase{-1, -1, -1, -1, true, 0, 0},   // none current: row 0, column 0
                      FixRefCase{1000, 1, -1, -1, true, 3, 1},  // past the end: last row
                      FixRefCase{2, 2, -1, -1, true, 2, 2},
                      FixRefCase{2, 3, -1, -1, false, 2, 3},  // beyond the last column
                      FixRefCase{-5, 0, 1, -1, true, 1, 0}),
    [](const auto& test) {
        const FixRefCase& c = test.param;
        // The four inputs identify a case, so they make up its name and the expected results stay
        // out of it.
        return testsupport::caseName({"Row" + std::to_string(c.row), "Col" + std::to_string(c.col),
                                      "Current" + std::to_string(c.current),
                                      "CurrentCol" + std::to_string(c.currentColPos)});
    });

TEST(FixRefTest, EmptyGridRefusesAndLeavesArguments) {
    GridFixture f;
    f.fill({{"A", lgString}}, {});
    int32_t row = -1;
    int32_t col = -1;
    // Without rows there is nothing to clamp to, so the call is refused and the -1 in row
    // survives.
    EXPECT_FALSE(f.model.FixRef(row, col));
    EXPECT_EQ(row, -1);
    // The result is the same as for a set that stores something, so only the reads below show that
    // the text went nowhere.
    EXPECT_TRUE(f.model.LetCellText(-1, -1, QStringLiteral("x")).asItWas());
    EXPECT_EQ(f.model.CellText(), QString());
    EXPECT_FALSE(f.model.CellValue().isValid());
}

TEST(AddColumnTest, PlacesAtIndexOrAppends) {
    GridFixture f;
    EXPECT_EQ(f.model.AddColumn({}), 0);
    EXPECT_EQ(f.model.AddColumn({}), 1);
    EXPECT_EQ(f.model.AddColumn({}), 2);
    ColumnSpec second;
    second.Caption = QStringLiteral("second");
    second.Index = 1;
    // AddColumn returns the position, not the index. The new column is stored as column 3 and
    // shown at position 1, which moves columns 1 and 2 one place on.
    EXPECT_EQ(f.model.AddColumn(second), 1);
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{0, 3, 1, 2}));
    EXPECT_EQ(f.model.column(3).Heading, QStringLiteral("second"));
    ColumnSpec beyond;
    // Past the four existing positions the column is appended, so 9 becomes 4.
    beyond.Index = 9;
    EXPECT_EQ(f.model.AddColumn(beyond), 4);
    EXPECT_EQ(f.model.Cols(), 5);
}

// Whatever asks, each column stays shown at exactly one position.
TEST(ColumnOrderTest, OnlyAnOrderNamingEveryColumnOnceIsTaken) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}, {"C", lgString}}, {});
    // In turn: empty, too short, too long, one column twice, an index above the last and a
    // negative index. The right length alone is not enough, since {0, 0, 1} would leave column 2
    // without a position.
    const std::vector<int32_t> refused[] = {{},        {0, 1},    {0, 1, 2, 3},
                                            {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}};
    for (const std::vector<int32_t>& order : refused) {
        EXPECT_FALSE(f.model.setColumnOrder(order)) << ::testing::PrintToString(order);
        // Checked after each refusal, because an order applied halfway would break the addresses
        // used later.
        EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{0, 1, 2}));
    }
    EXPECT_TRUE(f.model.setColumnOrder({2, 0, 1}));
    EXPECT_EQ(f.model.columnAt(0), 2);

    // Exchanges the two ends and leaves the middle: {2, 0, 1} becomes {1, 0, 2}.
    f.model.swapColumnPositions(0, 2);
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{1, 0, 2}));
    // Takes column 1 out of position 0 and puts it in at position 2, so the others close up: {1,
    // 0, 2} becomes {0, 2, 1}.
    f.model.moveColumnPosition(0, 2);
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(testsupport::errorOf([&] { f.model.swapColumnPositions(0, 3); }),
              rt::err::SubscriptOutOfRange);
    EXPECT_EQ(testsupport::errorOf([&] { f.model.moveColumnPosition(-1, 1); }),
              rt::err::SubscriptOutOfRange);
    EXPECT_EQ(testsupport::errorOf([&] { f.model.moveColumnPosition(1, 3); }),
              rt::err::SubscriptOutOfRange);
    // The three failed calls have to check both positions before they touch the order.
    EXPECT_EQ(f.model.columnOrder(), (std::vector<int32_t>{0, 2, 1}));
    // The variant for callers that may ask past the end: it answers -1 where the swap and the move
    // raise an error.
    EXPECT_EQ(f.model.columnAtOrNone(3), -1);
}

TEST(AddColumnTest, WidthGetsOneMoreAndFiltersFollowTheType) {
    GridFixture f;
    ColumnSpec wanted;
    wanted.Width = 1000;
    wanted.DataType = lgNumeric;
    f.model.AddColumn(wanted);
    // Only AddColumn adds the extra one; LetColWidth below stores 1000 exactly as given.
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1001);
    EXPECT_EQ(f.model.column(0).WidthPixels, 67);  // 1001 twips at 15 per pixel
    EXPECT_TRUE(f.model.LetColWidth(0, 1000).asItWas());
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1000);
    // Without a filter of its own a column gets the characters its type needs: numbers allow a
    // comma, dates a slash. A filter given in the spec, such as "xy", replaces that default.
    EXPECT_EQ(f.model.column(0).InputFilter, QStringLiteral("1234567890.-,"));
    wanted.DataType = lgDate;
    f.model.AddColumn(wanted);
    EXPECT_EQ(f.model.column(1).InputFilter, QStringLiteral("1234567890./-"));
    wanted.InputFilter = QStringLiteral("xy");
    f.model.AddColumn(wanted);
    EXPECT_EQ(f.model.column(2).InputFilter, QStringLiteral("xy"));
    // Reading the width of a column that does not exist gives 0, while setting its heading raises
    // an error.
    EXPECT_FLOAT_EQ(f.model.ColWidth(99), 0);
    EXPECT_THROW(static_cast<void>(f.model.LetColHeading(99, {})), rt::RuntimeError);
}

// A width of more pixels than a Long holds is refused with the overflow error (6): the
// column keeps the width it reads and shows.
class ColWidthOutOfRange : public ::testing::TestWithParam<float> {};

TEST_P(ColWidthOutOfRange, IsRefusedAndTheShownWidthStays) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"1"});
    // 1500 twips at 15 per pixel are 100 pixels, the pair of values that has to survive the
    // refused set.
    EXPECT_TRUE(f.model.LetColWidth(0, 1500).asItWas());
    EXPECT_EQ(testsupport::errorOf([&] { static_cast<void>(f.model.LetColWidth(0, GetParam())); }),
              rt::err::Overflow);
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 1500);
    EXPECT_EQ(f.model.column(0).WidthPixels, 100);
}

// A Long ends at 2147483647 pixels, about 3.2e10 twips. Even the smallest case, 5e11, gives some
// 3.3e10 pixels, and -1e12 passes the limit on the negative side.
INSTANTIATE_TEST_SUITE_P(Widths, ColWidthOutOfRange, ::testing::Values(1e20f, 1e12f, 5e11f, -1e12f),
                         [](const auto& test) {
                             char width[32];
                             // The %g form rounds to six digits, so the float nearest to 5e11 is
                             // named 5e+11 and not by all its digits.
                             std::snprintf(width, sizeof width, "%g", double(test.param));
                             return testsupport::caseName(width);
                         });

TEST(AddColumnTest, ExistingRowsGetAnEmptyCellOnTheDefaultFormat) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"1", "2"});
    // Set after the rows exist and before the column does: the new cells must follow the setting
    // as it is when they are made.
    f.model.setSetting(&GridSettings::BackColor, 0x123456);
    f.model.AddColumn({});
    for (int32_t p = 0; p < 2; ++p) {
        EXPECT_EQ(f.model.CellText(p, 1), QString());
        EXPECT_EQ(f.model.CellBackColor(p, 1), 0x123456);
    }
}

TEST(AddRowTest, SplitsAtTabsAndFillsColumnsByPosition) {
    GridFixture f;
    f.fill({{"A", lgNumeric}, {"B", lgNumeric}}, {});
    // A third text for two columns is dropped. The next row has one text for two columns, so its
    // second cell is empty and adds nothing to that total.
    f.model.AddRow({QStringLiteral("1\t2\t3")});
    f.model.AddRow({QStringLiteral("4")});
    EXPECT_EQ(f.column(0), (QStringList{"1", "4"}));
    EXPECT_EQ(f.column(1), (QStringList{"2", ""}));
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 5);
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(1), 2);
    // One event for each AddRow call.
    EXPECT_EQ(f.events.count("RowCountChanged"), 2);
}

// A loader hands one list for every row: the cells take its texts and it keeps its length for
// the next row's; a list shared with someone else is only read, as AddRowCells reads its own.
TEST(AddRowTest, TakingTextsEmptiesOnlyAListOfTheCallersOwn) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgNumeric}}, {});
    QStringList texts{QStringLiteral("a"), QStringLiteral("1")};
    EXPECT_EQ(f.model.AddRowTakingTexts(texts, {}), 0);
    // The texts are moved into the cells, which leaves two empty strings. The length has to stay
    // 2, because the lines below fill the list again by index.
    EXPECT_EQ(texts, (QStringList{QString(), QString()}));
    texts[0] = QStringLiteral("b");
    texts[1] = QStringLiteral("2");
    // Qt lists share their data until one side writes, so emptying this one would either cost a
    // copy or change what kept holds.
    const QStringList kept = texts;  // shares the list: the grid copies its texts
    EXPECT_EQ(f.model.AddRowTakingTexts(texts, {}), 1);
    EXPECT_EQ(texts, (QStringList{"b", "2"}));
    // A const list cannot give its texts away, so this call goes through AddRowCells and has to
    // leave both strings in place.
    const QStringList given{QStringLiteral("c"), QStringLiteral("3")};
    EXPECT_EQ(f.model.AddRowCells(given, {}), 2);
    EXPECT_EQ(given, (QStringList{"c", "3"}));
    EXPECT_EQ(f.column(0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(f.column(1), (QStringList{"1", "2", "3"}));
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(1), 6);
    EXPECT_EQ(f.events.count("RowCountChanged"), 3);
}

TEST(AddRowTest, InsertsAtPositionOrAppends) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b"});
    EXPECT_EQ(f.model.AddRow({QStringLiteral("first"), 0}), 0);
    // Both -1 and a position equal to the row count append: -1 gives 3 with three rows there, and
    // 4 is the end once there are four. Only the insert at 2 then moves rows, pushing "b", "last"
    // and "end" down.
    EXPECT_EQ(f.model.AddRow({QStringLiteral("last"), -1}), 3);
    EXPECT_EQ(f.model.AddRow({QStringLiteral("end"), 4}), 4);
    EXPECT_EQ(f.model.AddRow({QStringLiteral("mid"), 2}), 2);
    EXPECT_EQ(f.column(0), (QStringList{"first", "a", "mid", "b", "last", "end"}));
}

TEST(AddRowTest, WithoutColumnsAddsOneAsWideAsTheView) {
    GridFixture f;
    // The column made for the first row takes the visible width and the one that AddColumn adds:
    // 3000 gives 3001.
    f.view.visibleWidth = 3000;
    f.model.AddRow({QStringLiteral("x")});
    EXPECT_EQ(f.model.Cols(), 1);
    EXPECT_FLOAT_EQ(f.model.ColWidth(0), 3001);
}

TEST(AddRowTest, BooleanAndProgressTextsSetTheCellWord) {
    GridFixture f;
    f.fill({{"B", lgBoolean}, {"P", lgProgressBar}}, {});
    // Only "True" and "1" set the check mark. "abc" and the empty text clear it and raise no
    // error.
    const QStringList booleans{"True", "1", "False", "0", "abc", ""};
    const std::vector<bool> checked{true, true, false, false, false, false};
    for (const QString& b : booleans)
        f.model.AddRow({b + QStringLiteral("\t150")});
    for (int32_t p = 0; p < booleans.size(); ++p)
        EXPECT_EQ(f.model.CellChecked(p, 0), checked[size_t(p)]) << booleans[p].toStdString();
    // The 150 in the second cell is held to 100, as it is when set through LetCellProgressValue.
    EXPECT_EQ(f.model.CellProgressValue(0, 1), 100);
    // The leading tab leaves the boolean text empty. Six rows came before, so this one is at
    // position 6.
    f.model.AddRow({QStringLiteral("\t-5")});
    EXPECT_EQ(f.model.CellProgressValue(6, 1), 0);
}

TEST(AddRowTest, AFailingRowLeavesNoTrace) {
    GridFixture f;
    f.fill({{"A", lgNumeric}, {"P", lgProgressBar}}, {"1\t10"});
    try {
        // A value of 99999 raises the overflow error, where 150 is only held to 100. The 5 in the
        // first column is fine by itself and must still leave nothing behind.
        f.model.AddRow({QStringLiteral("5\t99999")});
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::Overflow);
    }
    EXPECT_EQ(f.model.Rows(), 1);
    // A total of 6 would mean that the failed row's 5 was counted.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 1);
    EXPECT_EQ(f.model.cellFormats().at(0).RefCount, 2);  // only the first row's two cells
    // The next row takes position 1, the place the failed row would have had.
    EXPECT_EQ(f.model.AddRow({QStringLiteral("2\t20")}), 1);
    EXPECT_EQ(f.column(0), (QStringList{"1", "2"}));
}

TEST(AddRowTest, ReusedSlotStartsBlank) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b"});
    // Marks the row in three ways before removing it, so that any mark left in its record would
    // show on the row that takes its place.
    EXPECT_TRUE(f.model.LetRowChecked(1, true).asItWas());
    EXPECT_TRUE(f.model.LetRowLocked(1, true).asItWas());
    EXPECT_TRUE(f.model.LetRowSelected(1, true).asItWas());
    EXPECT_TRUE(f.model.RemoveRow(1).asItWas());
    f.model.AddRow({QStringLiteral("c")});
    EXPECT_FALSE(f.model.RowChecked(1));
    EXPECT_FALSE(f.model.RowSelected(1));
    EXPECT_FALSE(f.model.RowLocked(1));
}

TEST(AddRowTest, RowsGrowByCacheIncrement) {
    GridFixture f;
    f.fill({{"A", lgString}}, {});
    f.model.setSetting(&GridSettings::CacheIncrement, 10);
    f.model.AddRow({QStringLiteral("a")});  // fits the one blank record
    EXPECT_EQ(f.model.rowCapacity(), 1u);
    f.model.AddRow({QStringLiteral("b")});
    // Room is made for the row that is needed plus the increment: 2 + 10 = 12.
    EXPECT_EQ(f.model.rowCapacity(), 12u);
    EXPECT_TRUE(f.model.hasRowAt(11));  // every position of the room shows a record
    EXPECT_FALSE(f.model.hasRowAt(12));
    f.model.setSetting(&GridSettings::CacheIncrement, 0);
    // Two rows are in use, so ten more fill the twelve places exactly and must not make the store
    // grow.
    for (int i = 0; i < 10; ++i)
        f.model.AddRow({QStringLiteral("c")});
    EXPECT_EQ(f.model.rowCapacity(), 12u);
    f.model.AddRow({QStringLiteral("d")});
    // With an increment of 0 the store grows by just the one row needed: 12 + 1.
    EXPECT_EQ(f.model.rowCapacity(), 13u);
}

TEST(ClearTest, RowsGoColumnsStayRedrawTurnsOff) {
    GridFixture f;
    f.fill({{"A", lgNumeric}}, {"1", "2"});
    // Switched on first, so that the false read after Clear can only come from Clear.
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    EXPECT_TRUE(f.model.SetRowCol(1, f.model.currentColPos(), false, true).asItWas());
    EXPECT_TRUE(f.model.Clear().asItWas());
    EXPECT_EQ(f.model.Rows(), 0);
    EXPECT_EQ(f.model.Cols(), 1);
    EXPECT_FALSE(f.model.redrawSetting());
    EXPECT_EQ(f.model.currentRow(), -1);
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 0);
    // Unlike Clear it takes the columns too, and the next column starts again at position 0.
    EXPECT_TRUE(f.model.ClearAll().asItWas());
    EXPECT_EQ(f.model.Cols(), 0);
    EXPECT_EQ(f.model.AddColumn({}), 0);
}

TEST(TextTest, ReadsColumnZeroWhereverItIsShown) {
    GridFixture f;
    f.fill({{"Key", lgString}, {"Name", lgString}}, {"k1\tn1", "k2\tn2"});
    // Without a current row the text is empty and no error is raised.
    EXPECT_EQ(f.model.Text(), QString());
    EXPECT_TRUE(f.model.SetRowCol(1, f.model.currentColPos(), false, true).asItWas());
    ASSERT_TRUE(f.model.setColumnOrder({1, 0}));
    // Column 0 is now shown second, but Text still reads it by index and gives the key, not the
    // name.
    EXPECT_EQ(f.model.Text(), QStringLiteral("k2"));
}

TEST(CheckedCountTest, CountsHiddenRows) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b", "c"});
    EXPECT_TRUE(f.model.LetRowChecked(0, true).asItWas());
    EXPECT_TRUE(f.model.LetRowChecked(2, true).asItWas());
    EXPECT_TRUE(f.model.LetRowVisible(2, false).asItWas());
    EXPECT_EQ(f.model.CheckedCount(), 2);
}

TEST(RowPropertiesTest, HeightImageAndTotalsSettings) {
    GridFixture f;
    f.fill({{"A", lgNumeric}}, {"1", "2"});
    EXPECT_TRUE(f.model.LetRowHeight(-1, 60).asItWas());
    // A height halfway between two whole numbers goes to the even one: 60.5 becomes 60, not 61.
    EXPECT_TRUE(f.model.LetRowHeight(1, 60.5f).asItWas());
    EXPECT_FLOAT_EQ(f.model.RowHeight(0), 60);
    EXPECT_FLOAT_EQ(f.model.RowHeight(1), 60);  // halves to even
    f.view.images = {{QStringLiteral("warn"), 3}};
    EXPECT_TRUE(f.model.LetRowImage(0, QStringLiteral("warn")).asItWas());
    // An image set by name is stored as the negative of its number, here -3 for 3. The sign tells
    // RowImage whether to give back the name or, as for the 2 below, the number.
    EXPECT_EQ(f.model.record(0).Image, -3);
    EXPECT_EQ(f.model.RowImage(0), QVariant(QStringLiteral("warn")));
    EXPECT_TRUE(f.model.LetRowImage(0, QStringLiteral("missing")).asItWas());
    // A name that the image list does not hold clears the image to 0; the earlier "warn" does not
    // stay.
    EXPECT_EQ(f.model.RowImage(0), QVariant(0));
    EXPECT_TRUE(f.model.LetRowImage(1, 2).asItWas());
    EXPECT_EQ(f.model.RowImage(1), QVariant(2));
    // Columns that do not exist are treated differently by each member: the total reads 0, the
    // caption set is ignored, and the average raises an error.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(99), 0);
    EXPECT_TRUE(f.model.LetTotalsLineCaption(0, QStringLiteral("Sum")).asItWas());
    EXPECT_TRUE(f.model.LetTotalsLineCaption(5, QStringLiteral("ignored")).asItWas());
    EXPECT_EQ(f.model.TotalsLineCaption(0), QStringLiteral("Sum"));
    EXPECT_THROW(f.model.TotalsLineColAvg(5), rt::RuntimeError);
    EXPECT_THROW(f.model.RowAdded(99), rt::RuntimeError);
}

TEST(RedrawTest, TurningRedrawOnPaintsOnceWhatWasPostponed) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b", "c"});
    // Taken after the fill, so that only paints caused by the lines below are counted.
    const int paints = f.view.paints;
    EXPECT_TRUE(f.model.LetCellText(0, 0, QStringLiteral("x")).asItWas());
    EXPECT_TRUE(f.model.LetRowChecked(1, true).asItWas());
    EXPECT_EQ(f.view.paints, paints);
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    // Two changes were postponed, but they are painted together: one paint, not two.
    EXPECT_EQ(f.view.paints, paints + 1);
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());  // nothing pending any more
    EXPECT_EQ(f.view.paints, paints + 1);
}

// Row heights set with drawing on: a row the last paint did not show changes the scroll
// range only, unless that paint showed the end of the rows (rows below it would show).
TEST(RedrawTest, RowHeightsRepaintOnlyForRowsThePaintShowed) {
    struct Case {
        const char* name;
        bool filled;  // the last paint's rows reached past the bottom
        int wantPaints;
    };
    // The paint showed rows 5 to 14, so setting all 40 heights repaints for those 10 only. With
    // the end of the rows in view, a change in any row can move what is shown, so all 40 repaint.
    for (const Case& c : {Case{"rows past the bottom", true, 10}, Case{"end in view", false, 40}}) {
        GridFixture f;
        QStringList rows;
        for (int i = 0; i < 40; ++i)
            rows << QString::number(i);
        f.fill({{"A", lgNumeric}}, rows);
        EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
        f.model.paintShowsFrom(5);
        f.model.paintEnded(13, 14, c.filled);  // row 14 is half shown: still painted
        // Both counters start again here, because switching drawing on has already painted.
        f.view.paints = f.view.scrollBarSets = 0;
        for (int32_t r = 0; r < 40; ++r)
            EXPECT_TRUE(f.model.LetRowHeight(r, 30).asItWas());
        EXPECT_EQ(f.view.paints, c.wantPaints) << c.name;
        // Every height changes the scroll range, even for rows that need no repaint, so there are
        // 40 sets in both cases.
        EXPECT_EQ(f.view.scrollBarSets, 40) << c.name;
        for (int32_t r = 0; r < 40; ++r)
            EXPECT_FLOAT_EQ(f.model.RowHeight(r), 30) << c.name << r;
    }
}

// With drawing off, row heights lay the grid out once: when drawing comes back on.
TEST(RedrawTest, RowHeightsSetWhileDrawingIsOffLayOutOnce) {
    GridFixture f;
    f.fill({{"A", lgString}}, {"a", "b", "c", "d"});
    // Clears what the fill counted, so the single paint and scroll bar set below belong to
    // LetRedraw.
    f.view.paints = f.view.scrollBarSets = 0;
    for (int32_t r = 0; r < 4; ++r)
        EXPECT_TRUE(f.model.LetRowHeight(r, 25).asItWas());
    EXPECT_EQ(f.view.paints, 0);
    EXPECT_EQ(f.view.scrollBarSets, 0);
    EXPECT_TRUE(f.model.LetRedraw(true).asItWas());
    EXPECT_EQ(f.view.paints, 1);
    EXPECT_EQ(f.view.scrollBarSets, 1);
    // The height is stored at once; only the layout waits for drawing to come back on.
    EXPECT_FLOAT_EQ(f.model.RowHeight(3), 25);
}

// Totals are summed when read: rows added, removed and changed before the first read count
// as they stand then, and changes after it keep the running total.
TEST(TotalsTest, RowsChangedBeforeAndAfterTheFirstReadAllCount) {
    GridFixture f;
    f.fill({{"A", lgNumeric}, {"B", lgString}}, {"1	x", "2	5", "4	y"});
    EXPECT_TRUE(f.model.RemoveRow(0).asItWas());                             // 2, 4
    EXPECT_TRUE(f.model.LetCellText(1, 0, QStringLiteral("10")).asItWas());  // 2, 10
    f.model.AddRow({QStringLiteral("3	1")});                               // 2, 10, 3
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 15);
    // Column B is a string column and still has a total: 5, then "y" as 0, then 1.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(1), 6);
    f.model.AddRow({QStringLiteral("7")});                 // 2, 10, 3, 7
    EXPECT_TRUE(f.model.RemoveRow(0).asItWas());           // 10, 3, 7
    EXPECT_TRUE(f.model.LetCellValue(2, 0, 8).asItWas());  // 10, 3, 8
    // The running total has to follow each step: 15 + 7 for the new row, - 2 for the removed one,
    // + 1 for 7 becoming 8, which gives 21.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 21);
    EXPECT_TRUE(f.model.Clear().asItWas());
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 0);
    // Clear has to reset the running total as well, or this row would add its 6 to the old 21.
    f.model.AddRow({QStringLiteral("6")});
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 6);
}

}  // namespace
}  // namespace grid
