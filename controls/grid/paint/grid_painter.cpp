/*
 * Paints the grid in one pass over a device context. Paint first fixes the scroll position, the
 * first row and the row-number width, because the caption, headers, rows and lines all take their
 * coordinates from these. It then draws from top to bottom and back to front: caption, headers,
 * then each row's background and cells, then the totals line, vertical lines and focus rectangle
 * on top. The steps share the horizontal position held here, the metrics and row-number width in
 * the paint state, and the model's record of which rows were painted.
 */
#include "grid/paint/grid_painter.h"

#include <QRegion>

#include "gdi/frame_control.h"
#include "gdi/text.h"
#include "grid/layout/scroll_bars.h"
#include "grid/model/grid_model.h"
#include "grid/paint/grid_colors.h"
#include "grid/paint/primitives.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace grid {

namespace {

// The high bit marks a system colour rather than an RGB value, so this has to go through rgb()
// before it is drawn with.
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kRowNumberFormat = gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE;

// Halves go to the even neighbour: 1.5 and 2.5 both give 2.
int32_t roundInt(double v) {
    return int32_t(rt::roundHalfEven(v));
}

}  // namespace

// The painter keeps references to all six arguments, so they must outlive it. Only the two theme
// colours are copied.
GridPainter::GridPainter(gdi::DC& dc, GridModel& model, const GridLook& look, GridPaintState& state,
                         GridScrollBars& bars, const PaintServices& services)
    : dc_(dc), m_(model), look_(look), st_(state), bars_(bars), services_(services) {
    colors_ = {look.ThemeCustomColorFrom, look.ThemeCustomColorTo};
    // Read once, so a painter kept across a scroll would go on drawing at the old position.
    h_ = bars_.SBGetValue(0);
}

int32_t GridPainter::rgb(uint32_t ole) const {
    return GridTranslateColor(ole);
}

uint32_t GridPainter::textFlags() const {
    return uint32_t(st_.Metrics.TextFlags);
}

// Frozen columns stay on screen and the ones between them and the scroll position are skipped.
// With FreezeAtCol 1 and h_ 4, positions 2 and 3 are out while 0, 1 and 4 onwards are shown.
bool GridPainter::scrolledOut(int32_t position) const {
    return position > m_.settings().FreezeAtCol && position < h_;
}

// A negative FormatIndex means the cell has no format of its own. It then gets the grid's colours
// and font name, and the remaining fields keep the CellFormat defaults.
CellFormat GridPainter::workingFormat(const GridCell& cell) const {
    if (cell.FormatIndex >= 0) return m_.cellFormats().at(cell.FormatIndex);
    CellFormat f;
    f.BackColor = m_.settings().BackColor;
    f.ForeColor = m_.settings().ForeColor;
    f.FontName = m_.settings().FontName;
    return f;
}

