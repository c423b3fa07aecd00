// Adding columns and the column properties.

#include <utility>

#include "grid/model/grid_model.h"
#include "grid/model/scale_units.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace grid {

namespace {

// Used when a column is added without an input filter of its own; types other than numbers and
// dates get an empty one.
QString defaultInputFilter(int16_t dataType) {
    if (dataType == lgNumeric) return QStringLiteral("1234567890.-,");
    if (dataType == lgDate) return QStringLiteral("1234567890./-");
    return {};
}

}  // namespace

int32_t GridModel::AddColumn(const ColumnSpec& wanted) {
    // A new column is appended to ColumnList, so the present column count is its index wherever it
    // is shown.
    const int32_t index = Cols();
    int32_t position = -1;
    const ax::AfterHost after = AddColumn(wanted, position);
    if (after.asItWas()) return position;
    // The repaint's handlers loaded rows or changed the columns: the new column is found again
    // by its index, unless they removed it.
    if (after.gone() || index > lastCol()) return -1;
    return ColDisplayIndex(index);
}

// The column's data goes to the end of ColumnList, so existing column indexes stay valid; just
// ColumnOrder decides where it appears. The place is handed back through added before
// DisplayChange runs, whose answer tells the caller whether that place still holds.
ax::AfterHost GridModel::AddColumn(const ColumnSpec& wanted, int32_t& added) {
    const int32_t n = Cols();
    // Converted before the lists are resized, so an alignment that CInt refuses leaves the columns
    // as they were.
    const int16_t cellAlignment = rt::CInt(wanted.Alignment);
    const size_t count = size_t(n) + 1;
    columnsChanged();
    ColumnList.resize(count);
    ColumnOrder.resize(count);
    TotalsSettings.resize(count);
    columnTotals_.resize(count);
    columnTotals_[size_t(n)] = 0;

    int32_t position = n;
    // The resize has already added a spare element at the end, which pop_back drops after the
    // insert. With three columns and Index 1, the order 0, 1, 2 becomes 0, 3, 1, 2. Index 0, a
    // negative one or one past the last column puts the new column at the end.
    if (wanted.Index > 0 && wanted.Index < n) {
        ColumnOrder.insert(ColumnOrder.begin() + wanted.Index, n);
        ColumnOrder.pop_back();
        position = wanted.Index;
    } else {
        ColumnOrder[size_t(n)] = n;
    }

    GridColumn& column = ColumnList[size_t(n)];
    column = GridColumn{};
    column.Heading = wanted.Caption;
    column.Width = wanted.Width + 1;
    // Taken from the stored width, which is one unit more than the caller wanted.
    column.WidthPixels = scaleToPixelsX(column.Width, settings_.ScaleUnits);
    column.Alignment = wanted.Alignment;
    column.ImageAlignment = wanted.ImageAlignment;
    column.DataType = wanted.DataType;
    column.Format = wanted.Format;
    column.InputFilter =
        wanted.InputFilter.isEmpty() ? defaultInputFilter(wanted.DataType) : wanted.InputFilter;
    column.CellFlags = wanted.WordWrap ? cellflag::WordWrap : 0;
    column.Visible = wanted.Visible;
    column.Locked = wanted.Locked;

    if (LastRow >= 0) {
        // Lasts to the end of this block, so it is over before DisplayChange is called.
        RedrawSuspension suspended(*this);
        const CellFormat defaults = currentLook(GridCell{});
        for (int32_t i = 0; i <= LastRow; ++i) {
            // Each row's Cells must stay as long as ColumnList, with the cell of column n at index
            // n.
            GridCell& cell = RowList[size_t(i)].Cells.emplace_back();
            cell.Alignment = cellAlignment;
            // Each new cell takes the pool entry of the grid defaults; a full pool leaves
            // the cell without one, as the per-cell formatting ignores its errors.
            try {
                cell.FormatIndex = CellFormats.acquire(-1, defaults);
            } catch (const rt::RuntimeError&) {
            }
        }
    }
    added = position;
    return DisplayChange();
}

void GridModel::swapColumnPositions(int32_t colPos1, int32_t colPos2) {
    // Both positions are looked up before the swap, so one that columnAt refuses leaves the order
    // alone.
    columnAt(colPos1);
    columnAt(colPos2);
    std::swap(ColumnOrder[size_t(colPos1)], ColumnOrder[size_t(colPos2)]);
    columnsChanged();
}

