// The current cell and the selection: the moves that sorting, row removal and the host's
// Row property make.

#include "grid/model/grid_model.h"
#include "runtime/error.h"

namespace grid {

bool GridModel::SelectRange(bool select, int32_t& fromRow, int32_t& toRow) {
    if (fromRow == -1) fromRow = 0;
    if (toRow == -1) toRow = LastRow;
    bool changed = false;
    if (LastRow == -1) return false;
    const int32_t step = fromRow < toRow ? 1 : -1;
    for (int32_t row = fromRow;; row += step) {
        GridRow& r = rowAt(row);
        if (IsFlagSet(rowflag::Selected, r.Flags) != select) {
            SetFlag(r.Flags, rowflag::Selected, select);
            changed = true;
        }
        if (row == toRow) break;
    }
    return changed;
}

bool GridModel::SetRowCol(int32_t row, int32_t colPos, bool scrollIntoView, bool makeCurrent) {
    if (RowLocked(row)) return false;
    if (colPos == CurrentColPos && row == CurrentRow) return false;
    // A failing step is passed over, as the moves of the input handling are.
    try {
        if (colPos != -1) {
            const GridColumn& c = column(ColumnOrder.at(size_t(colPos)));
            if (!c.Visible || c.Locked) {
                colPos = CurrentColPos;
                ColMoveBlocked = true;
            }
        }
    } catch (const std::exception&) {
    }
    try {
        if (row != -1 && !rowAt(row).Visible) {
            row = CurrentRow;
            RowMoveBlocked = true;
        }
    } catch (const std::exception&) {
    }
    if (makeCurrent) {
        CurrentColPos = colPos;
        CurrentRow = row;
        const QPointer<QObject> alive = guard();
        events_.RowColChanged();
        if (!alive) return true;
    }
    if (scrollIntoView) {
        view_.ScrollCellIntoView(row, colPos);
        events_.Scroll();
    }
    return true;
}

void GridModel::moveCurrentAfterEdit(int32_t row, int32_t colPos) {
    CurrentRow = row;
    CurrentColPos = colPos;
    int32_t from = -1;
    int32_t to = -1;
    SelectRange(false, from, to);
    RowColSet(row, colPos >= 0 ? columnAt(colPos) : -1);
}

void GridModel::RowColSet(int32_t newRow, int32_t newCol) {
    try {
        // The column argument is a column index, as the col property gives it; -1 keeps the
        // current column.
        int32_t colPos = CurrentColPos;
        bool refused = false;
        if (newCol != -1) {
            if (!column(newCol).Visible) {
                refused = true;
            } else {
                colPos = ColDisplayIndex(newCol);
                CurrentColPos = colPos;
                view_.SBSetValue(0, colPos);
            }
        }
        int32_t row = newRow;
        int32_t col = -1;
        if (!FixRef(row, col)) return;
        if (refused || !rowAt(row).Visible) return;

        bool changed = false;
        if (row != CurrentRow) {
            int32_t from = -1;
            int32_t to = -1;
            changed = SelectRange(false, from, to);
        }
        const QPointer<QObject> alive = guard();
        SetRowCol(row, colPos, false, true);
        if (!alive) return;
        GridRow& r = rowAt(row);
        if (!IsFlagSet(rowflag::Selected, r.Flags)) {
            SetFlag(r.Flags, rowflag::Selected, true);
            events_.SelectionChanged();
            if (!alive) return;
            changed = true;
        }
        const bool moved = SetRowCol(row, colPos, true, true);
        if (!alive) return;
        if (moved || changed) {
            CurrentRow = row;
            if (row < painted_.first || row > painted_.lastWhole) view_.SBSetValue(1, row);
            DrawGrid();
        }
    } catch (const std::exception&) {
    }
}

}  // namespace grid
