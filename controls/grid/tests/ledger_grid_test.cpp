// The control: late-bound members by dispatch id, property notices, events as signals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "com/registry.h"
#include "forms/msgbox.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "grid/ledger_grid_dispids.h"
#include "library.h"
#include "runtime/error.h"
#include "testsupport/scripted_message_boxes.h"

namespace grid {
namespace {

// Each test gets a fresh grid and mostly reaches it as a late-bound caller would: invoke runs a
// method or reads an indexed property, while getProperty and setProperty take a dispatch id or a
// name. Where a test needs pixel measures or a direct check, it goes to grid.model() instead.
class LedgerGridTest : public ::testing::Test {
  protected:
    LedgerGrid grid;

    // The tab splits an item into its cells. The third item is inserted at index 0, so the rows
    // end up as washer 1, bolt 3, nut 5; the row numbers in the tests below depend on that order.
    void fill() {
        grid.invoke(dispid::AddColumn, {QStringLiteral("Name")});
        grid.invoke(dispid::AddColumn, {QStringLiteral("Qty"), 900, lgAlignRightCenter, lgNumeric});
        grid.invoke(dispid::AddItem, {QStringLiteral("bolt\t3")});
        grid.invoke(dispid::AddItem, {QStringLiteral("nut\t5")});
        grid.invoke(dispid::AddItem, {QStringLiteral("washer\t1"), 0});
    }
};

// A wrapped text gets the lines it needs where the cell draws it, 3 pixels in from each side:
// at some widths one pixel more would have saved a line that the drawing then lacks.
TEST_F(LedgerGridTest, AnAutomaticRowHoldsEveryLineOfItsWrappedText) {
    const QString text = QStringLiteral("Generator #2 = main");
    grid.invoke(dispid::AddColumn, {QStringLiteral("Name")});
    grid.invoke(dispid::AddItem, {text});
    grid.setProperty(dispid::AllowWordWrap, true);
    grid.Font()->setSize(20);
    EXPECT_TRUE(grid.model().LetColumnCellsWordWrap(0, true).asItWas());
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(grid.Font()->toGdiFont());
    // Each width is tried because a wrong measure shows only where a single pixel decides whether
    // a word moves to the next line.
    for (int width = 60; width < 400; ++width) {
        grid.model().resizeColumn(0, width, std::nullopt);
        // A height of -1 asks for the automatic height. It is asked for again after each resize,
        // so the row is measured against the new column width.
        EXPECT_TRUE(grid.model().LetRowHeight(0, -1).asItWas());
        gdi::RECT drawn{0, 0, width - 6, 0};
        // DT_CALCRECT draws nothing; it only moves drawn.bottom to the height of the wrapped text,
        // which is why a 1 by 1 scratch image is enough. A column 100 pixels wide leaves 94 for
        // the text.
        gdi::DrawText(dc, text, drawn, gdi::DT_CALCRECT | gdi::DT_WORDBREAK | gdi::DT_NOPREFIX);
        // The row may be taller than its text but not shorter, so this is a lower bound and not an
        // exact height.
        EXPECT_GE(grid.model().rowAt(0).Height,
                  drawn.bottom + grid.getProperty(dispid::MinVerticalOffset).toInt())
            << "column " << width << " pixels wide";
    }
}

// With the ellipsis on, a word wider than its cell is cut on its line, not broken onto more: its
// automatic row is as high as a short word's.
TEST_F(LedgerGridTest, AWordTheEllipsisCutsKeepsItsRowOneLineHigh) {
    grid.invoke(dispid::AddColumn, {QStringLiteral("Name")});
    grid.invoke(dispid::AddItem, {QStringLiteral("Supercalifragilisticexpialidocious")});
    grid.invoke(dispid::AddItem, {QStringLiteral("Pump")});
    grid.setProperty(dispid::AllowWordWrap, true);
    grid.setProperty(dispid::DisplayEllipsis, true);
    grid.Font()->setSize(20);
    EXPECT_TRUE(grid.model().LetColumnCellsWordWrap(0, true).asItWas());
    grid.model().resizeColumn(0, 100, std::nullopt);
    grid.Refresh();
    EXPECT_TRUE(grid.model().LetRowHeight(0, -1).asItWas());
    EXPECT_TRUE(grid.model().LetRowHeight(1, -1).asItWas());
    // Comparing the two rows with each other keeps the test free of pixel heights that vary with
    // the installed fonts.
    EXPECT_EQ(grid.model().rowAt(0).Height, grid.model().rowAt(1).Height);
}

TEST(LedgerGridClassTest, IsCreatedByClassIdAndProgId) {
    // Registration has to succeed before either id can be looked up, so a failure here ends the
    // test at once.
    ASSERT_EQ(controls::DllRegisterServer(), com::S_OK);
    for (const QString& id : {LedgerGrid::kClassId, LedgerGrid::kProgId}) {
        // The caller owns the created object, and the unique_ptr deletes it at the end of each
        // pass.
        std::unique_ptr<QObject> object(com::CreateObject(id));
        EXPECT_NE(qobject_cast<LedgerGrid*>(object.get()), nullptr) << id.toStdString();
    }
}

TEST_F(LedgerGridTest, MembersAnswerByTheirDispatchIds) {
    fill();
    EXPECT_EQ(grid.getProperty(dispid::Cols).toInt(), 2);
    EXPECT_EQ(grid.getProperty(dispid::Rows).toInt(), 3);
    EXPECT_EQ(grid.getProperty(dispid::ItemCount).toInt(), 3);
    EXPECT_EQ(grid.invoke(dispid::CellText, {0, 0}).toString(), QStringLiteral("washer"));
    // Indexes are row, then column: row 1 is bolt, whose quantity is 3.
    EXPECT_EQ(grid.invoke(dispid::CellValue, {1, 1}).toDouble(), 3.0);
    // The total covers the whole column: 1 + 3 + 5 = 9.
    EXPECT_EQ(grid.invoke(dispid::TotalsCol, {1}).toDouble(), 9.0);
    // The slash is passed over and the digits are joined, so "1/2" gives 12 and not 0.5.
    EXPECT_EQ(grid.invoke(dispid::rVal, {QStringLiteral("1/2")}).toDouble(), 12.0);
    // The search ignores case, so "NUT" finds "nut" in row 2.
    EXPECT_EQ(grid.invoke(dispid::FindItem, {QStringLiteral("NUT")}).toInt(), 2);
    // Setting Row also selects that row, and Text without indexes then reads from it.
    grid.setProperty(dispid::Row, 2);
    EXPECT_EQ(grid.getProperty(dispid::Text).toString(), QStringLiteral("nut"));
    EXPECT_TRUE(grid.invoke(dispid::RowSelected, {2}).toBool());
    grid.invoke(dispid::Sort, {1, lgSTDescending});
    EXPECT_EQ(grid.invoke(dispid::CellText, {0, 1}).toString(), QStringLiteral("1"));
    EXPECT_EQ(grid.getProperty(dispid::Text).toString(), QStringLiteral("nut"));  // followed
    grid.invoke(dispid::RemoveItem, {0});
    // A member can be reached by name as well as by id, and the case of the name does not matter.
    EXPECT_EQ(grid.getProperty(QStringLiteral("rows")).toInt(), 2);
}

// A write passes one list with the indexes first and the value last, so {0, 1, "7"} puts "7" into
// row 0, column 1. The matching read goes through invoke with the indexes alone.
TEST_F(LedgerGridTest, IndexedPropertiesAreWrittenWithTheirIndexesFirst) {
    fill();
    for (int32_t row = 0; row < 3; ++row)
        grid.setProperty(dispid::RowHeight, QVariantList{row, 60});
    EXPECT_EQ(grid.invoke(dispid::RowHeight, {1}).toFloat(), 60.0f);
    grid.setProperty(QStringLiteral("RowChecked"), QVariantList{2, true});
    EXPECT_TRUE(grid.invoke(dispid::RowChecked, {2}).toBool());
    EXPECT_FALSE(grid.invoke(dispid::RowChecked, {1}).toBool());
    grid.setProperty(dispid::ColWidth, QVariantList{1, 1200});
    EXPECT_EQ(grid.invoke(dispid::ColWidth, {1}).toFloat(), 1200.0f);
    grid.setProperty(dispid::ColWidth, QVariantList{9, 1200});  // ignored
    grid.setProperty(dispid::CellText, QVariantList{0, 1, QStringLiteral("7")});
    // Row 0 now holds 7 in place of 1, so the total is 7 + 3 + 5 = 15.
    EXPECT_EQ(grid.invoke(dispid::TotalsCol, {1}).toDouble(), 15.0);
    grid.setProperty(dispid::RowBackColor, QVariantList{0, 255});
    // RowBackColor cannot be read back, so its effect is checked on one of the row's cells.
    EXPECT_EQ(grid.invoke(dispid::CellBackColor, {0, 1}).toInt(), 255);
    try {
        // The read has to throw; FAIL is reached only when it returns normally.
        grid.getProperty(dispid::RowBackColor);
        FAIL() << "a write-only property was read";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 394);
    }
    // The current row is set first because the RowTag write below carries no index to say which
    // row it means.
    grid.setProperty(dispid::Row, 1);
    grid.setProperty(dispid::RowTag, QStringLiteral("current"));  // a value alone: current row
    EXPECT_EQ(grid.invoke(dispid::RowTag, {1}).toString(), QStringLiteral("current"));
}

TEST_F(LedgerGridTest, RedrawAndSettingsTellTheContainer) {
    QSignalSpy changed(&grid, &ax::UserControl::propertyChanged);
    grid.setProperty(dispid::Redraw, true);
    // The notice for this property carries the name "CheckBoxes", not the member's own name.
    grid.setProperty(dispid::RowCheckBoxes, true);
    grid.setProperty(dispid::TotalsLineShow, true);
    // A negative increment is not kept: the property reads back as 10, yet the container is still
    // told of the change.
    grid.setProperty(dispid::CacheIncrement, -4);
    QStringList names;
    for (const auto& call : changed)
        names << call.at(0).toString();
    EXPECT_EQ(names, (QStringList{"Redraw", "CheckBoxes", "TotalsLineShow", "CacheIncrement"}));
    EXPECT_EQ(grid.getProperty(dispid::CacheIncrement).toInt(), 10);
    EXPECT_TRUE(grid.getProperty(dispid::Redraw).toBool());
    // Clear leaves Redraw off, even though it was on just before the call.
    grid.invoke(dispid::Clear);
    EXPECT_FALSE(grid.getProperty(dispid::Redraw).toBool());
}

// A size given to the grid's font while drawing is off counts at once: columns and rows are
// measured in the font as it stands, not in the one the last paint used.
TEST_F(LedgerGridTest, SizingMeasuresInTheFontAsItStands) {
    fill();
    grid.setProperty(dispid::AllowWordWrap, true);
    // Drawing goes off before the font changes, so no paint in between can bring the measurements
    // up to date.
    EXPECT_TRUE(grid.model().LetRedraw(false).asItWas());
    grid.Font()->setSize(20);
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(grid.Font()->toGdiFont());
    const int32_t washer = gdi::GetTextExtentPoint32(dc, QStringLiteral("washer")).cx;
    EXPECT_TRUE(grid.ColWidthAutoSize(0).asItWas());
    // "washer" is the widest text in the column and decides its width. The first 15 is added in
    // pixels and the second turns pixels into the unit of ColWidth: a text of 60 pixels would give
    // (60 + 15) * 15 = 1125.
    EXPECT_FLOAT_EQ(grid.model().ColWidth(0), float((washer + 15) * 15));
    EXPECT_TRUE(grid.model().LetRowHeight(0, -1).asItWas());
    EXPECT_GE(grid.model().RowHeight(0), float(gdi::GetTextMetrics(dc).tmHeight));  // pixels
}

// Ranges reaching far past the grid, late-bound as a program gives them: each call ends,
// doing what it does to the cells there are.
struct FarRange {
    // This becomes part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* what;
    int32_t method;
    QVariantList arguments;
};

class LedgerGridFarRange : public LedgerGridTest, public ::testing::WithParamInterface<FarRange> {};

TEST_P(LedgerGridFarRange, EndsWithinTheRowsAndColumns) {
    fill();
    // Column 1 is the last one. An index of INT32_MAX must not be taken to mean it, so its width
    // is compared before and after the call.
    const float widthBefore = grid.model().ColWidth(1);
    grid.invoke(GetParam().method, GetParam().arguments);
    EXPECT_EQ(grid.model().Rows(), 3);
    EXPECT_EQ(grid.model().Cols(), 2);
    if (GetParam().method == dispid::FormatCells) {
        // Both format cases cover row 2, column 1, and both start at column 1, so the cell at 0, 0
        // must keep its colour.
        EXPECT_EQ(grid.model().CellBackColor(2, 1), 255);
        EXPECT_NE(grid.model().CellBackColor(0, 0), 255);
    } else {
        EXPECT_FLOAT_EQ(grid.model().ColWidth(1), widthBefore);
    }
}

// The extreme values matter because a counter cannot step past INT32_MAX without overflowing, so a
// loop running up to and including it would have no proper end. The four numbers for FormatCells
// are first row, last row, first column and last column.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LedgerGridFarRange,
    ::testing::Values(
        FarRange{"AutoSizeOfTheLastColumnIndex", dispid::ColWidthAutoSize, {INT32_MAX}},
        FarRange{"AutoSizeOfTheFirstColumnIndex", dispid::ColWidthAutoSize, {INT32_MIN}},
        FarRange{"FormatToTheLastRowIndex",
                 dispid::FormatCells,
                 {1, INT32_MAX, 1, INT32_MAX, lgCFBackColor, QStringLiteral("255")}},
        FarRange{"FormatFromTheFirstRowIndex",
                 dispid::FormatCells,
                 {INT32_MIN, INT32_MAX, 1, 1, lgCFBackColor, QStringLiteral("255")}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(LedgerGridTest, KeptSettingsGoToThePropertyBag) {
    grid.setProperty(dispid::TotalsLineShow, true);
    grid.setProperty(dispid::SearchColumn, 2);
    // A second grid does the loading, so the values checked on it can only have come through the
    // bag.
    LedgerGrid loaded;
    loaded.ReadProperties(grid.WriteProperties());
    EXPECT_TRUE(loaded.TotalsLineShow());
    EXPECT_EQ(loaded.SearchColumn(), 2);
    EXPECT_FALSE(loaded.RowCheckBoxes());
}

TEST_F(LedgerGridTest, EventsArriveAsSignalsWithReferences) {
    // The spy is attached before the rows are added and counts one signal for each of the three
    // AddItem calls.
    QSignalSpy rows(&grid, &LedgerGrid::RowCountChanged);
    fill();
    EXPECT_EQ(rows.count(), 3);
    // This column comes after the rows, so its cells are empty. Its lgCustom type makes the sort
    // ask the CustomSort handler to compare values.
    grid.invoke(dispid::AddColumn, {QStringLiteral("Custom"), 500, 4, lgCustom});
    int calls = 0;
    QObject::connect(&grid, &LedgerGrid::CustomSort,
                     [&calls](bool&, int32_t& col, QString& v1, QString&, bool& swap) {
                         ++calls;
                         EXPECT_EQ(col, 2);
                         v1 = QStringLiteral("changed");  // a copy: the cell keeps its text
                         swap = false;
                     });
    QSignalSpy done(&grid, &LedgerGrid::SortComplete);
    grid.invoke(dispid::Sort, {2});
    // How many comparisons are made depends on the sort, so only their presence is checked;
    // completion is reported exactly once.
    EXPECT_GT(calls, 0);
    EXPECT_EQ(done.count(), 1);
    for (int32_t p = 0; p < 3; ++p)
        EXPECT_EQ(grid.model().CellText(p, 2), QString());
}

TEST_F(LedgerGridTest, ExportGoesToTheGivenDesktop) {
    QTemporaryDir desktop;
    // The export place is replaced before the export runs, so the file lands in the temporary
    // directory and not on the user's desktop.
    grid.setExportPlace(
        {[&desktop] { return desktop.path(); }, [](const QString&) { return true; }});
    fill();
    testsupport::ScriptedMessageBoxes boxes;
    // The answer is queued before the export, which would otherwise have its question wait for a
    // user.
    boxes.answer(forms::vbNo);
    grid.invoke(dispid::ExportGrid, {QStringLiteral("parts")});
    QFile file(QDir(desktop.path()).filePath(QStringLiteral("parts.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark, and each line ends with a comma before its
    // CRLF. Take care when changing the first heading: a letter from A to F straight after \xBF
    // would be read as part of the hex escape.
    EXPECT_EQ(file.readAll(),
              QByteArray("\xEF\xBB\xBFName,Qty,\r\nwasher,1,\r\nbolt,3,\r\nnut,5,\r\n"));
}

TEST_F(LedgerGridTest, UnknownMembersAndBadIndexesRaise) {
    fill();
    try {
        grid.invoke(QStringLiteral("NoSuchMember"));
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::ObjectDoesNotSupportProperty);
    }
    try {
        // Reading a heading beyond the two columns raises an error, whereas writing the width of a
        // missing column is ignored.
        grid.invoke(dispid::ColHeading, {7});
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::SubscriptOutOfRange);
    }
}

}  // namespace
}  // namespace grid
