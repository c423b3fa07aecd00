// Cell texts, typed values, flags and the shared formats, by both addressing families.

#include <gtest/gtest.h>

#include "fake_view.h"
#include "runtime/error.h"
#include "testsupport/case_name.h"

namespace grid {
namespace {

using testing::GridFixture;

// A row the model hands out read-only is read-only down to its cells' tags and pictures: only
// a writable cell gives its extras to write.
template <typename Row>
concept CellExtrasWritable = requires(Row row) {
    row.Cells[0].extras();
};
template <typename Row>
concept CellTextWritable = requires(Row row) {
    row.Cells[0].Text = QString();
};
// Checked at compile time. The positive half proves the expressions compile for a writable row, so
// the refusal below can only come from constness and not from a misspelt member.
static_assert(CellExtrasWritable<GridRow&> && CellTextWritable<GridRow&>);
static_assert(!CellExtrasWritable<const GridRow&> && !CellTextWritable<const GridRow&>);

TEST(CellTextTest, AddressesCurrentClampedAndOutOfRangeCells) {
    GridFixture f;
    // Each row is one string whose tabs separate the cells, given in column order.
    f.fill({{"A", lgNumeric}, {"B", lgString}}, {"1\ta", "2\tb", "3\tc"});
    EXPECT_TRUE(
        f.model.LetCellText(-1, -1, QStringLiteral("10")).asItWas());  // no current cell: (0, 0)
    EXPECT_TRUE(f.model.LetCellText(1000, 0, QStringLiteral("30"))
                    .asItWas());  // past the end: the last row
    EXPECT_TRUE(f.model.LetCellText(0, 5, QStringLiteral("lost"))
                    .asItWas());  // beyond the last column: nothing
    EXPECT_EQ(f.column(0), (QStringList{"10", "2", "30"}));
    // 10 + 2 + 30: the overwritten 1 and 3 have left the total, and the text sent to column 5 adds
    // nothing.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(0), 42);
    EXPECT_TRUE(f.model.cellsChanged());
    // Only the written rows are marked. Row 1000 was clamped, so its mark is at position 2, and
    // row 1 stays unmarked.
    EXPECT_TRUE(f.model.RowChanged(0));
    EXPECT_TRUE(f.model.CellChanged(2, 0));
    EXPECT_FALSE(f.model.RowChanged(1));
    // Row and column are moved by separate calls, each handing back the other's current value.
    // CellText without arguments then reads cell (1, 1).
    EXPECT_TRUE(f.model.SetRowCol(1, f.model.currentColPos(), false, true).asItWas());
    EXPECT_TRUE(f.model.SetRowCol(f.model.currentRow(), 1, false, true).asItWas());
    EXPECT_EQ(f.model.CellText(), QStringLiteral("b"));
}

TEST(CellTextTest, BooleanTextsSetTheCheckMark) {
    GridFixture f;
    f.fill({{"B", lgBoolean}}, {"True"});
    EXPECT_TRUE(f.model.LetCellText(0, 0, QStringLiteral("0")).asItWas());
    EXPECT_FALSE(f.model.CellChecked(0, 0));
    EXPECT_TRUE(f.model.LetCellText(0, 0, QStringLiteral("1")).asItWas());
    EXPECT_TRUE(f.model.CellChecked(0, 0));
    EXPECT_TRUE(f.model.LetCellChecked(0, 0, false).asItWas());
    // The stored text depends on the setter: LetCellChecked writes a word, LetCellValue writes -1
    // for true. Both have to agree with the check mark.
    EXPECT_EQ(f.model.CellText(0, 0), QStringLiteral("False"));
    EXPECT_TRUE(f.model.LetCellValue(0, 0, true).asItWas());
    EXPECT_EQ(f.model.CellText(0, 0), QStringLiteral("-1"));
    EXPECT_TRUE(f.model.CellChecked(0, 0));
    EXPECT_EQ(f.model.CellValue(0, 0), QVariant(true));
}

// One stored text, the column type it is read under and the value expected back. An invalid
// QVariant means the text has no value in that type.
struct ValueCase {
    int16_t type;
    const char* text;
    QVariant value;
};

class CellValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CellValueTest, ReadsByDataType) {
    GridFixture f;
    f.fill({{"V", GetParam().type}}, {});
    f.model.AddRow({QString::fromUtf8(GetParam().text)});
    EXPECT_EQ(f.model.CellValue(0, 0), GetParam().value) << GetParam().text;
}

std::string valueCaseName(const ::testing::TestParamInfo<ValueCase>& test) {
    // Indexed by the type's number, so the order must follow the values of the lg constants, and a
    // case of a further type needs its own entry here.
    const char* types[] = {"String", "Numeric", "Date", "Boolean"};
    return testsupport::caseName({types[test.param.type], test.param.text});
}

// A date reads as its digits without the separators: "09/03/2011" gives 09032011, so 9032011. Text
// that is no number gives 0 in a string column, while a boolean column gives no value for a word
// it does not know.
INSTANTIATE_TEST_SUITE_P(Types, CellValueTest,
                         ::testing::Values(ValueCase{lgNumeric, "1,250.50", QVariant(1250.5)},
                                           ValueCase{lgNumeric, "", QVariant(0.0)},
                                           ValueCase{lgString, "abc", QVariant(0.0)},
                                           ValueCase{lgDate, "09/03/2011", QVariant(9032011.0)},
                                           ValueCase{lgBoolean, "", QVariant(false)},
                                           ValueCase{lgBoolean, "True", QVariant(true)},
                                           ValueCase{lgBoolean, "0", QVariant(false)},
                                           ValueCase{lgBoolean, "maybe", QVariant()}),
                         valueCaseName);

TEST(CellValueTest, LetStoresTheParsedNumberAndMovesTheTotal) {
    GridFixture f;
    f.fill({{"S", lgString}, {"N", lgNumeric}}, {"abc\t5"});
    // The value is parsed as a number even in a string column, so "abc" is stored as "0".
    EXPECT_TRUE(f.model.LetCellValue(0, 0, QStringLiteral("abc")).asItWas());
    EXPECT_EQ(f.model.CellText(0, 0), QStringLiteral("0"));
    EXPECT_TRUE(f.model.LetCellValue(0, 1, 12.25).asItWas());
    EXPECT_EQ(f.model.CellText(0, 1), QStringLiteral("12.25"));
    // The old 5 has to leave the total when 12.25 enters; adding alone would give 17.25.
    EXPECT_DOUBLE_EQ(f.model.TotalsCol(1), 12.25);
}

TEST(CellFormatTest, SameBackColourSharesOneEntry) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}}, {"a\tb"});
    EXPECT_TRUE(f.model.LetCellBackColor(0, 0, 0xFF).asItWas());
    EXPECT_TRUE(f.model.LetCellBackColor(0, 1, 0xFF).asItWas());
    const GridRow& row = f.model.rowAt(0);
    EXPECT_EQ(row.Cells[0].FormatIndex, row.Cells[1].FormatIndex);
    // The count is per cell using the entry, so two cells with the same format give 2.
    EXPECT_EQ(f.model.cellFormats().at(row.Cells[0].FormatIndex).RefCount, 2);
    EXPECT_EQ(f.model.CellBackColor(0, 0), 0xFF);
    EXPECT_EQ(f.model.CellBackColor(0, 1), 0xFF);
    // Setting the colour it already has changes nothing.
    EXPECT_TRUE(f.model.LetCellBackColor(0, 0, 0xFF).asItWas());
    // A second reference taken for the same cell would show as 3 and keep the entry in use after
    // both cells had left it.
    EXPECT_EQ(f.model.cellFormats().at(row.Cells[0].FormatIndex).RefCount, 2);
    // Changing a format does not mark the cells as changed, unlike writing a text.
    EXPECT_FALSE(f.model.cellsChanged());
    try {
        EXPECT_TRUE(f.model.LetCellBackColor(0, 0, QStringLiteral("red")).asItWas());
        // Reached only when no error was raised; FAIL also leaves the test.
        FAIL() << "text accepted as a colour";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::TypeMismatch);
    }
}

