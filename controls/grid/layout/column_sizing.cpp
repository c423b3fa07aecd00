#include "grid/layout/column_sizing.h"

#include <algorithm>
#include <array>
#include <optional>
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

bool ColForceFit(GridModel& m, bool showRowNumbers, int32_t& rowNumberWidth,
                 const std::function<int32_t()>& visibleWidth) {
    {
        RedrawSuspension suspended(m);
        if (m.Cols() == 0) return true;
        try {
            int32_t total = 0;
            for (int32_t i = 0; i <= m.lastCol(); ++i)
                if (m.column(i).Visible)
                    total = rt::CLng(total + double(m.ColWidth(i)));  // error 6 past a Long
            if (showRowNumbers && rowNumberWidth == 0) rowNumberWidth = kRowNumberMinimum;
            if (total != 0) {
                const double factor = double(visibleWidth()) / total;
                // Every new width is checked before the first is stored: a column the let
                // would refuse leaves every width as it was.
                std::vector<float> fitted;
                for (int32_t i = 0; i <= m.lastCol(); ++i) {
                    fitted.push_back(float(m.ColWidth(i) * factor));
                    scaleToPixelsX(fitted.back(), m.settings().ScaleUnits);
                }
                for (int32_t i = 0; i <= m.lastCol(); ++i)
                    if (!m.LetColWidth(i, fitted[size_t(i)])) return false;
            }
            m.markRepaintPending();
        } catch (const rt::RuntimeError&) {
            return true;
        }
    }
    return !m.redrawSetting() || m.Refresh();
}

namespace {

// The widest cell text of each column of a range, measured in one pass over the rows: the
// rows' cells and texts lie in memory in the order they were added, so reading them row by
// row costs a fraction of reading them column by column, which is what sizing a long list
// mostly waited for.
class WidestCells {
  public:
    WidestCells(GridModel& m, int32_t from, int32_t to, const AutoSizeContext& context,
                bool withWords)
        : m_(m),
          from_(from),
          context_(context),
          withWords_(withWords),
          widths_(size_t(to - from + 1)),
          failed_(size_t(to - from + 1), false) {
        // Cells are measured in the cell font without bold, italic or underline unless their
        // style or format asks for these or for another face; most cells share that plain
        // font, made and selected once.
        plain_ = context.font;
        plain_.weight = gdi::FW_NORMAL;
        plain_.italic = false;
        plain_.underline = false;
        context.dc.SelectObject(plain_);
        for (int32_t r = 0; r <= m.lastRow(); ++r) {
            const GridRow& row = m.record(r);
            const int32_t last = std::min(to, int32_t(row.Cells.size()) - 1);
            for (int32_t col = from; col <= last; ++col)
                measure(row, col);
        }
    }

    // Nothing when measuring one of the column's cells failed (its format could not show it).
    std::optional<int32_t> widest(int32_t col) const {
        if (failed_[size_t(col - from_)]) return std::nullopt;
        return widths_[size_t(col - from_)].widest;
    }

    const std::vector<ColumnTextWidths>& widths() const { return widths_; }

  private:
    void measure(const GridRow& row, int32_t col) {
        if (failed_[size_t(col - from_)]) return;
        const GridCell& cell = row.Cells[size_t(col)];
        const GridColumn& column = m_.column(col);
        try {
            const CellFormat* format =
                cell.FormatIndex >= 0 ? &m_.cellFormats().at(cell.FormatIndex) : nullptr;
            selectFontOf(cell, format);
            QString formatted;
            if (!column.Format.isEmpty()) formatted = FormatCellText(cell.Text, column.Format);
            const QString& text = column.Format.isEmpty() ? cell.Text : formatted;
            ColumnTextWidths& widths = widths_[size_t(col - from_)];
            const gdi::TextWordsExtent extent = extentOf(text, column.Format.isEmpty());
            int32_t width = extent.whole;
            widths.longestWord = std::max(widths.longestWord, extent.longestWord);
            const int16_t image = format ? format->Image : 0;
            if (col == 0 ? row.Image != 0 : image != 0) width += context_.imageWidth;
            if (col == 0) width += context_.firstColumnLead;
            widths.widest = std::max(widths.widest, width);
        } catch (const rt::RuntimeError&) {
            failed_[size_t(col - from_)] = true;
        }
    }

