#include "grid/layout/column_sizing.h"

#include <QHash>
#include <QSet>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "gdi/text.h"
#include "grid/model/grid_model.h"
#include "grid/model/scale_units.h"
#include "grid/paint/cell_text_format.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/parallel_slices.h"
#include "runtime/units.h"

namespace grid {

namespace {
constexpr int32_t kRowNumberMinimum = 19;
}

ax::AfterHost ColForceFit(GridModel& m, bool showRowNumbers, int32_t& rowNumberWidth,
                          const std::function<int32_t()>& visibleWidth) {
    ax::AfterHost left;
    {
        RedrawSuspension suspended(m);
        if (m.Cols() == 0) return {};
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
                // Each column keeps its index wherever it is moved: the fitted widths go to the
                // columns still there after a width's repaint changed them, and a column added
                // meanwhile keeps its own.
                for (int32_t i = 0; i < int32_t(fitted.size()) && i <= m.lastCol(); ++i) {
                    left |= m.LetColWidth(i, fitted[size_t(i)]);
                    if (left.gone()) return left;
                }
            }
            m.markRepaintPending();
        } catch (const rt::RuntimeError&) {
            return left;
        }
    }
    return left | (m.redrawSetting() ? m.Refresh() : ax::AfterHost::AsItWas);
}

namespace {

// What the cells of a range of columns hold at their widest, over some of the rows; failed
// where measuring one of a column's cells failed (its format could not show it).
struct ColumnsMeasured {
    std::vector<ColumnTextWidths> widths;
    std::vector<bool> failed;

    void add(const ColumnsMeasured& other) {
        for (size_t i = 0; i < widths.size(); ++i) {
            widths[i].widest = std::max(widths[i].widest, other.widths[i].widest);
            widths[i].longestWord = std::max(widths[i].longestWord, other.widths[i].longestWord);
            failed[i] = failed[i] || other.failed[i];
        }
    }
};

// A cell that a thread other than the window thread could not measure: its font is not the
// plain cell font, or its text needs shaping.
struct CellLeft {
    int32_t row = 0;
    int32_t col = 0;
};

// The widths of words whose letters may join, each shaped once in the window thread.
using ShapedWords = QHash<QStringView, int>;

// The widest cell text of each column of a range, measured in one pass over a slice of the
// rows: the rows' cells and texts lie in memory in the order they were added, so reading them
// row by row costs a fraction of reading them column by column. In the window thread every
// cell is measured in the device context. Elsewhere the plain texts in the plain cell font are
// summed from its advances; a text with words whose letters may join waits for the window
// thread to shape those words; other cells are left to the window thread.
class WidestCells {
  public:
    // In the window thread: `dc` is the grid's.
    WidestCells(const GridModel& m, int32_t from, int32_t to, const AutoSizeContext& context,
                gdi::DC& dc, bool withWords)
        : WidestCells(m, from, to, context, withWords) {
        dc_ = &dc;
        dc.SelectObject(plain_);
    }
    // Elsewhere: the advances of the plain cell font, and the words shaped so far.
    WidestCells(const GridModel& m, int32_t from, int32_t to, const AutoSizeContext& context,
                const gdi::PlainAdvances& advances, const ShapedWords& shaped, bool withWords)
        : WidestCells(m, from, to, context, withWords) {
        advances_ = &advances;
        shaped_ = &shaped;
    }

    void measureRows(size_t begin, size_t end) {
        for (size_t r = begin; r < end; ++r) {
            const GridRow& row = m_.record(int32_t(r));
            const int32_t last = std::min(to_, int32_t(row.Cells.size()) - 1);
            for (int32_t col = from_; col <= last; ++col)
                measure(int32_t(r), row, col);
        }
    }
    void measureCells(const std::vector<CellLeft>& cells) {
        for (const CellLeft& cell : cells)
            measure(cell.row, m_.record(cell.row), cell.col);
    }
    // The cells left so far, measured again now that their words are shaped.
    void measureLeftAgain() {
        measured_.fill({});  // what was not measurable then is now
        measureCells(std::exchange(left_, {}));
    }

    ColumnsMeasured& result() { return result_; }
    // The cells left to the window thread, and the words to shape there (none in it).
    const std::vector<CellLeft>& left() const { return left_; }
    const QSet<QStringView>& wordsToShape() const { return wordsToShape_; }

  private:
    WidestCells(const GridModel& m, int32_t from, int32_t to, const AutoSizeContext& context,
                bool withWords)
        : m_(m), from_(from), to_(to), context_(context), withWords_(withWords) {
        result_.widths.resize(size_t(to - from + 1));
        result_.failed.assign(size_t(to - from + 1), false);
        // Cells are measured in the cell font without bold, italic or underline unless their
        // style or format asks for these or for another face; most cells share that plain
        // font, made and selected once.
        plain_ = context.font;
        plain_.weight = gdi::FW_NORMAL;
        plain_.italic = false;
        plain_.underline = false;
    }

