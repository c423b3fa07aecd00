#include "grid/input/mouse_handler.h"

#include "grid/input/mouse_basics.h"

namespace grid {

using namespace mouse;

MouseHandler::MouseHandler(GridModel& model, CellEditor& editor, const MouseSettings& settings,
                           const HitGeometry& geometry, InputState& input,
                           MouseEnvironment environment, MouseEvents& mouseEvents,
                           EditEvents& editEvents)
    : model_(model),
      editor_(editor),
      settings_(settings),
      geometry_(geometry),
      input_(input),
      env_(std::move(environment)),
      events_(mouseEvents),
      editEvents_(editEvents) {}

int32_t MouseHandler::indexAt(int32_t colPos) const {
    return model_.columnAtOrNone(colPos);
}

void MouseHandler::forgetStalePositions() {
    if (model_.partChanges() == positionsParts_) return;
    positionsParts_ = model_.partChanges();
    PressedHeaderCol = SwapSourceCol = DragSourceCol = ResizeCol = ResizeRow = -1;
    if (env_.paint) env_.paint->SwapCol = env_.paint->DragCol = -1;
}

// A host's handler may delete the grid inside any event raised here: each answer that it is
// gone ends the handling at once, nothing of the grid touched after it.
bool MouseHandler::MouseDown(int button, int shift, double x, double y) {
    forgetStalePositions();
    if (env_.hideToolTip) env_.hideToolTip();
    model_.clearRefusedMoves();
    input_.LastShift = shift;
    bool selectionChanged = false;
    if (button != 0 && model_.lastRow() >= 0) {
        input_.LastKeyCode = 0;
        stopAutoScroll();
        const int32_t c = ColFromX(model_, geometry_, x);
        // A press on a row divider belongs to the row above it.
        const int32_t r = ResizeRow != -1 ? ResizeRow : RowFromY(model_, geometry_, y);
        mouseDownX_ = nearest(x);
        if (button != kLeft) {
            model_.mousePressedOn(r);
            const bool keepSelection =
                r != -1 && model_.RowSelected(r) && model_.settings().MultiSelect != lgSingleSelect;
            if (r != -1 && !keepSelection) {
                const Commit commit = editor_.UpdateCell(false);
                if (commit == Commit::GridGone) return false;
                if (commit == Commit::Stored) {
                    bool moved = false;
                    if (!model_.SetRowCol(r, c, false, true, &moved)) return false;
                    int32_t from = -1;
                    int32_t to = -1;
                    selectionChanged = model_.SelectRange(false, from, to);
                    if (!model_.RowSelected(r)) {
                        if (!model_.LetRowSelected(r, true)) return false;
                        selectionChanged = true;
                    }
                    if (!model_.DrawGrid()) return false;
                }
            }
        } else if (r != -1 && IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags)) {
            // A left press on a locked row does nothing and is not reported.
            model_.refuseMoves();
            return true;
        } else {
            model_.mousePressedOn(r);
            if (env_.capture) env_.capture(true);
            DragSelecting = true;
            const bool headerGestures =
                settings_.AllowColumnSort || settings_.AllowColumnSwap || settings_.AllowColumnDrag;
            const bool sizing = env_.pointer && env_.pointer() == kPointerSizeWE;
            if (y < geometry_.HeaderBottom) {
                if (headerGestures && !sizing) {
                    PressedHeaderCol = c;
                    if (c != -1 && env_.drawHeader) env_.drawHeader(c, 3);
                }
            } else if (r != -1) {
                if (env_.paint) env_.paint->MouseDown = true;
                if (!pressRow(r, c, shift, x, y, selectionChanged)) return false;
            }
        }
    }
    if (selectionChanged && !model_.events().SelectionChanged()) return false;
    float fx = float(x);
    float fy = float(y);
    return events_.MouseDown(button, shift, fx, fy);
}

bool MouseHandler::pressRow(int32_t r, int32_t c, int shift, double x, double y,
                            bool& selectionChanged) {
    const Commit commit = editor_.UpdateCell(false);
    if (commit != Commit::Stored) return commit != Commit::GridGone;
    bool repaint = false;
    if (settings_.RowCheckBoxes && x <= geometry_.RowNumberWidth + 15) {
        DragSelecting = false;
        model_.setRowFlag(r, rowflag::Checked, !IsFlagSet(rowflag::Checked, model_.rowAt(r).Flags));
        return events_.RowChecked(r) && model_.DrawGrid();
    }
    bool toggled = false;
    if (!toggleBooleanCell(r, c, x, y, toggled)) return false;
    if (toggled) repaint = true;
    if (!select(r, shift, selectionChanged)) return false;
    bool moved = false;
    if (!model_.SetRowCol(r, c, false, true, &moved)) return false;
    const bool button = c != -1 && model_.column(indexAt(c)).DataType == lgButton;
    if (button || repaint || moved || selectionChanged) return model_.DrawGrid();
    return true;
}

