#pragma once
// The content of one LedgerGrid: columns, rows with their cells, the two order arrays that
// map screen positions to records, the shared cell-format pool and the per-column totals,
// with every member that reads or changes them.
//
// Addressing: a row *position* is an index into RowOrder (what the user sees), a row *index*
// selects a GridRow record; a column *index* selects a GridColumn and the cell of that column
// in every row, a column *position* is an index into ColumnOrder. Public members take row
// positions and column indexes unless their comment says otherwise.
//
// A member that may raise an event (a repaint may raise RequestRowData) answers what it left of
// the grid (grid_view.h): after Gone nothing of the model is touched; after Changed no position
// read before the event is used: the member goes on with the records it works on, found again
// by identity (RecordRef: the current record of a sort, the row a move goes to, an open edit's,
// the removals of DeleteSelected), and leaves out only a step whose record is gone. A repaint
// is the last step of what asked for it: what the rows it showed made the host change is
// handed up for the caller.
//
// Rows, cells and columns are written by the model's members alone: outside it they are
// reached read-only, so the column totals it keeps follow every change of a cell's text.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "grid/model/format_pool.h"
#include "grid/model/grid_settings.h"
#include "grid/model/grid_types.h"
#include "grid/model/grid_view.h"
#include "runtime/error.h"

namespace grid {

// Parameters of AddColumn, with its defaults.
struct ColumnSpec {
    QString Caption;
    float Width = 500;
    int32_t Alignment = lgAlignLeftCenter;
    int16_t DataType = lgString;
    QString Format;
    QString InputFilter;
    int32_t ImageAlignment = lgAlignLeftCenter;
    bool WordWrap = false;
    int32_t Index = 0;
    bool Visible = true;
    bool Locked = false;
};

// The rows the last paint showed, as row positions.
struct PaintedRows {
    int32_t first = 0;           // the top row
    int32_t lastWhole = -1;      // the last shown whole above the horizontal scroll bar
    int32_t lastPainted = -1;    // the last the paint reached, even partly or under the bar
    bool filledSurface = false;  // the rows reached past the bottom
};

// Parameters of AddRow/AddItem, with their defaults.
struct RowSpec {
    QString Item;  // TAB-separated cell texts
    int32_t Row = -1;
    bool Checked = false;
    bool MarkAsNew = false;
    bool Locked = false;
    bool Visible = true;
    int32_t RowData = 0;
};

class GridModel {
  public:
    GridModel(GridView& view, GridEvents& events);
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // ---- State (read by the painter and the input handling) ----
    const FormatPool& cellFormats() const { return CellFormats; }
    // Each column's totals-line caption and average switch, by column index.
    std::span<const TotalsSetting> totalsSettings() const { return TotalsSettings; }
    bool cellsChanged() const { return CellsChanged; }  // a cell was marked changed since Clear
    // First and second sort column as column indexes, -1 for none.
    int32_t sortPrimaryCol() const { return SortPrimaryPos; }
    int32_t sortSecondaryCol() const { return SortSecondaryPos; }
    // The columns the next Sort sorts by: each a column index or -1 (error 9 for anything else,
    // and neither changes).
    void setSortColumns(int32_t primary, int32_t secondary);

    // A move refused during one key press or mouse gesture makes RowLocked (ColLocked) answer
    // True until the next one starts.
    void clearRefusedMoves() { RowMoveBlocked = ColMoveBlocked = false; }
    void clearRefusedColumnMove() { ColMoveBlocked = false; }
    void refuseMoves() { RowMoveBlocked = ColMoveBlocked = true; }

    // Pixels; kept by the metrics computation, given to rows as they are added.
    int32_t defaultRowHeight() const { return DefaultRowHeight; }
    void setDefaultRowHeight(int32_t pixels) { DefaultRowHeight = pixels; }

    // ---- Settings (stored by the control's properties; read here, by the painter and input) ----
    const GridSettings& settings() const { return settings_; }
    // Stores one, e.g. setSetting(&GridSettings::Caption, text); the caller repaints as needed.
    template <class T, class V>
    void setSetting(T GridSettings::*member, V&& value) {
        settings_.*member = std::forward<V>(value);
    }

