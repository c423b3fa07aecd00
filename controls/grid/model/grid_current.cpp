// The current cell and the selection: the moves that sorting, row removal and the host's
// Row property make; and the record the open edit goes into.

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
        GridRow& r = editableRow(row);
        if (IsFlagSet(rowflag::Selected, r.Flags) != select) {
            SetFlag(r.Flags, rowflag::Selected, select);
            changed = true;
        }
        if (row == toRow) break;
    }
    return changed;
}

ax::AfterHost GridModel::SetRowCol(int32_t row, int32_t colPos, bool scrollIntoView,
                                   bool makeCurrent, bool* moved) {
    if (moved) *moved = false;
    if (RowLocked(row)) return {};
    if (colPos == CurrentColPos && row == CurrentRow) return {};
    if (moved) *moved = true;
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
    ax::AfterHost answer;
    if (makeCurrent) {
        CurrentColPos = colPos;
        CurrentRow = row;
        answer = events_.RowColChanged();
        if (answer.gone()) return answer;
        // A handler may have moved the current cell on, or the rows under it: the current cell
        // as it left it is the one brought into view.
        row = CurrentRow;
        colPos = CurrentColPos;
    }
    if (scrollIntoView) {
        view_.ScrollCellIntoView(row, colPos);
        answer |= events_.Scroll();
    }
    return answer;
}

ax::AfterHost GridModel::moveCurrentAfterEdit(int32_t row, int32_t colPos) {
    CurrentRow = row;
    CurrentColPos = colPos;
    int32_t from = -1;
    int32_t to = -1;
    SelectRange(false, from, to);
    return RowColSet(row, colPos >= 0 ? columnAt(colPos) : -1);
}

ax::AfterHost GridModel::RowColSet(int32_t newRow, int32_t newCol) {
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
        if (!FixRef(row, col)) return {};
        if (refused || !rowAt(row).Visible) return {};

        bool changed = false;
        if (row != CurrentRow) {
            int32_t from = -1;
            int32_t to = -1;
            changed = SelectRange(false, from, to);
        }
        // Handlers of RowColChanged or SelectionChanged may move the row's record or the
        // column: the move follows them, and ends where they removed the record.
        RecordRef target = recordRefAt(row);
        const int32_t colIndex = columnAtOrNone(colPos);
        const auto followed = [&](ax::AfterHost after) {
            if (after.asItWas()) return true;
            if (colIndex >= 0) colPos = ColDisplayIndex(colIndex);
            return (row = positionOf(target)) >= 0;
        };
        bool moved = false;
        ax::AfterHost answer = SetRowCol(row, colPos, false, true, &moved);
        if (answer.gone() || !followed(answer)) return answer;
        if (!IsFlagSet(rowflag::Selected, rowAt(row).Flags)) {
            SetFlag(editableRow(row).Flags, rowflag::Selected, true);
            const ax::AfterHost selected = events_.SelectionChanged();
            answer |= selected;
            if (answer.gone() || !followed(selected)) return answer;
            changed = true;
        }
        const ax::AfterHost made = SetRowCol(row, colPos, true, true, &moved);
        answer |= made;
        if (answer.gone() || !followed(made)) return answer;
        if (moved || changed) {
            CurrentRow = row;
            if (row < painted_.first || row > painted_.lastWhole) view_.SBSetValue(1, row);
            return answer | DrawGrid();
        }
        return answer;
    } catch (const std::exception&) {
    }
    return {};
}

RecordRef GridModel::recordRefAt(int32_t row) const {
    if (row < 0 || row > LastRow) return {};
    return {rowAt(row).Serial, row};
}

int32_t GridModel::positionOf(RecordRef& record) const {
    if (record.serial == 0) return -1;
    const auto shows = [&](int32_t p) { return rowAt(p).Serial == record.serial; };
    if (record.seenAt >= 0 && record.seenAt <= LastRow && shows(record.seenAt))
        return record.seenAt;
    for (int32_t p = 0; p <= LastRow; ++p) {
        if (shows(p)) {
            record.seenAt = p;
            return p;
        }
    }
    record = {};
    return -1;
}

}  // namespace grid
