#pragma once
// Column widths: sizing a column to its widest text, and stretching or shrinking every
// column so that the visible ones fill the grid's width.

#include <cstdint>
#include <functional>
#include <vector>

#include "gdi/dc.h"
#include "gdi/font.h"

#include "activex/raise_event.h"

namespace grid {

class GridModel;

// Scales every column's width (hidden ones too) by VisibleWidth / the sum of the visible
// widths. The row-number column gets its minimum width first when it has none yet. Drawing
// is suspended while it works and restored on every way out; the grid is then refreshed
// while its Redraw property is on. The answer is what the handlers of the repaint left.
ax::AfterHost ColForceFit(GridModel& m, bool showRowNumbers, int32_t& rowNumberWidth,
                          const std::function<int32_t()>& visibleWidth);

// What measuring a column needs: a device context whose selected font is the grid's cell
// font, the image width of the metrics and whether the totals line shows.
struct AutoSizeContext {
    gdi::DC& dc;
    gdi::Font font;
    int32_t imageWidth = 0;
    bool totalsLineShow = false;
    int32_t firstColumnLead = 0;  // what sits before the first column's texts: its check boxes
};

// What sizing read in a column's cells, in pixels: the widest (before any cap) and the widest
// of their longest words (see gdi::GetTextAndLongestWordExtent), for a caller that narrows
// columns and wraps their texts.
struct ColumnTextWidths {
    int32_t widest = 0;
    int32_t longestWord = 0;
};

// Gives each column from..to (column indexes; outside the columns nothing) the width of its
// widest formatted cell text (or of its heading in the cell font when that is wider; 300
// pixels when the widest passes 500), plus one twip-per-pixel of space, in twips. A grid
// without rows keeps its widths; so does a column whose sizing fails (a cell its format
// cannot show, a total past a number's range), while the others are sized. With `measured`,
// each column's text widths are also reported (one entry per column from..to, zeros without
// rows), each text still read once. The answer is what the handlers of the repaints left;
// rows a repaint's RequestRowData loads end nothing.
ax::AfterHost AutoSizeColumns(GridModel& m, int32_t from, int32_t to,
                              const AutoSizeContext& context,
                              std::vector<ColumnTextWidths>* measured = nullptr);

}  // namespace grid