    // ---- Shared routines ----
    // Normalises a (row position, column index) pair: -1 means the current one; a row past
    // the end means the last row. False on an empty grid or for a column beyond the last.
    bool FixRef(int32_t& row, int32_t& col) const;
    // Gives the cell (row index, column index) the pool entry of its attributes with one
    // replaced; error 13 when the value does not convert, 6 when the pool is full.
    void ApplyCellFormat(int32_t rowIndex, int32_t colIndex, int32_t attribute,
                         const QVariant& value);
    void SetCellChanged(int32_t row, int32_t col, bool value);
    // Drawing switch of long operations: False suspends, True restores the Redraw setting.
    void SetRedraw(bool value);
    // Repaints now while drawing is on; otherwise marks metrics and scroll bars stale.
    ax::AfterHost DisplayChange();
    // Repaints with the current drawing state (marks a repaint pending while it is off).
    ax::AfterHost DrawGrid() { return view_.DrawGrid(DrawEnabled, false); }
    // The column position that shows the column index; 0 when none does.
    int32_t ColDisplayIndex(int32_t col) const;
    // The row record shown at a position (checked against the capacity only).
    const GridRow& rowAt(int32_t row) const;
    // Whether a position's record can be read: rowAt would not fail.
    bool hasRowAt(int32_t row) const {
        return row >= 0 && size_t(row) < RowOrder.size() &&
               size_t(RowOrder[size_t(row)]) < RowList.size();
    }
    // The record index shown at a position (error 9 outside the capacity).
    int32_t recordAt(int32_t row) const;
    // A row record by its index, whatever position shows it (error 9 outside the capacity).
    const GridRow& record(int32_t index) const;
    // Counts the changes to what row and column positions name: a row added or removed, the
    // rows sorted, a row or column shown or hidden (a filter), a column added or moved, the
    // grid cleared. The control's raise compares it before and after a host's handlers
    // (activex/raise_event.h), so that code holding a position across them reads again by
    // identity what it works on.
    uint64_t partChanges() const { return partChanges_; }
    // Counts those of them that change what column positions name.
    uint64_t columnChanges() const { return columnChanges_; }
    // Expires with the model. A scope that puts the model's state back on its way out asks it
    // first: a host's runtime error may unwind through it from a handler that deleted the grid,
    // and no answer arrives then.
    std::weak_ptr<const bool> lifetime() const { return lifetime_; }
    // The rows there is room for: at least Rows(), grown and shrunk by CacheIncrement.
    size_t rowCapacity() const { return RowList.size(); }
    int32_t lastRow() const { return LastRow; }

    // ---- What the last paint showed (kept by the painter; read by paging, by bringing a
    // row into view and by the repaint test of a row height change) ----
    const PaintedRows& painted() const { return painted_; }
    // Until a paint ends, its rows are not known to fill the surface.
    void paintBegins() { painted_.filledSurface = false; }
    // The top row is known (and read by the cells' geometry) before the rows are painted.
    void paintShowsFrom(int32_t first) { painted_.first = first; }
    // The last rows are kept within the rows there are.
    void paintEnded(int32_t lastWhole, int32_t lastPainted, bool filledSurface);
    // Makes room for this many rows at once, so that adding them moves no row.
    void reserveRows(size_t rows);
    int32_t lastCol() const { return int32_t(ColumnList.size()) - 1; }

    // ---- Which column each position shows ----
    // The column index shown at a position (error 9 outside the positions).
    int32_t columnAt(int32_t colPos) const {
        if (!hasColumnPosition(colPos)) rt::raise(rt::err::SubscriptOutOfRange);
        return ColumnOrder[size_t(colPos)];
    }
    // The same, -1 outside the positions.
    int32_t columnAtOrNone(int32_t colPos) const {
        return hasColumnPosition(colPos) ? ColumnOrder[size_t(colPos)] : -1;
    }
    // Positions run from 0 to lastCol(); a grid without columns still has position 0.
    bool hasColumnPosition(int32_t colPos) const {
        return colPos >= 0 && size_t(colPos) < ColumnOrder.size();
    }
    const std::vector<int32_t>& columnOrder() const { return ColumnOrder; }
    // Every column record by index; their number changes only through AddColumn and ClearAll.
    std::span<const GridColumn> columns() const { return ColumnList; }
    // The columns at the two positions change places (error 9 outside the positions).
    void swapColumnPositions(int32_t colPos1, int32_t colPos2);
    // The column at one position moves to another; those between shift by one.
    void moveColumnPosition(int32_t fromPos, int32_t toPos);
    // Takes an order only when it names every column exactly once; false otherwise.
    bool setColumnOrder(const std::vector<int32_t>& order);