// The order of steps matters: the first row must be settled before the row-number width, which may
// depend on the rows in view, and that width before the caption and headers, which are placed by
// it.
std::optional<int32_t> GridPainter::Paint(bool hideFocus) {
    const GridMetrics& mt = st_.Metrics;
    // Step 2: the horizontal position never lies inside the frozen columns.
    if (h_ < m_.settings().FreezeAtCol + 1) {
        h_ = m_.settings().FreezeAtCol + 1;
        // Written back so that the scroll bar agrees with the position actually painted.
        bars_.SBSetValue(0, h_);
    }
    gridColor_ = rgb(look_.GridColor);
    dc_.SetBkMode(gdi::TRANSPARENT);
    dc_.SelectObject(look_.Font);
    m_.paintBegins();

    // An empty grid gets only its caption and headers. The code below relies on lastRow() being at
    // least 0.
    if (m_.lastRow() == -1) {
        DrawCaption();
        DrawHeaders(false);
        return -1;
    }

    // The bar may still point past the end of the rows, so the value is limited to the last one.
    int32_t first = std::min(bars_.SBGetValue(1), m_.lastRow());
    const auto visibleRows = [&] {
        return services_.visibleRowCount ? services_.visibleRowCount() : 0;
    };
    // A guess that takes each row as default height; taller rows make the real last row come
    // earlier. Without the visibleRowCount service it equals the first row.
    int32_t estimate = std::min(first + visibleRows(), m_.lastRow());
    // At least 1, because it is a divisor below.
    const int32_t rowHeight = std::max(m_.defaultRowHeight(), 1);

    // Step 7: after a Down key with rows of differing heights, keep the current row in view.
    if ((m_.settings().AllowWordWrap || look_.AllowRowResizing) && m_.currentRow() > 0 &&
        st_.LastKeyCode == 40 && services_.visibleHeight) {
        // The service answers in twips and row heights are in pixels, so convert before taking off
        // the header.
        const int32_t available =
            roundInt(services_.visibleHeight() / double(rt::twipsPerPixelY()) - mt.HeaderBottom);
        // The totals line takes room below the rows, so its height counts as needed from the
        // start.
        int64_t needed = m_.settings().TotalsLineShow ? m_.defaultRowHeight() : 0;
        // Counts the rows down to the current one in default heights, starting from first so that
        // it compares directly with estimate.
        int32_t units = first;
        for (int32_t p = first; p <= estimate; ++p) {
            if (m_.rowAt(p).Visible) {
                const int32_t h = m_.rowHeight(p);
                units += roundInt(h / double(rowHeight));
                needed += h;
            }
            if (p == m_.currentRow()) break;
        }
        // Example: first 5, estimate 9, default height 20, current row 8, and rows 5 to 8 of
        // heights 20, 40, 20, 40. Then units is 11 and needed is 120; with 100 pixels available,
        // first becomes 5 + 11 - 9 = 7. The minimum keeps the current row from being scrolled off
        // the top.
        if (units > estimate && needed > available) {
            first = std::min(first + units - estimate, m_.currentRow());
            bars_.SBSetValue(1, first);
            estimate = first + visibleRows();
        }
        estimate = std::min(estimate, m_.lastRow());
    }
    m_.paintShowsFrom(first);

    // Step 8: the row-number column.
    if (look_.ShowRowNumbers) {
        // With ShowRowNumbersVary the column fits the highest number expected in view and may
        // change width while scrolling. Otherwise it fits the number of the last row and stays
        // steady. The text is measured in look_.Font, selected above.
        const int32_t n = look_.ShowRowNumbersVary ? estimate + 1 : m_.lastRow() + 1;
        const int32_t w = gdi::GetTextExtentPoint32(dc_, QString::number(n)).cx + 5;
        st_.RowNumberWidth = std::max(w, 19);
    } else {
        st_.RowNumberWidth = 0;
    }
    const int32_t W = st_.RowNumberWidth;

    DrawCaption();
    const int32_t right = DrawHeaders(false);

    // Step 10: the parity of the first painted row follows its position.
    bool parity = false;
    // The loop below flips parity before it uses it. Position 1, shown as number 2, starts as
    // true, is flipped to false and so counts as an even row. From there the shading alternates by
    // painted row, so hidden rows leave no two neighbours alike.
    for (int32_t p = first; p <= m_.lastRow(); ++p) {
        if (m_.rowAt(p).Visible) {
            parity = (p % 2) == 1;
            break;
        }
    }

    const int32_t surfaceWidth = dc_.width();
    const int32_t surfaceHeight = dc_.height();
    // The surface reaches under the horizontal scroll bar; a row is shown whole above it.
    const int32_t viewBottom = services_.visibleHeight
                                   ? std::min(surfaceHeight, roundInt(services_.visibleHeight() /
                                                                      double(rt::twipsPerPixelY())))
                                   : surfaceHeight;
    // Stays at the first row when even that one is taller than the view.
    int32_t lastWhole = first;
    int32_t y = mt.HeaderBottom;
    int32_t p = first;
    // True as long as the rows end before the surface does.
    bool ranOut = true;
    const int32_t lineWidth = look_.lineWidth();
    const int32_t separator = ShiftColor(rowNumberColour(), -40);
    for (; p <= m_.lastRow(); ++p) {
        const GridRow& r = m_.rowAt(p);
        // A group header is painted even when its row is marked as not visible.
        if (!r.Visible && !r.GroupHeader) continue;
        parity = !parity;
        const int32_t h = m_.rowHeight(p);
        if (look_.ShowRowNumbers) paintRowNumber(p, y, h);
        const bool selected =
            IsFlagSet(rowflag::Selected, r.Flags) &&
            (m_.settings().MultiSelect > lgSingleSelect || look_.FocusRowHighlight);
        paintRowBackground(r, y, right, !parity, selected, h);

        int32_t x = W;
        for (int32_t c = 0; c <= m_.lastCol(); ++c) {
            const int32_t k = m_.columnAt(c);
            const GridColumn& column = m_.column(k);
            if (!scrolledOut(c) && column.Visible) {
                const int32_t w = column.WidthPixels;
                // A cell that fails is left out, but x still advances by its width, so the cells
                // after it stay under their headers.
                try {
                    paintCell({p, &r, c, k, x, y, w, h, selected});
                } catch (const rt::RuntimeError&) {
                }
                x += w;
            }
            if (x > surfaceWidth) break;
        }
        // Drops any clip still set, which would otherwise cut off the lines drawn across the row.
        dc_.setClip(std::nullopt);
        if (look_.GridLines == lgGrid_Both || look_.GridLines == lgGrid_Horizontal)
            GridDrawLine(dc_, W, y, right, y, gridColor_, lineWidth);
        if (look_.ShowRowNumbers) GridDrawLine(dc_, 0, y, W, y, separator, lineWidth);
        if (y + h <= viewBottom) lastWhole = p;
        y += h;
        // Leaving here keeps p on the row that crossed the bottom. When the rows run out instead,
        // p ends at lastRow() + 1, and the test for endInView relies on that.
        if (y > surfaceHeight) {
            ranOut = false;
            break;
        }
    }

    // Step 12.
    m_.paintEnded(lastWhole, p, !ranOut);
    const bool endInView = y < surfaceHeight || p >= m_.lastRow();

    int32_t linesBottom = y;
    // The totals line follows the last row, so it is drawn only when all rows fitted, and the
    // vertical lines are then extended through it. Without a totals line, a single horizontal line
    // closes the rows.
    if (m_.settings().TotalsLineShow) {
        if (ranOut) {
            paintTotals(y, right);
            linesBottom = y + m_.defaultRowHeight();
        }
    } else {
        GridDrawLine(dc_, 0, y, right, y, gridColor_, lineWidth);
    }
    if (look_.GridLines == lgGrid_Both || look_.GridLines == lgGrid_Vertical)
        paintVerticalLines(linesBottom);
    // Comes last so that no background or grid line covers the focus rectangle.
    paintFocus(first, right, hideFocus);
    if (endInView) return m_.painted().lastPainted;
    return std::nullopt;
}

