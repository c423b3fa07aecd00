// Cells in every script: a Japanese name drawn from the installed face that has it, an Arabic
// one with its letters joined, as a QLabel of the same face draws them, at the screen's scale
// (run again at 150 % and 200 %).

#include <gtest/gtest.h>

#include "activex/font.h"
#include "gdi/font.h"
#include "grid/ledger_grid.h"
#include "testsupport/host_window.h"
#include "testsupport/text_ink.h"

namespace grid {
namespace {

struct ScriptCase {
    const char* face;
    double points;
    const char16_t* text;
};

TEST(Scripts, CellsDrawEveryScriptAsALabelDoes) {
    const ScriptCase cases[] = {
        {"MS Sans Serif", 8.25, u"山田 花子"},
        {"MS Sans Serif", 8.25, u"سعيد الحربي"},
        {"Calibri", 12, u"山田 花子"},
        {"Calibri", 12, u"سعيد الحربي"},
    };
    for (const ScriptCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const std::string what = std::string(c.face) + " \"" + text.toStdString() + "\"";
        testsupport::HostWindow host{QSize(400, 120)};
        auto* grid = host.add<LedgerGrid>(QRect(0, 0, 300, 80));
        grid->setBorderStyle(0);
        const ax::FontRef font = ax::Font::create(QString::fromLatin1(c.face), c.points);
        grid->setFont(font);
        grid->CalcMetrics();
        GridModel& m = grid->model();
        ColumnSpec column;
        column.Caption = QStringLiteral("Name");
        column.Width = 250 * 15;
        m.AddColumn(column);
        m.AddRow(RowSpec{text});
        ASSERT_TRUE(m.LetRedraw(true).asItWas());
        grid->CalcMetrics();
        ASSERT_TRUE(grid->DrawGrid(true, true).asItWas());

        const QImage& image = grid->Image();
        const double scale = image.devicePixelRatio();
        const QRect row(0, grid->paintState().Metrics.HeaderBottom, 300, m.defaultRowHeight());
        const QImage drawn = testsupport::inkOf(
            image,
            QRectF(QPointF(row.topLeft()) * scale, QSizeF(row.size()) * scale).toAlignedRect());
        // The label takes the cell's face and size, drawn without antialiasing as the cell is,
        // and Qt's fallback and shaping as every label has them.
        QFont labelFont = gdi::toQFont(font->toGdiFont());
        labelFont.setStyleStrategy(QFont::NoAntialias);
        const std::string why = testsupport::inkDifference(
            drawn, testsupport::labelInk(text, labelFont), int(std::ceil(2 * scale)));
        EXPECT_EQ(why, "") << what << " at " << scale;
    }
}

}  // namespace
}  // namespace grid
