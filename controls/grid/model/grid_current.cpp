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
    if (makeCurrent) {
        CurrentColPos = colPos;
        CurrentRow = row;
        if (const ax::AfterHost after = events_.RowColChanged(); !after.asItWas()) return after;
        // A handler may have moved the current cell on: that is the cell brought into view.
        row = CurrentRow;
        colPos = CurrentColPos;
    }
    if (scrollIntoView) {
        view_.ScrollCellIntoView(row, colPos);
        return events_.Scroll();
    }
    return {};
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
        bool moved = false;
        if (const ax::AfterHost after = SetRowCol(row, colPos, false, true, &moved);
            !after.asItWas())
            return after;
        GridRow& r = editableRow(row);
        if (!IsFlagSet(rowflag::Selected, r.Flags)) {
            SetFlag(r.Flags, rowflag::Selected, true);
            if (const ax::AfterHost after = events_.SelectionChanged(); !after.asItWas())
                return after;
            changed = true;
        }
        if (const ax::AfterHost after = SetRowCol(row, colPos, true, true, &moved);
            !after.asItWas())
            return after;
        if (moved || changed) {
            CurrentRow = row;
            if (row < painted_.first || row > painted_.lastWhole) view_.SBSetValue(1, row);
            return DrawGrid();
        }
    } catch (const std::exception&) {
    }
    return {};
}

namespace {

uint8_t bitOf(GridModel::Held which) {
    return uint8_t(1u << unsigned(which));
}

}  // namespace

void GridModel::hold(Held which, int32_t row) {
    const int32_t before = heldRow(which);
    if (before >= 0) editableRow(before).Holds &= uint8_t(~bitOf(which));
    held_[size_t(which)] = {row >= 0, row};
    if (row >= 0) editableRow(row).Holds |= bitOf(which);
}

// Where it was last seen first: only a change of the rows sends it looking, and a record
// found gone is held no longer.
int32_t GridModel::heldRow(Held which) const {
    HeldRecord& h = held_[size_t(which)];
    if (!h.held) return -1;
    const auto holds = [&](int32_t p) { return (rowAt(p).Holds & bitOf(which)) != 0; };
    if (h.seenAt >= 0 && h.seenAt <= LastRow && holds(h.seenAt)) return h.seenAt;
    for (int32_t p = 0; p <= LastRow; ++p) {
        if (holds(p)) {
            h.seenAt = p;
            return p;
        }
    }
    h = {};
    return -1;
}

}  // namespace grid
