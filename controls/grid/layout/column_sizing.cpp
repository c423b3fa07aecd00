#include "grid/layout/column_sizing.h"

#include <vector>

#include "gdi/text.h"
#include "grid/model/grid_model.h"
#include "grid/model/scale_units.h"
#include "grid/paint/cell_text_format.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace grid {

namespace {
constexpr int32_t kRowNumberMinimum = 19;
}

void ColForceFit(GridModel& m, bool showRowNumbers, int32_t& rowNumberWidth,
                 const std::function<int32_t()>& visibleWidth) {
    {
        RedrawSuspension suspended(m);
        if (m.Cols() == 0) return;
        try {
            int32_t total = 0;
            for (int32_t i = 0; i <= m.lastCol(); ++i)
                if (m.ColumnList[size_t(i)].Visible)
                    total = rt::CLng(total + double(m.ColWidth(i)));  // error 6 past a Long
            if (showRowNumbers && rowNumberWidth == 0) rowNumberWidth = kRowNumberMinimum;
            if (total != 0) {
                const double factor = double(visibleWidth()) / total;
                // Every new width is checked before the first is stored: a column the let
                // would refuse leaves every width as it was.
                std::vector<float> fitted;
                for (int32_t i = 0; i <= m.lastCol(); ++i) {
                    fitted.push_back(float(m.ColWidth(i) * factor));
                    scaleToPixelsX(fitted.back(), m.ScaleUnits);
                }
                for (int32_t i = 0; i <= m.lastCol(); ++i)
                    m.LetColWidth(i, fitted[size_t(i)]);
            }
            m.RepaintPending = true;
        } catch (const rt::RuntimeError&) {
            return;
        }
    }
    if (m.RedrawSetting) m.Refresh();
}

void AutoSizeColumn(GridModel& m, int32_t col, const AutoSizeContext& context) {
    if (m.LastRow < 0 || col < 0 || col > m.lastCol()) return;
    gdi::DC& dc = context.dc;
    const gdi::Font saved = dc.SelectObject(context.font);
    const GridColumn& column = m.ColumnList[size_t(col)];
    auto textWidth = [&dc](const QString& text) { return gdi::GetTextExtentPoint32(dc, text).cx; };
    int32_t widest = 0;
    if (context.totalsLineShow && column.DataType == lgNumeric) {
        const QString total = rt::Format(m.TotalsCol(col), column.Format);
        widest = textWidth(m.TotalsLineCaption(col) + total);
    }
    // Cells are measured in the cell font without bold, italic or underline unless their
    // style or format asks for these or for another face; most cells share that plain font,
    // made and selected once.
    constexpr int32_t kStyleFlags = cellflag::Bold | cellflag::Italic | cellflag::Underline;
    gdi::Font plain = context.font;
    plain.weight = gdi::FW_NORMAL;
    plain.italic = false;
    plain.underline = false;
    dc.SelectObject(plain);
    bool plainSelected = true;
    for (int32_t r = 0; r <= m.LastRow; ++r) {
        const GridRow& row = m.RowList[size_t(r)];
        if (size_t(col) >= row.Cells.size()) continue;
        const GridCell& cell = row.Cells[size_t(col)];
        const CellFormat* format =
            cell.FormatIndex >= 0 ? &m.CellFormats.at(cell.FormatIndex) : nullptr;
        if ((cell.Flags & kStyleFlags) != 0 || (format && !format->FontName.isEmpty())) {
            gdi::Font font = plain;
            font.weight = IsFlagSet(cellflag::Bold, cell.Flags) ? gdi::FW_BOLD : gdi::FW_NORMAL;
            font.italic = IsFlagSet(cellflag::Italic, cell.Flags);
            font.underline = IsFlagSet(cellflag::Underline, cell.Flags);
            if (format && !format->FontName.isEmpty()) font.faceName = format->FontName;
            dc.SelectObject(font);
            plainSelected = false;
        } else if (!plainSelected) {
            dc.SelectObject(plain);
            plainSelected = true;
        }
        const int16_t image = format ? format->Image : 0;
        int32_t width = textWidth(FormatCellText(cell.Text, column.Format));
        if (col == 0 ? row.Image != 0 : image != 0) width += context.imageWidth;
        if (col == 0) width += context.firstColumnLead;
        widest = std::max(widest, width);
    }
    dc.SelectObject(context.font);
    widest = std::max(widest, textWidth(column.Heading));
    if (widest > 500) widest = 300;
    const int32_t t = rt::twipsPerPixelX();
    m.LetColWidth(col, float((widest + t) * t));
    dc.SelectObject(saved);
}

}  // namespace grid
