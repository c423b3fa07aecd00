#pragma once
// Where things lie on the grid's surface and where a move lands: the hit tests of the mouse
// handling, the row and column steps of the keyboard and scroll handling (skipping hidden and
// locked rows and columns), and the edges of rows, columns and cell parts that the editor and
// the tool tip are laid on. None of them raises an event or paints.
//
// Coordinates are pixels of the surface; rows are row positions, columns column positions
// unless a comment says otherwise.

#include <cstdint>

#include "gdi/types.h"
#include "grid/model/grid_model.h"

namespace grid {

// The layout figures the hit tests read (kept by the metrics computation and the painter)
// and the two scroll values (first shown column position after the frozen ones, first shown
// row position).
struct HitGeometry {
    int32_t HeaderBottom = 0;    // y where the rows begin (caption band plus headers)
    int32_t RowNumberWidth = 0;  // 0 while row numbers are hidden
    int32_t RowIndent = 3;       // where the first column's text starts (TextLeft)
    int32_t CheckBoxSize = 0;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;
    int32_t InnerWidth = 0;  // the surface's inner size
    int32_t InnerHeight = 0;
    int32_t HScroll = 0;
    int32_t VScroll = 0;
};

// Column position under x; -1 when none, 0 on a grid without columns. A point up to 4 pixels
// right of a column's edge still belongs to it.
int32_t ColFromX(const GridModel& m, const HitGeometry& g, double x);
// Row position under y; -1 over the caption or headers, below the last row or without rows.
int32_t RowFromY(const GridModel& m, const HitGeometry& g, double y);
// The row that becomes the first one shown when paging up from rowPos; -1 when every row up
// to the first fits.
int32_t PageUpTopRow(const GridModel& m, const HitGeometry& g, int32_t rowPos);

// The row n rows below (above) the row position `from`, passing over hidden rows and, unless
// mask has bit 512, locked ones; ends at the last row (row 0). The keys step from the current
// row, scrolling from the first row shown.
int32_t NextRow(const GridModel& m, int32_t from, int32_t n, int32_t mask);
int32_t PrevRow(const GridModel& m, int32_t from, int32_t n, int32_t mask);
// The next (previous) visible, unlocked column position after the position `from`, wrapping;
// fromStart (fromEnd) starts at the first (last) position. Needs at least one column.
int32_t NextCol(const GridModel& m, int32_t from, bool fromStart);
int32_t PrevCol(const GridModel& m, int32_t from, bool fromEnd);
// One row up or down from the current one, then on while the row reads locked; stops at
// row 0 and at the last row.
int32_t FindUnlockedRow(const GridModel& m, bool up);
constexpr bool IsValidCell(int32_t row, int32_t col) {
    return row > -1 && col > -1;
}
// True for position 0 while its column carries the row check box or row image.
bool IsIndentedFirstColumn(const HitGeometry& g, int32_t colPos);

// y of the top edge of the row; -1 when the row lies above fromRow (-1: the first row shown).
int32_t RowTop(const GridModel& m, const HitGeometry& g, int32_t row, int32_t fromRow = -1);
// Sets the left and right edges of the column at colPos; a column scrolled away behind the
// frozen part or off the left gets left = RowNumberWidth - 1 and keeps its right edge.
void ColumnLeft(const GridModel& m, const HitGeometry& g, int32_t colPos, gdi::RECT& rect);
// The rectangle of a part of a cell: 1 its check box, 2 its image, placed by the column's
// alignment (image alignment) from the column's stored left x.
enum CellPart : int32_t { cpCheckBox = 1, cpImage = 2 };
void CellPartRect(const GridModel& m, const HitGeometry& g, int32_t row, int32_t colPos,
                  int32_t rowTopY, gdi::RECT& rect, int32_t part);

// The scroll values that bring a cell into a view `viewWidth` by `viewHeight` pixels with the
// least scrolling: a column or row before the first one shown becomes the first one; one
// reaching past the view's edge brings the view only so far as to show it whole (or as the
// first one, when it is wider or higher than the view). Frozen columns need no scrolling; a
// position outside the grid keeps the scroll value.
int32_t ColumnScrollValue(const GridModel& m, HitGeometry g, int32_t colPos, int32_t viewWidth);
int32_t RowScrollValue(const GridModel& m, HitGeometry g, int32_t row, int32_t viewHeight);

}  // namespace grid