// The shade of the row-number cells; the separator is this shifted down, taken raw, so a
// system colour gives black.
int32_t GridPainter::rowNumberColour() const {
    if (look_.ThemeStyle == lgTSOfficeXP || look_.ThemeStyle == lgTSCustom)
        return BlendColor(look_.ThemeCustomColorFrom, look_.ThemeCustomColorTo, 128);
    if (look_.ThemeStyle == lgTSCustom3D) return ShiftColor(look_.ThemeCustomColorTo, 50);
    // May be an untranslated system colour, so callers that fill with the result pass it through
    // rgb() first.
    return int32_t(kButtonFace);
}

// Positions start at 0 and the numbers shown at 1.
void GridPainter::paintRowNumber(int32_t p, int32_t y, int32_t height) {
    const int32_t W = st_.RowNumberWidth;
    DrawRect(dc_, {0, y, W, y + height}, rgb(uint32_t(rowNumberColour())), true);
    dc_.SetTextColor(gdi::COLORREF(rgb(look_.ForeColorHdr)));
    const gdi::Font old = dc_.SelectObject(look_.Font);
    gdi::RECT text{0, y, W - 3, y + height};
    DrawString(dc_, QString::number(p + 1), text, kRowNumberFormat, textFlags());
    dc_.SelectObject(old);
}