    // ---- The mouse (kept by the mouse handling; read by the painter and the tool tip) ----
    int32_t mouseRow() const { return MouseRow; }  // row position under the mouse, -1 none
    int32_t mouseColPos() const { return MouseColPos; }
    // Row position of the last press's record; -1 off the rows, or when it is gone.
    int32_t pressedRow() const { return heldRow(Held::Press); }
    // Whether the last press was on a row, also where its record is gone since: its click is
    // reported all the same.
    bool pressedOnARow() const { return pressedOnARow_; }
    void mouseOver(int32_t row, int32_t colPos) {
        MouseRow = row;
        MouseColPos = colPos;
    }
    void mousePressedOn(int32_t row) {
        hold(Held::Press, row);
        pressedOnARow_ = pressedRow() != -1;
    }

    // ---- Redraw ----
    ax::AfterHost LetRedraw(bool value);
    ax::AfterHost Refresh();
    bool redrawSetting() const { return RedrawSetting; }  // the Redraw property
    bool drawEnabled() const { return DrawEnabled; }
    bool repaintPending() const { return RepaintPending; }
    bool scrollBarsPending() const { return ScrollBarsPending; }
    // The view tells whether a paint it was asked for was drawn or is left pending.
    void paintAsked(bool drawn) { RepaintPending = !drawn; }
    // A change the next paint must show, even while drawing is on.
    void markRepaintPending() { RepaintPending = true; }
    // Drawing off for good, with no repaint (the grid is going).
    void stopDrawing() { RedrawSetting = DrawEnabled = false; }

    // ---- Columns and rows ----
    // The new column's position; -1 when a handler of the repaint deleted the grid or changed
    // its parts.
    int32_t AddColumn(const ColumnSpec& wanted);
    // The same, answering what the repaint left.
    ax::AfterHost AddColumn(const ColumnSpec& wanted, int32_t& position);
    // Returns the new row's position, -1 when a handler of its events deleted the grid or
    // changed its parts. A failure raises and leaves no trace of the row.
    int32_t AddRow(const RowSpec& wanted);
    // The same, answering what its events left; added is the new row's record.
    ax::AfterHost AddRow(const RowSpec& wanted, RecordRef& added);
    // The same with the cell texts given one by one (wanted.Item is not read): a TAB or line
    // break inside a text stays in its cell.
    int32_t AddRowCells(const QStringList& texts, const RowSpec& wanted);
    // The same with the texts moved into the cells when the list is the caller's alone: it
    // keeps its length, its texts emptied, for the next row's (a loader copies no text).
    int32_t AddRowTakingTexts(QStringList& texts, const RowSpec& wanted);
    ax::AfterHost AddRowTakingTexts(QStringList& texts, const RowSpec& wanted, RecordRef& added);
    ax::AfterHost Clear();
    ax::AfterHost ClearAll();
    ax::AfterHost DeleteSelected();
    ax::AfterHost RemoveRow(int32_t row = -1);
    int32_t Cols() const { return int32_t(ColumnList.size()); }
    int32_t Rows() const { return LastRow + 1; }
    int32_t CheckedCount() const;
    QString Text() const;

    // Column properties by column index; error 9 outside the columns unless noted.
    const GridColumn& column(int32_t col) const {
        if (col < 0 || col > lastCol()) rt::raise(rt::err::SubscriptOutOfRange);
        return ColumnList[size_t(col)];
    }
    ax::AfterHost LetColAlignment(int32_t col, int32_t value);
    ax::AfterHost LetColFormat(int32_t col, const QString& value);
    ax::AfterHost LetColHeading(int32_t col, const QString& value);
    ax::AfterHost LetColImageAlignment(int32_t col, int32_t value);
    void LetColInputFilter(int32_t col, const QString& value);
    bool ColLocked(int32_t col) const;
    ax::AfterHost LetColLocked(int32_t col, bool value);
    void LetColTag(int32_t col, const QString& value);
    int32_t ColType(int32_t col) const;  // 0 outside the columns
    void LetColType(int32_t col, int32_t value);
    ax::AfterHost LetColVisible(int32_t col, bool value);
    float ColWidth(int32_t col) const;  // 0 outside the columns
    // Ignored outside the columns; error 6 for a width of more pixels than a Long holds.
    ax::AfterHost LetColWidth(int32_t col, float value);
    bool ColWordWrap(int32_t col) const;
    void LetColWordWrap(int32_t col, bool value);