TEST(CellFormatTest, DirectGetsAfterAColumnReorder) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}}, {"a\tb"});
    EXPECT_TRUE(f.model.LetCellFontBold(0, 1, true).asItWas());  // column index 1
    EXPECT_TRUE(f.model.LetCellWordWrap(0, 1, true).asItWas());
    EXPECT_TRUE(f.model.LetCellBackColor(0, 1, 0x00FF00).asItWas());
    // Until here index and position agree, so all three formats went to column 1. From now on
    // column 1 is at position 0, which shows which kind of address each get takes.
    ASSERT_TRUE(f.model.setColumnOrder({1, 0}));  // column 1 now shown first
    EXPECT_TRUE(f.model.CellFontBold(0, 1));      // the bold get takes a column index
    EXPECT_FALSE(f.model.CellFontBold(0, 0));
    EXPECT_TRUE(f.model.CellWordWrap(0, 0));  // the others take a column position
    EXPECT_FALSE(f.model.CellWordWrap(0, 1));
    EXPECT_EQ(f.model.CellBackColor(0, 0), 0x00FF00);
    EXPECT_THROW(f.model.CellBackColor(0, 2), rt::RuntimeError);
    // Row -1 raises an error in this get, while LetCellText takes it as row 0 when there is no
    // current row.
    EXPECT_THROW(f.model.CellFontBold(-1, 0), rt::RuntimeError);
}