bool MouseHandler::toggleBooleanCell(int32_t r, int32_t c, double x, double y, bool& toggled) {
    toggled = false;
    const int32_t col = indexAt(c);
    if (col < 0 || model_.column(col).DataType != lgBoolean || !editor_.CanEdit()) return true;
    gdi::RECT box;
    CellPartRect(model_, geometry_, r, c, RowTop(model_, geometry_, r), box, cpCheckBox);
    if (!inside(box, x, y)) return true;
    bool cancel = false;
    if (!editEvents_.BeforeEdit(r, col, cancel)) return false;
    if (cancel) return true;
    const bool checked = !IsFlagSet(cellflag::Checked, model_.rowAt(r).Cells.at(size_t(col)).Flags);
    QString value = checked ? QStringLiteral("True") : QStringLiteral("False");
    if (!editEvents_.AfterEdit(r, col, value, cancel)) return false;
    if (cancel) return true;
    // The host's change of the value is not used: a check box holds True or False.
    model_.storeCheck(r, col, checked);
    toggled = true;
    return true;
}

bool MouseHandler::select(int32_t r, int shift, bool& selectionChanged) {
    const bool wasSelected = model_.RowSelected(r);
    const int32_t mode = model_.settings().MultiSelect;
    int32_t from = -1;
    int32_t to = -1;
    if (mode == lgMultiLatch || (mode != lgSingleSelect && (shift & kCtrl))) {
        selectionChanged = true;
        return model_.LetRowSelected(r, !wasSelected);
    } else if (mode == lgMultiStandard && (shift & kShift)) {
        bool changed = model_.SelectRange(false, from, to);
        int32_t anchor = model_.currentRow() < 0 ? r : model_.currentRow();
        int32_t end = r;
        changed = model_.SelectRange(true, anchor, end) || changed;
        selectionChanged = selectionChanged || changed;
    } else if (mode == lgMultiStandard || !wasSelected) {
        // A plain click of a standard multi-select grid, or any other click on an unselected row.
        model_.SelectRange(false, from, to);
        selectionChanged = true;
        return model_.LetRowSelected(r, true);
    } else if (shift & kCtrl) {
        model_.SelectRange(false, from, to);
        selectionChanged = true;
        return model_.LetRowSelected(r, false);
    }
    return true;
}

bool MouseHandler::MouseUp(int button, int shift, double x, double y) {
    forgetStalePositions();
    if (model_.Cols() == 0) return true;
    if (env_.paint) env_.paint->MouseDown = false;
    if (button == kLeft) {
        bool ended = false;
        if (!releaseLeft(RowFromY(model_, geometry_, y), ColFromX(model_, geometry_, x), shift, x,
                         y, ended))
            return false;
        if (ended) return true;
    }
    DragSelecting = false;
    const int32_t row = model_.mouseRow();
    const int32_t colPos = model_.mouseColPos();
    if (row != -1 && colPos != -1) {
        const int32_t col = indexAt(colPos);
        if (model_.column(col).DataType == lgButton &&
            !(model_.DrawGrid() && events_.CellButtonClick(row, col)))
            return false;
        if (env_.pointer && env_.pointer() == kPointerHand) {
            int lastShift = input_.LastShift;
            if (!events_.CellHandClick(row, indexAt(model_.currentColPos()), lastShift))
                return false;
        }
    } else if (model_.pressedRow() == -1) {
        if (!model_.DrawGrid()) return false;
    }
    PressedHeaderCol = -1;
    SwapSourceCol = -1;
    DragSourceCol = -1;
    ResizeCol = -1;
    if (env_.paint) env_.paint->SwapCol = env_.paint->DragCol = -1;
    stopAutoScroll();
    if (model_.pressedRow() == -1 && !showHeaders()) return false;
    float fx = float(x);
    float fy = float(y);
    if (!events_.MouseUp(button, shift, fx, fy)) return false;
    input_.LastShift = shift;
    return true;
}