    // ---- Row properties (row positions, normalised) ----
    bool RowChecked(int32_t row = -1) const;
    ax::AfterHost LetRowChecked(int32_t row, bool value);
    bool RowSelected(int32_t row = -1) const;
    ax::AfterHost LetRowSelected(int32_t row, bool value);
    bool RowLocked(int32_t row = -1) const;
    ax::AfterHost LetRowLocked(int32_t row, bool value);
    bool RowVisible(int32_t row = -1) const;
    ax::AfterHost LetRowVisible(int32_t row, bool value);
    float RowHeight(int32_t row = -1) const;
    ax::AfterHost LetRowHeight(int32_t row, float value);
    // Gives every row its automatic height (as LetRowHeight -1 does), at least leastHeight
    // pixels. Each row is measured when first reached (painted, scrolled over, read), so a
    // long word-wrapped list measures only the rows its user comes to.
    ax::AfterHost LetRowHeightsAutomatic(float leastHeight);
    // The height of the row at a position in pixels, measured first when it waits for it;
    // everything that lays rows out reads heights through this.
    int32_t rowHeight(int32_t row) const;
    QVariant RowImage(int32_t row = -1);
    ax::AfterHost LetRowImage(int32_t row, const QVariant& value);
    ax::AfterHost LetRowBackColor(int32_t row, int32_t value);
    ax::AfterHost LetRowForeColor(int32_t row, int32_t value);
    ax::AfterHost LetRowFontBold(int32_t row, bool value);
    int32_t RowData(int32_t row = -1) const;
    void LetRowData(int32_t row, int32_t value);
    QString RowTag(int32_t row = -1) const;
    void LetRowTag(int32_t row, const QString& value);
    bool RowGroupHeader(int32_t row = -1) const;
    void LetRowGroupHeader(int32_t row, bool value);
    // Not normalised: error 9 outside the stored rows.
    bool RowAdded(int32_t row) const;
    bool RowChanged(int32_t row) const;

    // ---- Totals ----
    // The sum of rVal of the column's cell texts; 0 outside the columns.
    double TotalsCol(int32_t col) const;
    QString TotalsLineCaption(int32_t col) const;
    ax::AfterHost LetTotalsLineCaption(int32_t col, const QString& value);
    bool TotalsLineColAvg(int32_t col) const;
    ax::AfterHost LetTotalsLineColAvg(int32_t col, bool value);

    // ---- Cells: normalised members (row position, column index; -1 the current one) ----
    QString CellText(int32_t row = -1, int32_t col = -1) const;
    ax::AfterHost LetCellText(int32_t row, int32_t col, const QString& value);
    QVariant CellValue(int32_t row = -1, int32_t col = -1) const;
    ax::AfterHost LetCellValue(int32_t row, int32_t col, const QVariant& value);
    bool CellChecked(int32_t row = -1, int32_t col = -1) const;
    ax::AfterHost LetCellChecked(int32_t row, int32_t col, bool value);
    QString CellTag(int32_t row = -1, int32_t col = -1) const;
    void LetCellTag(int32_t row, int32_t col, const QString& value);
    ax::AfterHost LetCellAlignment(int32_t row, int32_t col, int32_t value);
    ax::AfterHost LetCellBackColor(int32_t row, int32_t col, const QVariant& value);
    ax::AfterHost LetCellForeColor(int32_t row, int32_t col, const QVariant& value);
    ax::AfterHost LetCellFontName(int32_t row, int32_t col, const QVariant& value);
    ax::AfterHost LetCellHandPointer(int32_t row, int32_t col, const QVariant& value);
    ax::AfterHost LetCellImage(int32_t row, int32_t col, const QVariant& value);
    ax::AfterHost LetCellFontBold(int32_t row, int32_t col, bool value);
    ax::AfterHost LetCellFontItalic(int32_t row, int32_t col, bool value);
    ax::AfterHost LetCellFontUnderline(int32_t row, int32_t col, bool value);
    ax::AfterHost LetCellWordWrap(int32_t row, int32_t col, bool value);
    // The same for every row's cell of a column, with one repaint.
    ax::AfterHost LetColumnCellsWordWrap(int32_t col, bool value);
    ax::AfterHost LetCellProgressValue(int32_t row, int32_t col, int32_t value);
    void CellPicture(const PictureRef& picture, int32_t row = -1, int32_t col = -1);
    PictureRef CellPictureGet(int32_t row = -1, int32_t col = -1) const;