    void measure(int32_t r, const GridRow& row, int32_t col) {
        if (result_.failed[size_t(col - from_)]) return;
        const GridCell& cell = row.Cells[size_t(col)];
        const GridColumn& column = m_.column(col);
        try {
            const CellFormat* format =
                cell.FormatIndex >= 0 ? &m_.cellFormats().at(cell.FormatIndex) : nullptr;
            if (!selectFontOf(cell, format)) {
                left_.push_back({r, col});
                return;
            }
            QString formatted;
            if (!column.Format.isEmpty()) formatted = FormatCellText(cell.Text, column.Format);
            const QString& text = column.Format.isEmpty() ? cell.Text : formatted;
            const std::optional<gdi::TextWordsExtent> extent =
                extentOf(text, column.Format.isEmpty());
            if (!extent) {
                left_.push_back({r, col});
                return;
            }
            ColumnTextWidths& widths = result_.widths[size_t(col - from_)];
            int32_t width = extent->whole;
            widths.longestWord = std::max(widths.longestWord, extent->longestWord);
            const int16_t image = format ? format->Image : 0;
            if (col == 0 ? row.Image != 0 : image != 0) width += context_.imageWidth;
            if (col == 0) width += context_.firstColumnLead;
            widths.widest = std::max(widths.widest, width);
        } catch (const rt::RuntimeError&) {
            result_.failed[size_t(col - from_)] = true;
        }
    }

    // The text's extent in the selected font; its longest word's only when words are asked for.
    // Cells that show one value share one string (the data layer gives repeated values one),
    // so a shared string's address and length name its text while the rows are measured: in
    // the plain font it is measured once. A cell's own string, or a formatted text made and
    // dropped here (whose address a later one may take), is always measured.
    std::optional<gdi::TextWordsExtent> extentOf(const QString& text, bool cellsOwn) {
        if (!cellsOwn || !plainSelected_ || text.isDetached()) return measureText(text, cellsOwn);
        const auto address = quintptr(text.constData());
        Measured& known = measured_[((address >> 4) ^ (address >> 14)) % measured_.size()];
        if (known.text != text.constData() || known.size != text.size()) {
            known.text = text.constData();
            known.size = text.size();
            known.extent = measureText(text, cellsOwn);
        }
        return known.extent;
    }

    std::optional<gdi::TextWordsExtent> measureText(const QString& text, bool cellsOwn) {
        if (advances_) {
            // The words not shaped yet are kept to be, unless they go with a formatted text.
            // (One pointer captured: the function holds it without allocating.)
            struct {
                WidestCells& self;
                bool cellsOwn;
                bool waits = false;
            } asked{*this, cellsOwn};
            const auto shaped = [&asked](QStringView word) -> std::optional<int> {
                const ShapedWords& known = *asked.self.shaped_;
                if (const auto width = known.constFind(word); width != known.constEnd())
                    return *width;
                if (!asked.cellsOwn) return std::nullopt;
                asked.self.wordsToShape_.insert(word);
                asked.waits = true;
                return 0;
            };
            const std::optional<gdi::PlainWidths> plain = advances_->widths(text, shaped);
            if (!plain || asked.waits) return std::nullopt;
            return gdi::TextWordsExtent{plain->whole, withWords_ ? plain->longestWord : 0};
        }
        if (withWords_) return gdi::GetTextAndLongestWordExtent(*dc_, text);
        return gdi::TextWordsExtent{gdi::GetTextExtentPoint32(*dc_, text).cx, 0};
    }

    // False away from the window thread for a cell in a font other than the plain one.
    bool selectFontOf(const GridCell& cell, const CellFormat* format) {
        constexpr int32_t kStyleFlags = cellflag::Bold | cellflag::Italic | cellflag::Underline;
        // A cell's format most often names the grid's own face: such a cell is plain.
        const bool otherFace =
            format && !format->FontName.isEmpty() && format->FontName != plain_.faceName;
        if ((cell.Flags & kStyleFlags) != 0 || otherFace) {
            if (!dc_) return false;
            gdi::Font font = plain_;
            font.weight = IsFlagSet(cellflag::Bold, cell.Flags) ? gdi::FW_BOLD : gdi::FW_NORMAL;
            font.italic = IsFlagSet(cellflag::Italic, cell.Flags);
            font.underline = IsFlagSet(cellflag::Underline, cell.Flags);
            if (otherFace) font.faceName = format->FontName;
            dc_->SelectObject(font);
            plainSelected_ = false;
        } else if (!plainSelected_) {
            dc_->SelectObject(plain_);
            plainSelected_ = true;
        }
        return true;
    }