TEST(CellFormatTest, ProgressValueClampsAndOnlyInProgressColumns) {
    GridFixture f;
    f.fill({{"P", lgProgressBar}, {"S", lgString}}, {"10\tx"});
    // The value is held within 0 to 100: 150 becomes 100 and -5 becomes 0. In a string column the
    // set is ignored and the get gives 0.
    EXPECT_TRUE(f.model.LetCellProgressValue(0, 0, 150).asItWas());
    EXPECT_EQ(f.model.CellProgressValue(0, 0), 100);
    EXPECT_TRUE(f.model.LetCellProgressValue(0, 0, -5).asItWas());
    EXPECT_EQ(f.model.CellProgressValue(0, 0), 0);
    EXPECT_TRUE(f.model.LetCellProgressValue(0, 1, 50).asItWas());
    EXPECT_EQ(f.model.CellProgressValue(0, 1), 0);
}

TEST(FormatCellsTest, AppliesOneModeOverTheRange) {
    GridFixture f;
    f.fill({{"A", lgString}, {"B", lgString}}, {"a\tb", "c\td"});
    // The value comes as text and is converted for the mode, here to the colour 255. Cell (1, 0)
    // lies outside the range and must keep its own.
    EXPECT_TRUE(f.model.FormatCells(0, -1, 1, -1, lgCFBackColor, QStringLiteral("255")).asItWas());
    EXPECT_EQ(f.model.CellBackColor(1, 1), 255);
    EXPECT_NE(f.model.CellBackColor(1, 0), 255);
    // Modes cannot be added together: the sum of two does not switch bold on.
    EXPECT_TRUE(
        f.model.FormatCells(0, -1, 0, -1, lgCFFontBold + lgCFFontItalic, QStringLiteral("1"))
            .asItWas());
    EXPECT_FALSE(f.model.CellFontBold(0, 0));
    const QString before = f.model.CellFontName(0, 0);
    // A font name of blanks only is ignored and the cell keeps its font.
    EXPECT_TRUE(f.model.FormatCells(0, -1, 0, -1, lgCFFontName, QStringLiteral("   ")).asItWas());
    EXPECT_EQ(f.model.CellFontName(0, 0), before);
    EXPECT_TRUE(f.model.FormatCells(0, 0, 0, 0, lgCFAlignment, {}, lgAlignRightCenter).asItWas());
    EXPECT_EQ(f.model.CellAlignment(0, 0), lgAlignRightCenter);
}

TEST(FormatCellsTest, AlignmentByRowIndexAfterASort) {
    GridFixture f;
    f.fill({{"N", lgNumeric}}, {"2", "1"});
    EXPECT_TRUE(f.model.Sort(0, lgSTDescending).asItWas());
    // The sort changes which position shows a record, not the records: record 0 still holds "2"
    // but is now at position 1.
    ASSERT_EQ(f.column(0), (QStringList{"1", "2"}));
    EXPECT_TRUE(f.model.FormatCellsAlignment(0, 0, 0, 0, lgAlignCenterCenter)
                    .asItWas());  // record 0 shows "2"
    // CellAlignment takes a position, so the alignment given to record 0 is read at position 1,
    // and position 0 keeps the default.
    EXPECT_EQ(f.model.CellAlignment(1, 0), lgAlignCenterCenter);
    EXPECT_EQ(f.model.CellAlignment(0, 0), lgAlignLeftCenter);
    EXPECT_THROW(static_cast<void>(f.model.FormatCellsAlignment(5, 5)), rt::RuntimeError);
}

}  // namespace
}  // namespace grid