    // ---- Cells: direct gets. Row position and column *position*, except the three font
    // flags which take a column index; error 9 outside the arrays. ----
    int32_t CellAlignment(int32_t row, int32_t colPos) const;
    int32_t CellBackColor(int32_t row, int32_t colPos) const;
    int32_t CellForeColor(int32_t row, int32_t colPos) const;
    QString CellFontName(int32_t row, int32_t colPos) const;
    bool CellHandPointer(int32_t row, int32_t colPos) const;
    int16_t CellImage(int32_t row, int32_t colPos) const;
    bool CellChanged(int32_t row, int32_t colPos) const;
    bool CellWordWrap(int32_t row, int32_t colPos) const;
    int16_t CellProgressValue(int32_t row, int32_t col) const;
    bool CellFontBold(int32_t row, int32_t col) const;
    bool CellFontItalic(int32_t row, int32_t col) const;
    bool CellFontUnderline(int32_t row, int32_t col) const;

    // ---- Writes of the painter, the editor and the input handling: row positions and column
    // indexes, error 9 outside them; none repaints ----
    // The text alone: no changed mark, no row height.
    void storeCellText(int32_t row, int32_t col, const QString& text);
    // A check box cell takes True or False with its checked bit and is marked changed.
    void storeCheck(int32_t row, int32_t col, bool checked);
    // Bits of a cell's flag word (cellflag) or a row's (rowflag).
    void setCellFlag(int32_t row, int32_t col, int16_t bit, bool value);
    void setRowFlag(int32_t row, int16_t bit, bool value);
    // The height the row's word-wrapped texts need, while AllowWordWrap is True.
    void fitRowHeight(int32_t row);
    // A height given by hand, no longer waiting to be measured; false when it already was.
    bool resizeRow(int32_t row, int32_t pixels);
    // Pixels shown and the width in the scale units, nullopt keeping the stored one.
    void resizeColumn(int32_t col, int32_t pixels, std::optional<float> width);
    // The x of the column's left edge, as the header layout or a header drag puts it.
    void placeColumn(int32_t col, int32_t left);
    void setColumnSortOrder(int32_t col, int32_t order);
    // The host's control that edits the column's cells (null for the grid's own text box).
    void bindEditControl(int32_t col, QObject* control, int16_t moveControl);

    ax::AfterHost FormatCells(int32_t rowFrom = 0, int32_t rowTo = -1, int32_t colFrom = 0,
                              int32_t colTo = -1, int32_t mode = lgCFImage,
                              const QString& newValue = {}, int32_t newAlign = lgAlignLeftCenter);
    // Row *indexes*, not positions.
    ax::AfterHost FormatCellsAlignment(int32_t rowFrom = 0, int32_t rowTo = -1, int32_t colFrom = 0,
                                       int32_t colTo = -1, int32_t alignment = lgAlignLeftCenter);

    // ---- Current cell and selection ----
    // Sets or clears the selected bit over positions from..to (either order; -1 means 0 and
    // the last row, written back). True when any bit changed.
    bool SelectRange(bool select, int32_t& fromRow, int32_t& toRow);
    // Moves the current cell to (row position, column position); moved tells whether it did.
    ax::AfterHost SetRowCol(int32_t row, int32_t colPos, bool scrollIntoView, bool makeCurrent,
                            bool* moved = nullptr);
    // Makes (row position, column index) current and selected; -1 keeps that coordinate.
    ax::AfterHost RowColSet(int32_t newRow = -1, int32_t newCol = -1);
    int32_t Row() const { return CurrentRow; }
    ax::AfterHost LetRow(int32_t row) { return RowColSet(row, -1); }
    int32_t currentRow() const { return CurrentRow; }  // row position, -1 none
    int32_t currentColPos() const { return CurrentColPos; }
    // The current row placed without SetRowCol's checks and event: auto-scroll raises
    // RowColChanged itself once its step is done.
    void placeCurrentRow(int32_t row) { CurrentRow = row; }
    // The editor's move after an edit: (row position, column position) becomes current and the
    // only row selected; the host hears of it as a selection change, not as RowColChanged.
    ax::AfterHost moveCurrentAfterEdit(int32_t row, int32_t colPos);
    // A row was inserted at a position: a current row at or below it moves down with its record.
    void rowInsertedAt(int32_t row) {
        if (CurrentRow >= row) ++CurrentRow;
    }

