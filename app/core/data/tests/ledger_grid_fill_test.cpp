#include <gtest/gtest.h>

#include "activex/extender.h"
#include "activex/font.h"
#include "ado/recordset.h"
#include "core/data/view_fillers.h"
#include "core/tests/program_database.h"
#include "forms/form.h"
#include "gdi/dc.h"
#include "gdi/text.h"
#include "grid/layout/fit_text.h"
#include "grid/ledger_grid.h"
#include "runtime/units.h"
#include "testsupport/events.h"
#include "testsupport/output_dir.h"
#include "testsupport/scripted_message_boxes.h"

namespace {

class LedgerGridFill : public ::testing::Test {
  protected:
    LedgerGridFill() {
        for (const char* name : {"Boiler", "Chiller", "Generator", "Lift", "Pump"}) {
            db.run(QStringLiteral("insert into tblCategory (Category) values ('%1')")
                       .arg(QLatin1String(name)));
        }
        window.setClientSize(6000, 4000);
        grid = window.add<grid::LedgerGrid>(QStringLiteral("LedgerGrid1"), {0, 0, 6000, 4000});
    }

    QString property(const char* name) { return grid->getProperty(QLatin1String(name)).toString(); }

    coretest::ProgramDatabase db;
    testsupport::ScriptedMessageBoxes boxes;
    forms::Form window{QStringLiteral("frmCategory")};
    grid::LedgerGrid* grid;
    const QString query =
        QStringLiteral("select Category_Id, Category from tblCategory order by Category_Id");
};

TEST_F(LedgerGridFill, AClickOnTheThirdRowIsReadInTheClickHandler) {
    int clickedRow = -1;
    QString clickedText;
    QObject::connect(grid, &grid::LedgerGrid::Click, [&] {
        clickedRow = grid->Row();
        clickedText = grid->Text();
    });
    modDB::FillLedgerGrid(query, grid);
    window.Show();
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ(modDB::SharedRecordset, nullptr);  // no recordset stays open

    // Find the third row's pixels with the grid's own hit test, then click there.
    int y = 0;
    for (; y < grid->height() && grid->MouseRow() != 2; ++y)
        testsupport::mouseMove(grid, {20, y});
    ASSERT_LT(y, grid->height());
    testsupport::mouseClick(grid, {20, y + 1});
    EXPECT_EQ(clickedRow, 2);
    EXPECT_EQ(clickedText, QStringLiteral("3"));
    window.grab().save(testsupport::outputPath(QStringLiteral("ledger_grid_fill.png")));
}

TEST_F(LedgerGridFill, TheStandardLookComesOnceAndATaggedGridKeepsItsOwn) {
    modDB::FillLedgerGrid(query, grid);
    EXPECT_EQ(ax::Extender(grid).Tag(), QStringLiteral("SETx"));
    EXPECT_EQ(grid->getProperty(QStringLiteral("ThemeStyle")).toInt(), 6);
    EXPECT_EQ(grid->getProperty(QStringLiteral("ForeColorHdr")).toUInt(), 0x800000u);
    EXPECT_EQ(grid->FontHeader()->Name(), QStringLiteral("Calibri"));
    EXPECT_EQ(grid->Font()->Name(), QStringLiteral("Calibri"));

    // Later fills only set the body font.
    grid->setProperty(QStringLiteral("ThemeStyle"), 1);
    modDB::FillLedgerGrid(query, grid);
    EXPECT_EQ(grid->getProperty(QStringLiteral("ThemeStyle")).toInt(), 1);

    grid::LedgerGrid* own =
        window.add<grid::LedgerGrid>(QStringLiteral("LedgerGrid2"), {0, 0, 3000, 2000});
    ax::Extender(own).setTag(QStringLiteral("SET"));
    own->setFont(ax::Font::create(QStringLiteral("DejaVu Sans"), 9));
    modDB::FillLedgerGrid(query, own);
    EXPECT_EQ(own->Font()->Name(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(ax::Extender(own).Tag(), QStringLiteral("SET"));
    EXPECT_EQ(own->Rows(), 5);
}

// Every heading shows whole in the header's font, also over an empty result (which the
// grid's own sizing leaves alone) and beside a sort arrow.
TEST_F(LedgerGridFill, EveryHeadingShowsWholeWithOrWithoutRows) {
    for (const char* sql :
         {"select Category_Id, Category from tblCategory order by Category_Id",
          "select * from qryMaint where 1 = 0", "select * from qryMaintFreqDetail"}) {
        SCOPED_TRACE(sql);
        modDB::FillLedgerGrid(QLatin1String(sql), grid);
        ASSERT_GT(grid->Cols(), 1);
        QImage scratch(1, 1, QImage::Format_ARGB32);
        gdi::DC dc(scratch);
        dc.SelectObject(grid->FontHeader()->toGdiFont());
        for (const grid::GridColumn& column : grid->model().columns())
            EXPECT_LE(gdi::GetTextExtentPoint32(dc, column.Heading).cx + 18, column.WidthPixels)
                << column.Heading.toStdString();
    }
}

// At a large font, columns too many for the grid's width even with their texts wrapped are
// narrowed past their headings, which then show whole on several lines, broken at their
// words: no column lies past the grid's right edge.
TEST_F(LedgerGridFill, HeadingsTooWideForTheGridShowWholeOnSeveralLines) {
    window.setClientSize(12000, 7000);
    grid::LedgerGrid* list =
        window.add<grid::LedgerGrid>(QStringLiteral("LedgerGrid2"), {120, 120, 11520, 6060});
    ax::Extender(list).setTag(QStringLiteral("SET"));
    list->setProperty(QStringLiteral("AllowWordWrap"), true);
    list->Font()->setSize(20);
    window.Show();
    const QString sql = QStringLiteral(
        "select 2 as Facility_Id, 'Main Switchboard Room Ventilation Fan Motor Unit W' as "
        "Facility_Description, 'South Wing' as Location, 'Electrical' as Category, "
        "null as Last_Maintainance_Date, 2 as Location_Id, 14 as Category_Id");
    modDB::FillLedgerGrid(sql, list);
    modDB::FitLedgerGrid(list, 60);
    window.grab().save(testsupport::outputPath(QStringLiteral("ledger_grid_headings.png")));

    const int lines = list->getProperty(QStringLiteral("ColumnHeaderLines")).toInt();
    EXPECT_GT(lines, 1);
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(list->FontHeader()->toGdiFont());
    const auto width = [&](QStringView text) { return gdi::GetTextExtentPoint32(dc, text).cx; };
    int total = 0;
    for (const grid::GridColumn& column : list->model().columns()) {
        total += column.WidthPixels;
        // The header's text lies 5 pixels in from the column's left edge and 6 from its right.
        const int room = column.WidthPixels - 11;
        const QStringList shown =
            grid::FitHeading(column.Heading, room, lines, width).split("\r\n");
        EXPECT_EQ(shown.join(QString()), column.Heading)
            << "cut: " << shown.join('|').toStdString();
        for (const QString& line : shown)
            EXPECT_LE(width(line), room) << line.toStdString();
    }
    EXPECT_LE(total, rt::TwipsToPixelsX(list->VisibleWidthBesideVerticalBar()));
}

TEST_F(LedgerGridFill, AGivenRecordsetIsClosedToo) {
    modDB::RecordsetPtr rs;
    ASSERT_TRUE(modDB::OpenRecordset(query, rs));
    modDB::FillLedgerGrid(QString(), grid, rs);
    EXPECT_EQ(rs->State(), 0);
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->Cols(), 2);
}

}  // namespace
