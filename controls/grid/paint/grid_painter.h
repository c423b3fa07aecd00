#pragma once
// The grid painter: one pass over the drawing surface for the caption bar, the header row,
// the visible rows with their numbers, backgrounds, selection bar and cells, the grid lines,
// the totals line and the focus rectangle. It paints from the first visible row down to the
// first row that passes the bottom, so its cost follows the surface, not the row count.
//
// Every statement that can fail is guarded: a failing image list, picture or index leaves
// that piece out and painting goes on.

#include <cstdint>
#include <functional>
#include <optional>

#include "gdi/dc.h"
#include "gdi/types.h"
#include "grid/input/grid_navigation.h"
#include "grid/paint/grid_look.h"
#include "grid/paint/header_looks.h"

namespace grid {

class GridModel;
class GridScrollBars;
struct GridRow;
struct GridCell;
struct CellFormat;

// Figures of the control that the painter asks for.
struct PaintServices {
    std::function<int32_t()> visibleWidth;     // twips
    std::function<int32_t()> visibleHeight;    // twips
    std::function<int32_t()> visibleRowCount;  // rows of the default height
};

// The text of a column in the totals line: a numeric column's total (or average over the
// rows) formatted like its cells, after its totals caption; other columns their caption.
QString TotalsLineText(const GridModel& m, int32_t col);

class GridPainter {
  public:
    GridPainter(gdi::DC& dc, GridModel& model, const GridLook& look, GridPaintState& state,
                GridScrollBars& bars, const PaintServices& services);

    // Paints the whole surface (the caller has cleared it to BackColorBkg). Returns the row
    // position to raise RequestRowData with when the end of the data came into view (-1 on
    // an empty grid), nullopt otherwise.
    std::optional<int32_t> Paint(bool hideFocus);

    void DrawCaption();
    // Lays the columns out (each one's Left) and draws their headers; returns the right edge
    // of the last column laid out.
    int32_t DrawHeaders(bool singleLine);
    void DrawHeader(int32_t position, int state, bool singleLine, bool rowNumberCell);

    // The figures the row, column and cell-part geometry reads.
    HitGeometry geometry() const;

  private:
    struct CellJob {
        int32_t p;  // row position
        const GridRow* row;
        int32_t c;  // column position
        int32_t k;  // column index
        int32_t x, y, w, h;
        bool selected;
    };
    void paintCell(const CellJob& job);
    gdi::RECT cellPart(int32_t row, int32_t position, int32_t top, int part) const;
    void drawCheckBox(gdi::RECT box, bool checked);
    void drawImage(int32_t image, int x, int y, bool selected);
    void paintRowNumber(int32_t p, int32_t y, int32_t height);
    void paintRowBackground(const GridRow& row, int32_t y, int32_t right, bool evenRow,
                            bool selected, int32_t h);
    void paintTotals(int32_t y, int32_t right);
    void paintVerticalLines(int32_t bottom);
    void paintFocus(int32_t first, int32_t right, bool hideFocus);
    bool scrolledOut(int32_t position) const;
    int32_t rowNumberColour() const;
    CellFormat workingFormat(const GridCell& cell) const;
    int32_t rgb(uint32_t ole) const;
    uint32_t textFlags() const;
    void selectCellFont(const QString& face, bool bold, bool italic, bool underline);

    gdi::DC& dc_;
    GridModel& m_;
    const GridLook& look_;
    GridPaintState& st_;
    GridScrollBars& bars_;
    const PaintServices& services_;
    LookColors colors_;
    int32_t h_ = 0;  // horizontal scroll position
    int32_t gridColor_ = 0;
};

// The hit geometry of a grid drawn with `st` on an inner surface of the given size, scrolled
// by the given positions.
HitGeometry hitGeometryOf(const GridPaintState& st, int32_t innerWidth, int32_t innerHeight,
                          int32_t hScroll, int32_t vScroll);

}  // namespace grid