bool MouseHandler::releaseLeft(int32_t r, int32_t c, int shift, double x, double y, bool& ended) {
    if (env_.capture) env_.capture(false);
    if (r != -1 && IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags)) {
        model_.refuseMoves();
        int32_t from = -1;
        int32_t to = -1;
        model_.SelectRange(false, from, to);
        ended = true;
        if (!model_.RowColSet(-1, -1)) return false;
        return c == -1 || events_.ColumnClick(indexAt(c));
    }
    if (SwapSourceCol != -1) {
        if (c >= 0) {
            model_.swapColumnPositions(SwapSourceCol, c);
            return model_.DrawGrid() && events_.ColumnOrderChanged(c, SwapSourceCol);
        }
    } else if (DragSourceCol != -1) {
        if (c != -1 && c != DragSourceCol) {
            // The last chosen column stays current wherever the move puts it.
            const int32_t savedCol = indexAt(input_.SavedColPos);
            model_.moveColumnPosition(DragSourceCol, c);
            return model_.RowColSet(-1, savedCol) && model_.DrawGrid() &&
                   events_.ColumnOrderChanged(c, DragSourceCol);
        }
    } else if (ResizeCol != -1 || ResizeRow != -1) {
        model_.view().SetScrollBars();
        return model_.DrawGrid();
    } else if (r == -1) {
        if (c == PressedHeaderCol && c != -1) {
            if (settings_.AllowColumnSort) {
                if (!headerSort(shift) || !model_.RowColSet(-1, indexAt(PressedHeaderCol)))
                    return false;
            } else if (!showHeaders()) {
                return false;
            }
        }
        return c == -1 || events_.ColumnClick(indexAt(c));
    } else if (model_.mouseRow() >= 0 && model_.mouseColPos() >= 0) {
        return releaseOnCell(x, y);
    } else if (model_.pressedRow() == -1) {
        return showHeaders();
    }
    return true;
}

// A left release on a cell: its image reports a click, a wrapped cell's expand image toggles
// the row between one line and its whole text; every such release reports its column.
bool MouseHandler::releaseOnCell(double x, double y) {
    const int32_t row = model_.mouseRow();
    const int32_t colPos = model_.mouseColPos();
    input_.SavedColPos = colPos;
    const int32_t col = indexAt(colPos);
    const GridCell& cell = model_.rowAt(row).Cells.at(size_t(col));
    gdi::RECT image;
    CellPartRect(model_, geometry_, row, colPos, RowTop(model_, geometry_, row), image, cpImage);
    const bool onImage = inside(image, x, y);
    const bool hasImage =
        cell.FormatIndex >= 0 && model_.cellFormats().at(cell.FormatIndex).Image != 0;
    if (hasImage && onImage) {
        if (!events_.CellImageClick(row, col)) return false;
    } else if (IsFlagSet(cellflag::WordWrap, cell.Flags) && model_.settings().AllowWordWrap &&
               settings_.ExpandRowImage > 0 && onImage && env_.oneLineRowHeight) {
        const int32_t oneLine = env_.oneLineRowHeight();
        if (!model_.LetRowHeight(row, model_.rowHeight(row) == oneLine ? -1.0f : float(oneLine)))
            return false;
    }
    return events_.ColumnClick(col);
}

bool MouseHandler::headerSort(int shift) {
    const int32_t col = indexAt(PressedHeaderCol);
    const int32_t primary = model_.sortPrimaryCol();
    if ((shift & kCtrl) && primary != -1) {
        if (model_.sortSecondaryCol() != col) model_.setColumnSortOrder(col, lgSTNormal);
        model_.setSortColumns(primary, col);
        return model_.Sort(-1, model_.column(primary).SortOrder, -1, -1);
    }
    if (primary != col) model_.setColumnSortOrder(col, lgSTNormal);
    model_.setSortColumns(col, primary != col ? -1 : model_.sortSecondaryCol());
    const int32_t second = model_.sortSecondaryCol();
    return model_.Sort(-1, -1, -1, second == -1 ? -1 : model_.column(second).SortOrder);
}

// Stopping raises nothing.
void MouseHandler::stopAutoScroll() {
    if (env_.autoScroll && env_.autoScrolled && env_.autoScrolled() != 0) env_.autoScroll(0);
}

bool MouseHandler::showHeaders() {
    if (!env_.drawHeaders) return model_.DrawGrid();
    env_.drawHeaders();
    return true;
}

bool MouseHandler::Click() {
    const int32_t r = model_.mouseRow();
    if (r != -1 && !IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags) &&
        (settings_.EditTrigger & 8)) {
        bool editable = false;
        if (!editor_.StartEdit(false, editable)) return false;
    }
    if (model_.pressedRow() == -1) return true;
    if (!events_.Click()) return false;
    int shift = input_.LastShift;
    return events_.CellClick(model_.mouseRow(), model_.mouseColPos(), shift);
}

bool MouseHandler::DblClick() {
    const int32_t r = model_.mouseRow();
    if (r != -1 && !IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags) &&
        (settings_.EditTrigger & 16)) {
        input_.LastKeyCode = 113;
        bool editable = false;
        if (!editor_.StartEdit(false, editable)) return false;
    }
    if (model_.pressedRow() != -1) return events_.DblClick();
    if (env_.pointer && env_.pointer() == kPointerSizeWE && settings_.AllowColumnResizing &&
        env_.autoSizeColumn && model_.mouseColPos() >= 0)
        return env_.autoSizeColumn(indexAt(model_.mouseColPos()));
    return true;
}

}  // namespace grid