    const GridModel& m_;
    int32_t from_;
    int32_t to_;
    const AutoSizeContext& context_;
    gdi::DC* dc_ = nullptr;                         // in the window thread
    const gdi::PlainAdvances* advances_ = nullptr;  // elsewhere
    const ShapedWords* shaped_ = nullptr;
    bool withWords_;
    gdi::Font plain_;
    bool plainSelected_ = true;
    ColumnsMeasured result_;
    std::vector<CellLeft> left_;
    QSet<QStringView> wordsToShape_;
    struct Measured {
        const QChar* text = nullptr;  // none measured yet
        qsizetype size = 0;
        std::optional<gdi::TextWordsExtent> extent;
    };
    // Shared texts in the plain font, in slots chosen by address: looking one up costs less
    // than measuring a short text. A list's shared texts are its few places, categories and
    // dates; a text whose slot another took is measured again.
    std::array<Measured, 1024> measured_{};
};

// Fewer cells than this take less time to measure than to hand to a thread.
constexpr size_t kLeastCellsPerSlice = 8192;

// Every row measured. A long list's rows are cut into slices measured at once, this thread
// taking the first; the words whose letters may join that they met are then shaped here, once
// each, and the slices measure their cells with such words; what is left (other fonts, other
// characters) is measured here.
ColumnsMeasured widestCells(const GridModel& m, int32_t from, int32_t to,
                            const AutoSizeContext& context, bool withWords) {
    const size_t rows = size_t(m.lastRow() + 1);
    const size_t columns = size_t(to - from + 1);
    const size_t slices = rt::SlicesFor(rows, std::max<size_t>(kLeastCellsPerSlice / columns, 1));
    WidestCells here(m, from, to, context, context.dc, withWords);
    if (slices == 1) {
        here.measureRows(0, rows);
        return std::move(here.result());
    }
    const gdi::PlainAdvances advances = gdi::GetPlainAdvances(context.dc);
    ShapedWords shaped;
    std::vector<std::optional<WidestCells>> parts(slices);
    rt::RunSlices(slices, rows, [&](size_t slice, size_t begin, size_t end) {
        parts[slice].emplace(m, from, to, context, advances, shaped, withWords);
        parts[slice]->measureRows(begin, end);
    });
    for (const std::optional<WidestCells>& part : parts)
        for (const QStringView word : part->wordsToShape())
            if (!shaped.contains(word))
                shaped.insert(word, gdi::GetTextExtentPoint32(context.dc, word).cx);
    if (!shaped.isEmpty())
        rt::RunSlices(slices, slices,
                      [&](size_t slice, size_t, size_t) { parts[slice]->measureLeftAgain(); });
    for (std::optional<WidestCells>& part : parts) {
        here.measureCells(part->left());
        here.result().add(part->result());
    }
    return std::move(here.result());
}

}  // namespace

ax::AfterHost AutoSizeColumns(GridModel& m, int32_t from, int32_t to,
                              const AutoSizeContext& context,
                              std::vector<ColumnTextWidths>* measured) {
    from = std::max(from, 0);
    to = std::min(to, m.lastCol());
    if (measured) measured->assign(size_t(std::max(to - from + 1, 0)), {});
    if (m.lastRow() < 0 || from > to) return {};
    gdi::DC& dc = context.dc;
    const gdi::Font saved = dc.SelectObject(context.font);
    const ColumnsMeasured cells = widestCells(m, from, to, context, measured != nullptr);
    if (measured) *measured = cells.widths;
    dc.SelectObject(context.font);
    auto textWidth = [&dc](const QString& text) { return gdi::GetTextExtentPoint32(dc, text).cx; };
    // Each width goes by column index: rows a repaint's RequestRowData loads leave the sizing
    // to go on.
    ax::AfterHost answer;
    for (int32_t col = from; col <= to; ++col) {
        const GridColumn& column = m.column(col);
        try {
            if (cells.failed[size_t(col - from)]) continue;  // the column keeps its width
            int32_t widest = cells.widths[size_t(col - from)].widest;
            if (context.totalsLineShow && column.DataType == lgNumeric) {
                const QString total = rt::Format(m.TotalsCol(col), column.Format);
                widest = std::max(widest, textWidth(m.TotalsLineCaption(col) + total));
            }
            widest = std::max(widest, textWidth(column.Heading));
            if (widest > 500) widest = 300;
            const int32_t t = rt::twipsPerPixelX();
            answer |= m.LetColWidth(col, float((widest + t) * t));
            if (answer.gone()) return answer;
        } catch (const rt::RuntimeError&) {
            // This column keeps its width; the others are sized.
        }
    }
    dc.SelectObject(saved);
    return answer;
}

}  // namespace grid
