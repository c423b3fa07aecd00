/*
 * Works out which cell lies under a point, where a step or a page lands, where a cell and its
 * parts are drawn, and how far to scroll to bring a cell into view. The functions keep no state
 * and change neither the model nor the caller's geometry; applying a result is left to the caller.
 * Columns are addressed by position, which columnAt turns into the model's column. Sizes are
 * summed from the scroll position or from a given row, and hidden rows and columns passed on the
 * way add nothing.
 */
#include "grid/input/grid_navigation.h"

#include "runtime/convert.h"

namespace grid {

namespace {

const GridColumn& columnAt(const GridModel& m, int32_t colPos) {
    return m.column(m.columnAt(colPos));
}

// Whether a row step passes over the row: hidden, or locked while the mask lacks the lock bit.
// A row that cannot be read is not passed over.
bool skipRow(const GridModel& m, int32_t row, int32_t mask) {
    if (!m.hasRowAt(row)) return false;
    const GridRow& r = m.rowAt(row);
    return !r.Visible || (IsFlagSet(rowflag::Locked, r.Flags) && !IsFlagSet(rowflag::Locked, mask));
}

bool goodColumn(const GridModel& m, int32_t colPos) {
    const GridColumn& c = columnAt(m, colPos);
    return c.Visible && !c.Locked;
}

// The first good column position from s on, stepping by step and wrapping; s itself when the
// walk comes back to it.
int32_t walkColumns(const GridModel& m, int32_t s, int32_t step) {
    const int32_t count = m.Cols();
    if (goodColumn(m, s)) return s;
    // Adding count before the remainder keeps the index from going negative: with 4 columns, a
    // step of -1 from 0 gives (0 - 1 + 4) % 4 = 3.
    for (int32_t i = (s + step + count) % count; i != s; i = (i + step + count) % count)
        if (goodColumn(m, i)) return i;
    return s;
}

int32_t nearest(double value) {
    return int32_t(rt::roundHalfEven(value));
}

}  // namespace

int32_t ColFromX(const GridModel& m, const HitGeometry& g, double x) {
    // A grid without columns answers 0, whereas a miss in a grid that has some answers -1.
    if (m.Cols() == 0) return 0;
    int64_t acc = 0;
    for (int32_t i = 0; i <= m.lastCol(); ++i) {
        if (i < g.HScroll && i > m.settings().FreezeAtCol) continue;  // scrolled out of view
        const GridColumn& c = columnAt(m, i);
        if (!c.Visible) continue;
        // The row number width and the 4 extra pixels count only towards the right bound, and the
        // first match wins. With a row number width of 20 and two columns of 100, x = 122 still
        // belongs to column 0, since 122 <= 124.
        if (x > double(acc) && x <= double(acc + c.WidthPixels + g.RowNumberWidth + 4)) return i;
        acc += c.WidthPixels;
    }
    return -1;
}

int32_t RowFromY(const GridModel& m, const HitGeometry& g, double y) {
    if (m.lastRow() == -1) return -1;
    const int32_t top = g.HeaderBottom;
    if (top > 0 && y <= top) return -1;
    int64_t acc = top > 0 ? top : 0;
    for (int32_t i = std::max(0, g.VScroll); i <= m.lastRow(); ++i) {
        if (!m.rowAt(i).Visible) continue;
        acc += m.rowHeight(i);
        // The lower edge belongs to the row: with a header down to 20 and rows of 18, y = 38 is
        // the first row shown and 39 the second.
        if (y <= double(acc)) return i;
    }
    return -1;
}

// Gathers heights upwards and returns the first row that no longer fits, or -1 when the rows up to
// the top all fit. With a header of 20, an inner height of 100 and rows of 20, starting at row 10
// reaches exactly 100 at row 7 and returns 6.
int32_t PageUpTopRow(const GridModel& m, const HitGeometry& g, int32_t rowPos) {
    if (rowPos < 0) return rowPos;
    int64_t acc = g.HeaderBottom;
    for (int32_t i = std::min(rowPos, m.lastRow()); i >= 0; --i) {
        if (!m.rowAt(i).Visible) continue;
        acc += m.rowHeight(i);
        if (acc > g.InnerHeight) return i;
    }
    return -1;
}

// Moves on in steps of n while the landing row is to be skipped. From row 0 with n = 10 and a last
// row of 25, hidden rows 10 and 20 lead to 30, which is cut to 25 whether or not that row is
// skippable itself. PrevRow mirrors this and ends at 0.
int32_t NextRow(const GridModel& m, int32_t from, int32_t n, int32_t mask) {
    int32_t d = from < m.lastRow() ? std::min(from + n, m.lastRow()) : from;
    while (skipRow(m, d, mask)) {
        d += n;
        if (d > m.lastRow()) return m.lastRow();
    }
    return d;
}

int32_t PrevRow(const GridModel& m, int32_t from, int32_t n, int32_t mask) {
    int32_t d = from > 0 ? std::max(from - n, 0) : from;
    while (skipRow(m, d, mask)) {
        d -= n;
        if (d < 0) return 0;
    }
    return d;
}

int32_t NextCol(const GridModel& m, int32_t from, bool fromStart) {
    const int32_t last = m.lastCol();
    const int32_t s = fromStart || from >= last ? 0 : from + 1;
    return walkColumns(m, s, 1);
}

int32_t PrevCol(const GridModel& m, int32_t from, bool fromEnd) {
    const int32_t last = m.lastCol();
    const int32_t s = fromEnd || from < 1 ? last : from - 1;
    return walkColumns(m, s, -1);
}

// The mask of 0 lets the first step pass over locked rows; the loop then goes on row by row if
// that step still ended on one. At either end the edge row is returned even when it is locked.
int32_t FindUnlockedRow(const GridModel& m, bool up) {
    int32_t n = up ? PrevRow(m, m.currentRow(), 1, 0) : NextRow(m, m.currentRow(), 1, 0);
    while (m.RowLocked(n)) {
        n += up ? -1 : 1;
        if (n < 0) return 0;
        if (n > m.lastRow()) return m.lastRow();
    }
    return n;
}

bool IsIndentedFirstColumn(const HitGeometry& g, int32_t colPos) {
    // The same limit as the RowIndent >= 4 test in ColumnLeft; the two have to change together.
    return g.RowIndent > 3 && colPos == 0;
}

int32_t RowTop(const GridModel& m, const HitGeometry& g, int32_t row, int32_t fromRow) {
    if (fromRow == -1) fromRow = g.VScroll;
    if (row < fromRow) return -1;
    int64_t y = g.HeaderBottom;
    for (int32_t i = std::max(0, fromRow); i < row && i <= m.lastRow(); ++i)
        if (m.rowAt(i).Visible) y += m.rowHeight(i);
    return int32_t(y);
}

void ColumnLeft(const GridModel& m, const HitGeometry& g, int32_t colPos, gdi::RECT& rect) {
    const int32_t h = g.HScroll;
    const int32_t f = m.settings().FreezeAtCol;
    const bool frozen = f >= 0 && colPos <= f;
    if (!frozen && colPos < h && h > 0) {  // behind the frozen part or off the left
        // Only left is set for a column that is out of view, and right keeps the caller's value. A
        // left below the row number width is the sign of this case.
        rect.left = g.RowNumberWidth - 1;
        return;
    }
    int64_t x = g.RowNumberWidth;
    // With frozen columns the sum starts at 0 and leaves out those between the frozen part and the
    // scroll position: for f = 0, h = 3 and colPos = 4 it adds columns 0 and 3.
    for (int32_t p = f >= 0 ? 0 : h; p < colPos; ++p) {
        if (f >= 0 && p > f && p < h) continue;
        const GridColumn& c = columnAt(m, p);
        if (c.Visible) x += c.WidthPixels;
    }
    const int32_t width = columnAt(m, colPos).WidthPixels;
    // The indent moves the left edge but not the right: with a row number width of 20, an indent
    // of 16 and a width of 100, the edges are 36 and 120.
    if (colPos == 0 && g.RowIndent >= 4) {
        rect.left = g.RowNumberWidth + g.RowIndent;
        rect.right = rect.left + width - g.RowIndent;
    } else {
        rect.left = int32_t(x);
        rect.right = int32_t(x) + width;
    }
}

int32_t ColumnScrollValue(const GridModel& m, HitGeometry g, int32_t colPos, int32_t viewWidth) {
    if (colPos < 0 || colPos > m.lastCol()) return g.HScroll;
    if (m.settings().FreezeAtCol >= 0 && colPos <= m.settings().FreezeAtCol) return g.HScroll;
    if (colPos < g.HScroll) return colPos;
    // The geometry is a copy, so HScroll can be moved on for trial. With columns of 100, no row
    // numbers, nothing frozen and a view of 250, column 3 ends at 400, 300, then 200, and the
    // answer is 2. A column wider than the view ends up first.
    for (; g.HScroll < colPos; ++g.HScroll) {
        gdi::RECT edges;
        ColumnLeft(m, g, colPos, edges);
        if (edges.right <= viewWidth) break;
    }
    return g.HScroll;
}

// The first row of the view that shows the row whole at its bottom: gathered upwards from the
// row, so a row far below the view costs the rows that fit, not every row in between.
int32_t RowScrollValue(const GridModel& m, HitGeometry g, int32_t row, int32_t viewHeight) {
    if (row < 0 || row > m.lastRow()) return g.VScroll;
    if (row < g.VScroll) return row;
    // With a header of 20, a view of 100 and rows of 20, row 10 starts at 40; rows 9, 8 and 7
    // bring it to 100, row 6 would exceed it, so 7 is returned.
    int64_t bottom = int64_t(g.HeaderBottom) + m.rowHeight(row);
    if (bottom > viewHeight) return row;
    int32_t first = row;
    while (first > g.VScroll) {
        const int32_t above = first - 1;
        const int64_t taller = bottom + (m.rowAt(above).Visible ? m.rowHeight(above) : 0);
        if (taller > viewHeight) break;
        bottom = taller;
        --first;
    }
    return first;
}

void CellPartRect(const GridModel& m, const HitGeometry& g, int32_t row, int32_t colPos,
                  int32_t rowTopY, gdi::RECT& rect, int32_t part) {
    const GridColumn& c = columnAt(m, colPos);
    const int32_t rowHeight = m.rowHeight(row);
    int32_t w = c.WidthPixels;
    int32_t h = rowHeight;
    int32_t a = c.Alignment;
    if (part == cpCheckBox) {
        w = h = g.CheckBoxSize;
    } else if (part == cpImage) {
        w = g.ImageWidth;
        h = g.ImageHeight;
        a = c.ImageAlignment;
    }
    const double left = c.Left;
    const double width = c.WidthPixels;
    int32_t x = 0;
    int32_t y = 0;
    // The remainder by 4 picks left, centre or right and the quotient top, middle or bottom, so 5
    // is centred both ways. 3, 7 and values outside 0 to 10 have no place, and x and y then stay
    // 0.
    const bool known = a >= 0 && a <= 10 && a % 4 != 3;
    if (known) {
        switch (a % 4) {
            case 0:
                x = c.Left + 1;
                break;
            case 1:
                // For a column at 100 that is 60 wide and a part of 13, this is 30 + 100 - 6.5 =
                // 123.5, which rounds to the even 124.
                x = nearest(width / 2 + left - w / 2.0);
                break;
            default:
                x = c.WidthPixels + c.Left - (w + 1);
                break;
        }
        switch (a / 4) {
            case 0:
                y = rowTopY + 2;
                break;
            case 1:
                y = nearest(rowTopY + rowHeight / 2.0 - h / 2.0);
                break;
            default:
                y = rowTopY + rowHeight - h - 2;
                break;
        }
    }
    rect.left = x + g.RowNumberWidth;
    rect.top = y;
    rect.right = x + g.RowNumberWidth + w;
    rect.bottom = y + h;
}

}  // namespace grid