void GridPainter::paintRowBackground(const GridRow& row, int32_t y, int32_t right, bool evenRow,
                                     bool selected, int32_t h) {
    const int32_t W = st_.RowNumberWidth;
    // The fills start at y + 1 because the horizontal grid line lies on y. They also reach the
    // next row's line pixel, which that row or the closing step draws over later.
    const int32_t plain =
        rgb(look_.BackColorEvenRowsEnabled && evenRow ? look_.BackColorEvenRows
                                                      : uint32_t(m_.settings().BackColor));
    if (!selected) {
        DrawRect(dc_, {W, y + 1, right, y + h + 1}, plain, true);
        return;
    }
    int32_t left = W;
    // When the first column is in view, its left part, up to TextLeft, keeps the plain background.
    // With TextLeft 20 and a column 100 wide, the first 20 pixels stay plain; a column narrower
    // than TextLeft stays plain altogether.
    if (h_ == 0 && m_.Cols() > 0) {
        const int32_t keep = std::min(st_.Metrics.TextLeft, m_.column(0).WidthPixels);
        DrawRect(dc_, {W, y + 1, W + keep, y + h + 1}, plain, true);
        left = W + keep;
    }
    int32_t colour = rgb(look_.BackColorSel);
    if (look_.AlphaBlendSelection) {
        const int32_t back = rgb(uint32_t(m_.settings().BackColor));
        int32_t reference = m_.settings().BackColor;
        // The first cell stands for the whole row: if its back colour differs from the grid's, the
        // bar is blended from that colour instead of BackColorSel. The raw values are compared,
        // before translation.
        if (!row.Cells.empty()) reference = workingFormat(row.Cells[0]).BackColor;
        colour = reference == m_.settings().BackColor
                     ? BlendColor(colour, back, 150)
                     : BlendColor(rgb(uint32_t(reference)), back, 150);
    }
    const gdi::RECT bar{left - 1, y + 1, right, y + h + 1};
    switch (look_.FocusRowHighlightStyle) {
        case Gradient_V:
            GradientRect(dc_, bar, colour, rgb(uint32_t(m_.settings().BackColor)), true);
            break;
        case Gradient_H:
            GradientRect(dc_, bar, colour, rgb(uint32_t(m_.settings().BackColor)), false);
            break;
        default:
            DrawRect(dc_, bar, colour, true);
            break;
    }
}

QString TotalsLineText(const GridModel& m, int32_t col) {
    const GridColumn& column = m.column(col);
    QString caption = m.TotalsLineCaption(col);
    if (column.DataType != lgNumeric) return caption;
    double v = m.TotalsCol(col);
    // The average is taken over all rows, hidden ones included: a total of 30 with lastRow() 9
    // gives 3. Paint returns early on an empty grid, so the divisor is at least 1 when it draws
    // this line.
    if (m.TotalsLineColAvg(col)) v /= double(m.lastRow() + 1);
    const QString value = rt::Format(v, column.Format);
    return caption.isEmpty() ? value : caption + QLatin1Char(' ') + value;
}

void GridPainter::paintTotals(int32_t y, int32_t right) {
    const int32_t rowHeight = m_.defaultRowHeight();
    dc_.SetTextColor(gdi::COLORREF(rgb(look_.ForeColorHdr)));
    const gdi::Font old = dc_.SelectObject(look_.Font);
    DrawLook(dc_, {0, y + 1, right, y + rowHeight + 1}, look_.ThemeStyle, 1, LookForm::Totals,
             colors_);
    GridDrawLine(dc_, 0, y, right, y, rgb(look_.ForeColorHdr), look_.lineWidth());
    int32_t x = st_.RowNumberWidth;
    for (int32_t c = 0; c <= m_.lastCol(); ++c) {
        const int32_t k = m_.columnAt(c);
        const GridColumn& col = m_.column(k);
        // The same test as for cells and headers, so that each total stands under its own column.
        if (scrolledOut(c) || !col.Visible) continue;
        gdi::RECT text{x + 3, y + 3, x + col.WidthPixels - 3, y + rowHeight};
        const QString shown = TotalsLineText(m_, k);
        if (!shown.isEmpty())
            DrawString(dc_, shown, text, uint32_t(col.Alignment) & ~uint32_t(gdi::DT_SINGLELINE),
                       textFlags());
        x += col.WidthPixels;
    }
    dc_.SelectObject(old);
}

