// Inspect Facilities' list, in its large font, keeps every column inside the list whatever its
// facilities are called (words with blanks, equipment codes, CJK names, one long word), and
// shows each name whole, wrapped in its cell.

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>

#include "gdi/dc.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"
#include "maintenance/facility/tests/window_fixture.h"
#include "maintenance/inspection/frm_inspect.h"
#include "maintenance/inspection/register_windows.h"
#include "maintenance/inspection/tests/inspection_data.h"
#include "runtime/units.h"
#include "testsupport/output_dir.h"
#include "window/scrollbar.h"

namespace {

using namespace maintenance;

struct Descriptions {
    const char* name;
    QStringList texts;  // each the description of a facility of its own
};

void PrintTo(const Descriptions& d, std::ostream* os) {
    *os << d.name;
}

const QString kWords = QStringLiteral("Überwachungsgerät für Kühlwasserpumpe Nordflügel 2");
const QString kCode = QStringLiteral("HVAC-AHU-01/ROOF-NORTH-SUPPLY-FAN-MOTOR-ASSEMBLY-X");
const QString kOneWord = QStringLiteral("GENERATORROOMEXHAUSTFANMOTORVENTILATIONASSEMBLYONE");
const QString kJapanese = QStringLiteral("非常用ディーゼル発電機２号機 手術棟地下");
const QString kChinese = QStringLiteral("备用柴油发电机组二号机房地下室");

class InspectListFit : public test::WindowTest, public ::testing::WithParamInterface<Descriptions> {
  protected:
    InspectListFit() {
        test::seedPlant(db);
        int id = 40;
        for (const QString& text : GetParam().texts)
            db.exec(QStringLiteral("insert into tblFacility (Facility_Id, Facility_Description, "
                                   "Location_Id, Category_Id) values (%1, '%2', 1, 1)")
                        .arg(id++)
                        .arg(text));
        inspection::registerWindows();
        window = static_cast<frmInspect*>(forms::Forms::get("frmInspect"));
        window->Show();
    }

    frmInspect* window = nullptr;
};

// Every column lies inside the list, with no sideways scroll bar, and every cell shows its text
// whole: its lines within the cell's width, in a row as tall as they are.
TEST_P(InspectListFit, EveryColumnStaysInsideTheListAndEveryTextShowsWhole) {
    grid::LedgerGrid* list = window->LedgerGrid1;
    window->grab().save(testsupport::outputPath(
        QStringLiteral("frmInspect_list_%1.png").arg(QLatin1String(GetParam().name))));
    int columns = 0;
    for (const grid::GridColumn& column : list->model().columns())
        if (column.Visible) columns += column.WidthPixels;
    EXPECT_LE(columns, rt::TwipsToPixelsX(list->VisibleWidth()));
    EXPECT_FALSE(wnd::IsScrollBarShown(list, wnd::SB_HORZ));

    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(list->Font()->toGdiFont());
    for (int32_t row = 0; row < list->Rows(); ++row)
        for (int32_t col = 0; col < list->Cols(); ++col) {
            const grid::GridColumn& column = list->model().column(col);
            if (!column.Visible) continue;
            const QString text = list->model().CellText(row, col);
            // The cell painter draws a text 3 pixels in from each side of its cell.
            gdi::RECT shown{0, 0, column.WidthPixels - 6, 0};
            const uint32_t wraps = list->model().ColWordWrap(col) ? gdi::DT_WORDBREAK : 0u;
            gdi::DrawText(dc, text, shown, gdi::DT_CALCRECT | gdi::DT_NOPREFIX | wraps);
            const std::string cell = text.toStdString() + " in column " + std::to_string(col);
            EXPECT_LE(shown.right, column.WidthPixels - 6) << cell;
            EXPECT_LE(shown.bottom, list->model().rowHeight(row)) << cell;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, InspectListFit,
    ::testing::Values(Descriptions{"Words", {kWords}}, Descriptions{"Code", {kCode}},
                      Descriptions{"OneWord", {kOneWord}}, Descriptions{"Japanese", {kJapanese}},
                      Descriptions{"Chinese", {kChinese}},
                      Descriptions{"Together", {kWords, kCode, kOneWord, kJapanese, kChinese}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