    // ---- Records by identity: a handler that adds, removes or sorts rows leaves each the same
    // record, wherever it then stands ----
    // The record at a position; one naming none for a position outside the rows.
    RecordRef recordRefAt(int32_t row) const;
    // The position showing the record; -1 when it names none or is gone (removed, or the grid
    // cleared). Where it was last seen first: only a change of the rows sends it looking.
    int32_t positionOf(RecordRef& record) const;
    // The two records the model holds for its input: the one an open edit goes into, the one
    // the mouse pressed.
    enum class Held : uint8_t { Edit, Press };
    // Holds the record at the position (-1 holds none).
    void hold(Held which, int32_t row) { held_[size_t(which)] = recordRefAt(row); }
    // The position showing the held record; -1 when none is held or it is gone. A record found
    // gone is held no longer.
    int32_t heldRow(Held which) const { return positionOf(held_[size_t(which)]); }

    // ---- Sorting, finding, filtering ----
    ax::AfterHost Sort(int32_t col1 = -1, int32_t col1SortType = -1, int32_t col2 = -1,
                       int32_t col2SortType = -1);
    int32_t FindItem(const QString& searchText, int32_t searchColumn = -1,
                     int32_t searchMode = lgSMEqual, bool matchCase = false,
                     int32_t startingRow = 0) const;
    ax::AfterHost FilterOn(const QString& filterText, int32_t searchColumn,
                           int32_t searchMode = lgSMEqual, bool matchCase = false,
                           int32_t startingRow = 0);
    ax::AfterHost FilterOff(int32_t startingRow = 0);

    GridView& view() { return view_; }
    GridEvents& events() { return events_; }

  private:
    // FixRef for a row alone: False on an empty grid.
    bool fixRow(int32_t& row) const;
    GridRow& editableRow(int32_t row);
    GridColumn& editableColumn(int32_t col);
    // Every change of a cell's text passes here, so the column totals follow it.
    void replaceText(int32_t recordIndex, int32_t col, const QString& text);
    bool rowFlag(int32_t row, int16_t bit) const;
    ax::AfterHost letRowFlag(int32_t row, int16_t bit, bool value);
    GridCell& cellAt(int32_t row, int32_t col);
    const GridCell& cellAt(int32_t row, int32_t col) const;
    const GridCell& directCell(int32_t row, int32_t colPos) const;
    const CellFormat& directFormat(int32_t row, int32_t colPos) const;
    // Working attributes of a cell: its pool entry's, or the grid defaults.
    CellFormat currentLook(const GridCell& cell) const;
    void applyFormat(GridCell& cell, int32_t attribute, const QVariant& value);
    ax::AfterHost letCellFlag(int32_t row, int32_t col, int16_t bit, bool value);
    ax::AfterHost letPoolAttribute(int32_t row, int32_t col, int32_t attribute,
                                   const QVariant& value);
    // Lets the columns colFrom to colTo of each record through a cell member, which repaints. A
    // host that changes the rows in such a repaint (loads rows in RequestRowData) leaves each
    // record the same: the walk goes on with it where it now stands and passes over one that
    // is gone; a cell member's own answers are taken in.
    using CellLet = std::function<ax::AfterHost(int32_t row, int32_t col)>;
    ax::AfterHost letCellsOf(std::vector<RecordRef> records, int32_t colFrom, int32_t colTo,
                             const CellLet& letCell);
    GridRow buildRow(QStringList& texts, bool takeTexts, const RowSpec& wanted);
    ax::AfterHost addBuiltRow(GridRow row, const RowSpec& wanted, RecordRef& added);
    // DisplayChange, then RowCountChanged unless the repaint's handlers deleted the grid.
    ax::AfterHost paintedThenCounted();
    // Moves the rows DeleteSelected is removing after the others, each record to the position
    // of its index; answers how many there are.
    int32_t moveLeavingRowsLast();
    // Removes the row at the last position, which shows the last record.
    ax::AfterHost removeLastRow();
    // The record leaves the format pool and, when summed, the column totals.
    void releaseRecord(int32_t index);
    void subtractFromTotals(const GridRow& record);
    // Gives back the room of the rows past LastRow beyond CacheIncrement.
    void shrinkRoom();
    // Sets the visible flag of the rows from startingRow on that show wants changed, then
    // lays the scroll range out once: true when a row changed.
    bool setRowsVisible(int32_t startingRow, const std::function<bool(int32_t row)>& show);
    // Adds the records not yet summed to the column totals.
    void catchUpTotals() const;
    ax::AfterHost sortColumn(int32_t lo, int32_t hi, int32_t col, int32_t sortType);
    void measureRowHeight(int32_t row);
    ax::AfterHost sortSecondary();