    // The text's extent in the selected font; its longest word's only when words are asked for.
    // Cells that show one value share one string (the data layer gives repeated values one),
    // so a shared string's address and length name its text while the rows are measured: in
    // the plain font it is measured once. A cell's own string, or a formatted text made and
    // dropped here (whose address a later one may take), is always measured.
    gdi::TextWordsExtent extentOf(const QString& text, bool cellsOwn) {
        if (!cellsOwn || !plainSelected_ || text.isDetached()) return measureText(text);
        const auto address = quintptr(text.constData());
        Measured& known = measured_[((address >> 4) ^ (address >> 14)) % measured_.size()];
        if (known.text != text.constData() || known.size != text.size()) {
            known.text = text.constData();
            known.size = text.size();
            known.extent = measureText(text);
        }
        return known.extent;
    }

    gdi::TextWordsExtent measureText(const QString& text) const {
        if (withWords_) return gdi::GetTextAndLongestWordExtent(context_.dc, text);
        return {gdi::GetTextExtentPoint32(context_.dc, text).cx, 0};
    }

    void selectFontOf(const GridCell& cell, const CellFormat* format) {
        constexpr int32_t kStyleFlags = cellflag::Bold | cellflag::Italic | cellflag::Underline;
        // A cell's format most often names the grid's own face: such a cell is plain.
        const bool otherFace =
            format && !format->FontName.isEmpty() && format->FontName != plain_.faceName;
        if ((cell.Flags & kStyleFlags) != 0 || otherFace) {
            gdi::Font font = plain_;
            font.weight = IsFlagSet(cellflag::Bold, cell.Flags) ? gdi::FW_BOLD : gdi::FW_NORMAL;
            font.italic = IsFlagSet(cellflag::Italic, cell.Flags);
            font.underline = IsFlagSet(cellflag::Underline, cell.Flags);
            if (otherFace) font.faceName = format->FontName;
            context_.dc.SelectObject(font);
            plainSelected_ = false;
        } else if (!plainSelected_) {
            context_.dc.SelectObject(plain_);
            plainSelected_ = true;
        }
    }

    GridModel& m_;
    int32_t from_;
    const AutoSizeContext& context_;
    bool withWords_;
    gdi::Font plain_;
    bool plainSelected_ = true;
    std::vector<ColumnTextWidths> widths_;
    std::vector<bool> failed_;
    struct Measured {
        const QChar* text = nullptr;  // none measured yet
        qsizetype size = 0;
        gdi::TextWordsExtent extent;
    };
    // Shared texts in the plain font, in slots chosen by address: looking one up costs less
    // than measuring a short text. A list's shared texts are its few places, categories and
    // dates; a text whose slot another took is measured again.
    std::array<Measured, 1024> measured_{};
};

}  // namespace

bool AutoSizeColumns(GridModel& m, int32_t from, int32_t to, const AutoSizeContext& context,
                     std::vector<ColumnTextWidths>* measured) {
    from = std::max(from, 0);
    to = std::min(to, m.lastCol());
    if (measured) measured->assign(size_t(std::max(to - from + 1, 0)), {});
    if (m.lastRow() < 0 || from > to) return true;
    gdi::DC& dc = context.dc;
    const gdi::Font saved = dc.SelectObject(context.font);
    const WidestCells cells(m, from, to, context, measured != nullptr);
    if (measured) *measured = cells.widths();
    dc.SelectObject(context.font);
    auto textWidth = [&dc](const QString& text) { return gdi::GetTextExtentPoint32(dc, text).cx; };
    for (int32_t col = from; col <= to; ++col) {
        const GridColumn& column = m.column(col);
        try {
            std::optional<int32_t> widest = cells.widest(col);
            if (!widest) continue;  // the column keeps its width
            if (context.totalsLineShow && column.DataType == lgNumeric) {
                const QString total = rt::Format(m.TotalsCol(col), column.Format);
                widest = std::max(*widest, textWidth(m.TotalsLineCaption(col) + total));
            }
            widest = std::max(*widest, textWidth(column.Heading));
            if (*widest > 500) widest = 300;
            const int32_t t = rt::twipsPerPixelX();
            if (!m.LetColWidth(col, float((*widest + t) * t))) return false;
        } catch (const rt::RuntimeError&) {
            // This column keeps its width; the others are sized.
        }
    }
    dc.SelectObject(saved);
    return true;
}

}  // namespace grid