void GridModel::moveColumnPosition(int32_t fromPos, int32_t toPos) {
    const int32_t moved = columnAt(fromPos);
    columnAt(toPos);
    ColumnOrder.erase(ColumnOrder.begin() + fromPos);
    // toPos is the place after the removal: moving position 0 to 2 in 0, 1, 2, 3 gives 1, 2, 0, 3.
    ColumnOrder.insert(ColumnOrder.begin() + toPos, moved);
    columnsChanged();
}

// Accepts just a full rearrangement of the column indexes: the same count, each in range and none
// twice. For three columns 2, 0, 1 is taken and 0, 0, 2 refused. The old order stays in place
// until the whole list has passed.
bool GridModel::setColumnOrder(const std::vector<int32_t>& order) {
    if (order.empty() || order.size() != ColumnList.size()) return false;
    std::vector<bool> seen(order.size(), false);
    for (const int32_t col : order) {
        if (col < 0 || col > lastCol() || seen[size_t(col)]) return false;
        seen[size_t(col)] = true;
    }
    ColumnOrder = order;
    columnsChanged();
    return true;
}

ax::AfterHost GridModel::LetColAlignment(int32_t col, int32_t value) {
    editableColumn(col).Alignment = value;
    return DrawGrid();
}

ax::AfterHost GridModel::LetColFormat(int32_t col, const QString& value) {
    editableColumn(col).Format = value;
    return DrawGrid();
}

ax::AfterHost GridModel::LetColHeading(int32_t col, const QString& value) {
    editableColumn(col).Heading = value;
    return DrawGrid();
}

ax::AfterHost GridModel::LetColImageAlignment(int32_t col, int32_t value) {
    editableColumn(col).ImageAlignment = value;
    return DrawGrid();
}

void GridModel::LetColInputFilter(int32_t col, const QString& value) {
    editableColumn(col).InputFilter = value;
}

bool GridModel::ColLocked(int32_t col) const {
    // No column (-1) counts as locked, and while ColMoveBlocked is set every column does.
    if (col == -1 || ColMoveBlocked) return true;
    return column(col).Locked;
}

ax::AfterHost GridModel::LetColLocked(int32_t col, bool value) {
    editableColumn(col).Locked = value;
    return DrawGrid();
}

void GridModel::LetColTag(int32_t col, const QString& value) {
    editableColumn(col).Tag = value;
}

int32_t GridModel::ColType(int32_t col) const {
    if (col < 0 || col > lastCol()) return 0;
    return ColumnList[size_t(col)].DataType;
}

void GridModel::LetColType(int32_t col, int32_t value) {
    editableColumn(col).DataType = rt::CInt(value);
}

ax::AfterHost GridModel::LetColVisible(int32_t col, bool value) {
    GridColumn& column = editableColumn(col);
    // Compared before the new value is stored, so setting the same visibility again repaints but
    // does not report a column change.
    if (column.Visible != value) columnsChanged();
    column.Visible = value;
    return DrawGrid();
}

float GridModel::ColWidth(int32_t col) const {
    if (col < 0 || col > lastCol()) return 0;
    return ColumnList[size_t(col)].Width;
}

// A width whose pixels a Long cannot hold is refused with the overflow error (6) before
// anything is stored: the column keeps the width it shows.
ax::AfterHost GridModel::LetColWidth(int32_t col, float value) {
    if (col < 0 || col > lastCol()) return {};
    const int32_t pixels = scaleToPixelsX(value, settings_.ScaleUnits);
    GridColumn& c = ColumnList[size_t(col)];
    c.Width = value;
    c.WidthPixels = pixels;
    // The width is already stored here, so an error from the repaint is dropped and the new width
    // stays.
    try {
        return DrawGrid();
    } catch (const rt::RuntimeError&) {
    }
    return {};
}

bool GridModel::ColWordWrap(int32_t col) const {
    return IsFlagSet(cellflag::WordWrap, column(col).CellFlags);
}

// Sets the column's own flag and leaves the existing cells as they are; LetColumnCellsWordWrap is
// the call that changes those.
void GridModel::LetColWordWrap(int32_t col, bool value) {
    SetFlag(editableColumn(col).CellFlags, cellflag::WordWrap, value);
}

}  // namespace grid
