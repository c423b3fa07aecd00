// The caption bar and the header row of the grid painter.

#include "gdi/text.h"
#include "grid/layout/fit_text.h"
#include "grid/model/grid_model.h"
#include "grid/paint/grid_painter.h"
#include "grid/paint/primitives.h"
#include "runtime/convert.h"
#include "runtime/units.h"

namespace grid {

namespace {
// Passed with the word-break flag so that a word too long for the cell ends in an ellipsis.
constexpr uint32_t kWordEllipsis = 0x40000;
}

// Needs RowNumberWidth to be settled for this pass, since the bar's width includes it.
void GridPainter::DrawCaption() {
    const GridMetrics& mt = st_.Metrics;
    if (m_.settings().Caption.isEmpty()) return;
    const gdi::Font old = dc_.SelectObject(look_.FontHeader);
    dc_.SetTextColor(gdi::COLORREF(rgb(look_.ForeColorHdr)));
    dc_.SetBkMode(gdi::TRANSPARENT);
    const double widthPx =
        services_.visibleWidth ? services_.visibleWidth() / double(rt::twipsPerPixelX()) : 0;
    // With 6000 visible twips at 15 per pixel and a row-number width of 24, the right edge is 400
    // + 1 + 24 = 425. Without the visibleWidth service the first term is 0.
    const gdi::RECT bar{-1, 0, int32_t(rt::roundHalfEven(widthPx + 1 + st_.RowNumberWidth)),
                        mt.CaptionHeight};
    DrawLook(dc_, bar, look_.ThemeStyle, 1, LookForm::Caption, colors_);
    gdi::RECT text{bar.left + 15, mt.CaptionHeight / 8, bar.right - 15, mt.CaptionHeight};
    DrawString(dc_, m_.settings().Caption, text, uint32_t(look_.CaptionAlignment), textFlags());
    dc_.SelectObject(old);
}

// Columns are laid out even when headers are switched off, because DrawHeader returns by itself
// and the rows need the right edge. Scrolled-out and hidden columns are not placed.
int32_t GridPainter::DrawHeaders(bool singleLine) {
    if (m_.Cols() == 0) return 0;
    // All headers are redrawn in the normal state here, so none is hot any more.
    st_.HotHeader = -1;
    if (look_.ShowRowNumbers) DrawHeader(-1, 1, singleLine, true);
    int32_t x = 0;
    for (int32_t i = 0; i <= m_.lastCol(); ++i) {
        if (scrolledOut(i)) continue;
        const int32_t k = m_.columnAt(i);
        const GridColumn& c = m_.column(k);
        if (!c.Visible) continue;
        // Must come before DrawHeader, which reads the column's Left. Left excludes the row-number
        // column: widths 50 and 80 give 0 and 50, and the result is RowNumberWidth + 130.
        m_.placeColumn(k, x);
        DrawHeader(i, 1, singleLine, false);
        x += c.WidthPixels;
    }
    return st_.RowNumberWidth + x;
}

void GridPainter::DrawHeader(int32_t position, int state, bool singleLine, bool rowNumberCell) {
    const GridMetrics& mt = st_.Metrics;
    if (!look_.ColumnHeaders || (position <= -1 && !rowNumberCell)) return;
    const gdi::Font old = dc_.SelectObject(look_.FontHeader);
    // A column being swapped or dragged looks pressed whatever the caller asked for. The next line
    // overrides this when sorting, swapping and dragging are all switched off.
    if (position == st_.SwapCol || position == st_.DragCol) state = 3;
    if (!look_.AllowColumnSort && !look_.AllowColumnSwap && !look_.AllowColumnDrag) state = 1;
    dc_.SetTextColor(gdi::COLORREF(rgb(look_.ForeColorHdr)));
    dc_.SetBkMode(gdi::TRANSPARENT);
    const int32_t W = st_.RowNumberWidth;
    if (rowNumberCell) {
        DrawLook(dc_, {-1, mt.CaptionHeight, W, mt.HeaderBottom}, look_.ThemeStyle, 1,
                 LookForm::Header, colors_);
        dc_.SelectObject(old);
        return;
    }
    if (position > m_.lastCol()) {
        dc_.SelectObject(old);
        return;
    }
    const int32_t k = m_.columnAt(position);
    const GridColumn& c = m_.column(k);
    // Starts one pixel early so that neighbours share a border. With W 24, a column at Left 50 and
    // 80 wide covers 73 to 154, and the next starts at 153.
    const gdi::RECT cell{c.Left + W - 1, mt.CaptionHeight, c.Left + c.WidthPixels + W,
                         mt.HeaderBottom};
    DrawLook(dc_, cell, look_.ThemeStyle, state, LookForm::Header, colors_);

    // A column of 8 pixels or less has no room for an arrow. Where one is drawn, the heading gives
    // up 7 more pixels on the right.
    const bool sortColumn =
        c.WidthPixels > 8 && (k == m_.sortPrimaryCol() || k == m_.sortSecondaryCol());
    if (sortColumn) {
        const int ax = c.Left + c.WidthPixels + W - 12;
        const int ay = mt.CaptionHeight + 6;
        if (k == m_.sortPrimaryCol())
            DrawHeaderArrow(dc_, ax, ay, 9, 5, c.SortOrder);
        else
            DrawHeaderArrow(dc_, ax, ay, 6, 3, c.SortOrder);
    }
    gdi::RECT text{c.Left + W + 5, mt.CaptionHeight,
                   c.Left + c.WidthPixels + W - (sortColumn ? 13 : 6), mt.HeaderBottom};
    // The text moves up a pixel when hot and down a pixel when pressed.
    if (state == 2) text.top -= 1;
    if (state == 3) text.top += 1;
    if (look_.ColumnHeaderLines > 1 && !singleLine) {
        const QString fitted =
            FitHeading(c.Heading, text.width(), look_.ColumnHeaderLines,
                       [this](QStringView s) { return gdi::GetTextExtentPoint32(dc_, s).cx; });
        // DT_CALCRECT only measures. Vertical centring in DrawText works for single lines only, so
        // the top is moved by half the spare height: 40 pixels of header and 26 of text give 7.
        gdi::RECT measure{0, 0, text.width(), 0};
        gdi::DrawText(dc_, fitted, measure, gdi::DT_CALCRECT | gdi::DT_NOPREFIX);
        text.top += int32_t(
            rt::roundHalfEven((mt.HeaderBottom - mt.CaptionHeight - measure.height()) / 2.0));
        DrawString(dc_, fitted, text, uint32_t(c.Alignment) | gdi::DT_WORDBREAK | kWordEllipsis,
                   textFlags());
    } else {
        DrawString(dc_, c.Heading, text, uint32_t(c.Alignment) | gdi::DT_SINGLELINE, textFlags());
    }
    dc_.SelectObject(old);
}

}  // namespace grid