    GridSettings settings_;
    std::vector<TotalsSetting> TotalsSettings;  // one per column
    FormatPool CellFormats;
    bool CellsChanged = false;
    // First and second sort column as column indexes, -1 for none.
    int32_t SortPrimaryPos = -1;
    int32_t SortSecondaryPos = -1;
    bool RowMoveBlocked = false;  // a move onto a hidden or locked row was refused
    bool ColMoveBlocked = false;  // a move into a hidden or locked column was refused
    int32_t DefaultRowHeight = 0;
    int32_t CurrentRow = -1;     // row position; the Row property
    int32_t CurrentColPos = -1;  // column position
    int32_t MouseRow = -1;
    int32_t MouseColPos = -1;
    bool RedrawSetting = false;      // the Redraw property
    bool DrawEnabled = false;        // RedrawSetting unless suspended by SetRedraw
    bool RepaintPending = false;     // a paint was asked for while drawing was off
    bool ScrollBarsPending = false;  // scroll ranges changed while drawing was off

    // Column records in the order they were added, and which record each position shows:
    // ColumnOrder names every column exactly once (and holds one entry, 0, without columns).
    std::vector<GridColumn> ColumnList;
    std::vector<int32_t> ColumnOrder{0};

    // Row records in the order they were added, and which record each position shows. Both
    // have the same capacity, which may exceed LastRow + 1; only the model's members grow,
    // shrink or reorder them.
    std::vector<GridRow> RowList;
    std::vector<int32_t> RowOrder;
    int32_t LastRow = -1;
    PaintedRows painted_;

    uint64_t partChanges_ = 0;
    uint64_t columnChanges_ = 0;
    void columnsChanged() {
        ++partChanges_;
        ++columnChanges_;
    }
    mutable RecordRef held_[2];  // per Held
    bool pressedOnARow_ = false;
    uint32_t lastSerial_ = 0;  // the identity the last added record took
    const std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
    GridView& view_;
    GridEvents& events_;
    int32_t leastAutomaticHeight_ = 0;  // pixels, for rows whose height waits to be measured
    // The running totals cover the records below totalledRecords_; records added since are
    // summed when a total is next read, so filling a grid reads no cell as a number. Records
    // are only ever appended, a removed one leaves the totals first, and a covered record's
    // text changes only through replaceText.
    mutable std::vector<double> columnTotals_;
    mutable int32_t totalledRecords_ = 0;
};

// Suspends drawing for its lifetime and restores it on every way out, a host's runtime error
// unwinding through it included, unless the model went with its grid meanwhile (a host's handler
// unloaded it).
class RedrawSuspension {
  public:
    explicit RedrawSuspension(GridModel& model) : model_(model), alive_(model.lifetime()) {
        model_.SetRedraw(false);
    }
    ~RedrawSuspension() {
        if (!alive_.expired()) model_.SetRedraw(true);
    }
    RedrawSuspension(const RedrawSuspension&) = delete;
    RedrawSuspension& operator=(const RedrawSuspension&) = delete;

  private:
    GridModel& model_;
    std::weak_ptr<const bool> alive_;
};

}  // namespace grid