void GridPainter::paintVerticalLines(int32_t bottom) {
    const int32_t top = st_.Metrics.HeaderBottom;
    const int32_t width = look_.lineWidth();
    int32_t x = st_.RowNumberWidth;
    // Set once the last frozen position is passed, so the left line of the next column shown is
    // twice as thick and marks the frozen edge. The flag is set even when that frozen column is
    // itself hidden.
    bool doubleNext = false;
    for (int32_t c = 0; c <= m_.lastCol(); ++c) {
        const GridColumn& column = m_.column(m_.columnAt(c));
        if (!scrolledOut(c) && column.Visible) {
            GridDrawLine(dc_, x, top, x, bottom, gridColor_, doubleNext ? 2 * width : width);
            doubleNext = false;
            x += column.WidthPixels;
        }
        if (c == m_.settings().FreezeAtCol) doubleNext = true;
    }
    // The loop draws only left edges; this closes the right side of the last column.
    GridDrawLine(dc_, x, top, x, bottom, gridColor_, width);
}

HitGeometry hitGeometryOf(const GridPaintState& st, int32_t innerWidth, int32_t innerHeight,
                          int32_t hScroll, int32_t vScroll) {
    HitGeometry g;
    g.HeaderBottom = st.Metrics.HeaderBottom;
    g.RowNumberWidth = st.RowNumberWidth;
    g.RowIndent = st.Metrics.TextLeft;
    g.CheckBoxSize = st.Metrics.CheckBoxSize;
    g.ImageWidth = st.Metrics.ImageWidth;
    g.ImageHeight = st.Metrics.ImageHeight;
    g.InnerWidth = innerWidth;
    g.InnerHeight = innerHeight;
    g.HScroll = hScroll;
    g.VScroll = vScroll;
    return g;
}

HitGeometry GridPainter::geometry() const {
    // The first row comes from the model's record of the painting, since Paint may limit the
    // scroll bar's value without writing it back.
    return hitGeometryOf(st_, dc_.width(), dc_.height(), h_, m_.painted().first);
}

void GridPainter::paintFocus(int32_t first, int32_t right, bool hideFocus) {
    if (m_.currentRow() < 0 || m_.currentRow() > m_.lastRow() || look_.FocusRectMode == lgFRMNone ||
        hideFocus)
        return;
    const HitGeometry g = geometry();
    const int32_t ty = RowTop(m_, g, m_.currentRow(), first);
    if (ty == -1) return;
    const int32_t height = m_.rowHeight(m_.currentRow());
    gdi::RECT rect{1, ty + 1, right, ty + height};
    if (look_.FocusRectMode == lgCol) {
        // ColumnLeft is expected to fill in the column's sides. Should it leave the right side
        // untouched, the rectangle ends at the row-number column and the check below drops it.
        rect.right = st_.RowNumberWidth;
        if (m_.currentColPos() < 0 || m_.currentColPos() > m_.lastCol()) return;
        ColumnLeft(m_, g, m_.currentColPos(), rect);
    }
    if (rect.right <= st_.RowNumberWidth) return;
    const int32_t colour =
        look_.FocusRowHighlight ? rgb(look_.FocusRectColor) : AdjustColor(look_.BackColorSel, -50);
    switch (look_.FocusRectStyle) {
        case lgFRLight:
            gdi::DrawFocusRect(dc_, rect);
            break;
        case lgFRHeavy: {
            const gdi::Pen oldPen =
                dc_.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 3, gdi::COLORREF(colour)));
            // RoundRect fills its inside with the selected brush, so a hollow one is needed to
            // keep the cell contents. Corner sizes of 0 make the corners square.
            const gdi::Brush oldBrush = dc_.SelectObject(gdi::HollowBrush());
            dc_.RoundRect(rect.left, rect.top, rect.right, rect.bottom, 0, 0);
            dc_.SelectObject(oldPen);
            dc_.SelectObject(oldBrush);
            break;
        }
        case lgFRMedium:
            DrawRect(dc_, rect, colour, false);
            break;
        default:
            break;
    }
}

}  // namespace grid
