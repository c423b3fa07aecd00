/*
 * Turns screen positions into records, checks ranges for the rest of the model, and decides when a
 * change is painted. A position goes through RowOrder to a record in RowList, and an index outside
 * either array raises SubscriptOutOfRange. Both arrays may hold spare entries, so LastRow, not
 * their size, tells which rows exist. Changes made while DrawEnabled is off leave pending marks,
 * which LetRedraw settles when drawing returns. Painting can run host handlers, so it comes last,
 * or its answer is checked before the model is touched again.
 */
#include "grid/model/grid_model.h"

#include "activex/value.h"
#include "runtime/error.h"

namespace grid {

GridModel::GridModel(GridView& view, GridEvents& events) : view_(view), events_(events) {
    // One spare record and order entry exist from the start, while LastRow stays -1: the grid has
    // room for a row but counts as empty.
    RowList.resize(1);
    RowOrder.assign(1, 0);
    columnTotals_.assign(1, 0.0);
}

// With LastRow 9, row 12 becomes 9, and row -1 becomes the current row, or 0 when there is none. A
// column too far right is refused, not clamped.
bool GridModel::FixRef(int32_t& row, int32_t& col) const {
    if (LastRow == -1) return false;
    if (row < 0)
        row = CurrentRow == -1 ? 0 : CurrentRow;
    else if (row > LastRow)
        row = LastRow;
    if (col < 0) {
        // The current column is kept as a position, but callers want an index, hence the lookup.
        col = CurrentColPos == -1 ? 0 : ColumnOrder.at(size_t(CurrentColPos));
        return true;
    }
    return col <= lastCol();
}

const GridRow& GridModel::rowAt(int32_t row) const {
    return record(recordAt(row));
}

GridRow& GridModel::editableRow(int32_t row) {
    const int32_t index = recordAt(row);
    if (index < 0 || size_t(index) >= RowList.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return RowList[size_t(index)];
}

GridColumn& GridModel::editableColumn(int32_t col) {
    if (col < 0 || col > lastCol()) rt::raise(rt::err::SubscriptOutOfRange);
    return ColumnList[size_t(col)];
}

int32_t GridModel::recordAt(int32_t row) const {
    if (row < 0 || size_t(row) >= RowOrder.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return RowOrder[size_t(row)];
}

void GridModel::paintEnded(int32_t lastWhole, int32_t lastPainted, bool filledSurface) {
    // LastRow caps both: a paint that reports row 12 in a grid whose last row is 9 stores 9.
    painted_.lastWhole = std::min(lastWhole, LastRow);
    painted_.lastPainted = std::min(lastPainted, LastRow);
    painted_.filledSurface = filledSurface;
}

void GridModel::reserveRows(size_t rows) {
    RowList.reserve(rows);
    RowOrder.reserve(rows);
}

const GridRow& GridModel::record(int32_t index) const {
    if (index < 0 || size_t(index) >= RowList.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return RowList[size_t(index)];
}

GridCell& GridModel::cellAt(int32_t row, int32_t col) {
    GridRow& r = editableRow(row);
    if (col < 0 || size_t(col) >= r.Cells.size()) rt::raise(rt::err::SubscriptOutOfRange);
    return r.Cells[size_t(col)];
}

const GridCell& GridModel::cellAt(int32_t row, int32_t col) const {
    // Shares the range checks of the other overload; the cast is harmless because that path only
    // looks records up and writes nothing.
    return const_cast<GridModel*>(this)->cellAt(row, col);
}

CellFormat GridModel::currentLook(const GridCell& cell) const {
    // A negative FormatIndex means the cell has no pool entry, so its look is built from the grid
    // settings.
    if (cell.FormatIndex >= 0) return CellFormats.at(cell.FormatIndex);
    CellFormat look;
    look.BackColor = settings_.BackColor;
    look.ForeColor = settings_.ForeColor;
    look.FontName = settings_.FontName;
    return look;
}

void GridModel::applyFormat(GridCell& cell, int32_t attribute, const QVariant& value) {
    CellFormat look = currentLook(cell);
    switch (attribute) {
        case lgCFBackColor:
            look.BackColor = ax::toLong(value);
            break;
        case lgCFForeColor:
            look.ForeColor = ax::toLong(value);
            break;
        case lgCFImage:
            look.Image = ax::toInteger(value);
            break;
        case lgCFFontName:
            look.FontName = ax::toText(value);
            break;
        case lgCFHandPointer:
            look.HandPointer = ax::toBoolean(value);
            break;
        default:
            break;
    }
    // The edited copy reaches the pool only here, so a value that fails to convert above leaves
    // the cell's format as it was.
    cell.FormatIndex = CellFormats.acquire(cell.FormatIndex, look);
}

void GridModel::ApplyCellFormat(int32_t rowIndex, int32_t colIndex, int32_t attribute,
                                const QVariant& value) {
    if (LastRow == -1) return;
    // Indexes RowList directly, without RowOrder: sorting does not change which record a row index
    // means.
    if (rowIndex < 0 || size_t(rowIndex) >= RowList.size()) rt::raise(rt::err::SubscriptOutOfRange);
    GridRow& row = RowList[size_t(rowIndex)];
    if (colIndex < 0 || size_t(colIndex) >= row.Cells.size())
        rt::raise(rt::err::SubscriptOutOfRange);
    applyFormat(row.Cells[size_t(colIndex)], attribute, value);
}

void GridModel::SetCellChanged(int32_t row, int32_t col, bool value) {
    GridRow& r = editableRow(row);
    GridCell& cell = cellAt(row, col);
    SetFlag(cell.Flags, cellflag::Changed, value);
    CellsChanged = true;
    SetFlag(r.Flags, rowflag::Changed, true);
}

void GridModel::SetRedraw(bool value) {
    DrawEnabled = value ? RedrawSetting : false;
}

ax::AfterHost GridModel::DisplayChange() {
    if (DrawEnabled) return Refresh();
    RepaintPending = true;
    ScrollBarsPending = true;
    return {};
}

ax::AfterHost GridModel::Refresh() {
    view_.CalcMetrics();
    view_.SetScrollBars();
    return view_.DrawGrid(DrawEnabled, false);
}

// The repaint's RequestRowData may load more rows: the frozen columns are kept out of the
// horizontal scroll all the same.
ax::AfterHost GridModel::LetRedraw(bool value) {
    RedrawSetting = value;
    DrawEnabled = value;
    ax::AfterHost painted;
    if (DrawEnabled) {
        if (ScrollBarsPending) view_.SetScrollBars();
        if (RepaintPending) {
            view_.CalcMetrics();
            painted = view_.DrawGrid(DrawEnabled, false);
            // A handler run by the paint may have deleted the grid, so view_ and settings_ must
            // not be read after this.
            if (painted.gone()) return painted;
        }
    } else {
        RepaintPending = false;
        ScrollBarsPending = false;
    }
    // With FreezeAtCol 2, a horizontal scroll value of 0 is raised to 3, the first column after
    // the frozen ones.
    if (view_.SBGetValue(0) < settings_.FreezeAtCol + 1)
        view_.SBSetValue(0, settings_.FreezeAtCol + 1);
    return painted;
}

int32_t GridModel::ColDisplayIndex(int32_t col) const {
    // Searches ColumnOrder backwards from index to position: with the order 2, 0, 1, column 0
    // gives position 1.
    for (size_t pos = 0; pos < ColumnList.size() && pos < ColumnOrder.size(); ++pos)
        if (ColumnOrder[pos] == col) return int32_t(pos);
    return 0;
}

ax::AfterHost GridModel::Clear() {
    ++partChanges_;
    RowList.assign(1, GridRow{});
    RowOrder.assign(1, 0);
    CellFormats.reset();
    columnTotals_.assign(ColumnOrder.size(), 0.0);
    // Zeroed along with the sums, so that records added later are summed from the first one on.
    totalledRecords_ = 0;
    LastRow = -1;
    held_[0] = held_[1] = {};
    pressedOnARow_ = false;
    CurrentRow = -1;
    CurrentColPos = -1;
    SortPrimaryPos = -1;
    SortSecondaryPos = -1;
    MouseRow = -1;
    MouseColPos = -1;
    painted_ = {};  // the paint below stops at the empty grid and records no rows
    RedrawSetting = false;
    DrawEnabled = false;
    view_.EndEdit();
    // Reset after EndEdit, so a change marked while the edit closes does not outlive the clearing.
    CellsChanged = false;
    // Passes true because DrawEnabled was just switched off; the emptied grid is still painted
    // once.
    return view_.DrawGrid(true, false);
}

ax::AfterHost GridModel::ClearAll() {
    columnsChanged();
    ColumnList.clear();
    TotalsSettings.clear();
    // Must precede Clear, which sizes the column totals by ColumnOrder: one entry here leaves one
    // total.
    ColumnOrder.assign(1, 0);
    CellFormats.reset();
    return Clear();
}

int32_t GridModel::CheckedCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i <= LastRow; ++i)
        if (IsFlagSet(rowflag::Checked, RowList[size_t(i)].Flags)) ++count;
    return count;
}

QString GridModel::Text() const {
    // Without this test, FixRef's rule would turn -1 into row 0 and the first row's text could be
    // returned.
    if (CurrentRow < 0) return {};
    return CellText(CurrentRow, 0);
}

}  // namespace grid
