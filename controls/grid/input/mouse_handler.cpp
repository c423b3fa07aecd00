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
    if (model_.partChanges() != positionsParts_) {
        positionsParts_ = model_.partChanges();
        ResizeRow = -1;
    }
    if (model_.columnChanges() == positionsColumns_) return;
    positionsColumns_ = model_.columnChanges();
    PressedHeaderCol = SwapSourceCol = DragSourceCol = ResizeCol = -1;
    if (env_.paint) env_.paint->SwapCol = env_.paint->DragCol = -1;
}

// A host's handler may delete the grid inside any event raised here: each answer that it is
// gone ends the handling at once, nothing of the grid touched after it. One that changed the
// rows, or a repaint whose RequestRowData loaded rows, leaves the press to go on with its own
// record (the pressed record, held by identity) and to be reported; a step whose record is
// gone is left out.
ax::AfterHost MouseHandler::MouseDown(int button, int shift, double x, double y) {
    forgetStalePositions();
    if (env_.hideToolTip) env_.hideToolTip();
    model_.clearRefusedMoves();
    input_.LastShift = shift;
    bool selectionChanged = false;
    ax::AfterHost answer;
    if (button != 0 && model_.lastRow() >= 0) {
        input_.LastKeyCode = 0;
        stopAutoScroll();
        const int32_t c = ColFromX(model_, geometry_, x);
        // A press on a row divider belongs to the row above it.
        const int32_t r = ResizeRow != -1 ? ResizeRow : RowFromY(model_, geometry_, y);
        mouseDownX_ = nearest(x);
        bool repaint = false;
        if (button != kLeft) {
            model_.mousePressedOn(r);
            const bool keepSelection =
                r != -1 && model_.RowSelected(r) && model_.settings().MultiSelect != lgSingleSelect;
            if (r != -1 && !keepSelection) {
                const int32_t col = indexAt(c);
                const Commit commit = editor_.UpdateCell(false);
                answer = afterCommit(commit);
                if (answer.gone()) return answer;
                // The commit's handlers or repaint may have changed the rows: the pressed row is
                // found again. A refused commit keeps the current cell.
                if (inputGoesOn(commit) && model_.pressedRow() != -1) {
                    bool moved = false;
                    const int32_t colPos = col < 0 ? c : model_.ColDisplayIndex(col);
                    answer |= model_.SetRowCol(model_.pressedRow(), colPos, false, true, &moved);
                    if (answer.gone()) return answer;
                    int32_t from = -1;
                    int32_t to = -1;
                    selectionChanged = model_.SelectRange(false, from, to);
                    if (const int32_t pressed = model_.pressedRow();
                        pressed != -1 && !model_.RowSelected(pressed)) {
                        model_.setRowFlag(pressed, rowflag::Selected, true);
                        selectionChanged = true;
                    }
                    repaint = true;
                }
            }
        } else if (r != -1 && IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags)) {
            // A left press on a locked row does nothing and is not reported.
            model_.refuseMoves();
            return {};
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
                answer = pressRow(c, shift, x, y, selectionChanged, repaint);
                if (answer.gone()) return answer;
            }
        }
        if (repaint || answer.changed()) {
            answer |= model_.DrawGrid();
            if (answer.gone()) return answer;
        }
    }
    if (selectionChanged) {
        answer |= model_.events().SelectionChanged();
        if (answer.gone()) return answer;
    }
    float fx = float(x);
    float fy = float(y);
    return answer | events_.MouseDown(button, shift, fx, fy);
}

// A left press on the pressed row (held by identity) and the column at position c.
ax::AfterHost MouseHandler::pressRow(int32_t c, int shift, double x, double y,
                                     bool& selectionChanged, bool& repaint) {
    const int32_t col = indexAt(c);
    const Commit commit = editor_.UpdateCell(false);
    const ax::AfterHost committed = afterCommit(commit);
    // A refused commit keeps the current cell, as the documented behaviour says. One whose
    // record AfterEdit's handlers removed ended the edit, and the press goes on.
    if (!inputGoesOn(commit)) return committed;
    // The commit's handlers or repaint may have changed the rows: the pressed row is found
    // again, and the column by its index.
    int32_t r = model_.pressedRow();
    if (r == -1) return committed;
    if (col >= 0) c = model_.ColDisplayIndex(col);
    if (settings_.RowCheckBoxes && x <= geometry_.RowNumberWidth + 15) {
        DragSelecting = false;
        model_.setRowFlag(r, rowflag::Checked, !IsFlagSet(rowflag::Checked, model_.rowAt(r).Flags));
        repaint = true;
        return committed | events_.RowChecked(r);
    }
    bool toggled = false;
    ax::AfterHost answer = committed | toggleBooleanCell(r, c, x, y, toggled);
    if (answer.gone()) return answer;
    r = model_.pressedRow();
    if (r == -1) return answer;
    select(r, shift, selectionChanged);
    bool moved = false;
    answer |= model_.SetRowCol(r, c, false, true, &moved);
    if (answer.gone()) return answer;
    const bool button = c != -1 && model_.column(indexAt(c)).DataType == lgButton;
    repaint = button || toggled || moved || selectionChanged;
    return answer;
}

ax::AfterHost MouseHandler::toggleBooleanCell(int32_t r, int32_t c, double x, double y,
                                              bool& toggled) {
    toggled = false;
    const int32_t col = indexAt(c);
    if (col < 0 || model_.column(col).DataType != lgBoolean || !editor_.CanEdit()) return {};
    gdi::RECT box;
    CellPartRect(model_, geometry_, r, c, RowTop(model_, geometry_, r), box, cpCheckBox);
    if (!inside(box, x, y)) return {};
    // The check box of the pressed record, wherever the handlers move it.
    bool cancel = false;
    ax::AfterHost answer = editEvents_.BeforeEdit(r, col, cancel);
    if (answer.gone() || cancel) return answer;
    r = model_.pressedRow();
    if (r == -1 || col > model_.lastCol()) return answer;
    const bool checked = !IsFlagSet(cellflag::Checked, model_.rowAt(r).Cells.at(size_t(col)).Flags);
    QString value = checked ? QStringLiteral("True") : QStringLiteral("False");
    answer |= editEvents_.AfterEdit(r, col, value, cancel);
    if (answer.gone() || cancel) return answer;
    r = model_.pressedRow();
    if (r == -1 || col > model_.lastCol()) return answer;
    // The host's change of the value is not used: a check box holds True or False.
    model_.storeCheck(r, col, checked);
    toggled = true;
    return answer;
}

// The press's repaint shows the selection.
void MouseHandler::select(int32_t r, int shift, bool& selectionChanged) {
    const bool wasSelected = model_.RowSelected(r);
    const int32_t mode = model_.settings().MultiSelect;
    int32_t from = -1;
    int32_t to = -1;
    if (mode == lgMultiLatch || (mode != lgSingleSelect && (shift & kCtrl))) {
        selectionChanged = true;
        model_.setRowFlag(r, rowflag::Selected, !wasSelected);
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
        model_.setRowFlag(r, rowflag::Selected, true);
    } else if (shift & kCtrl) {
        model_.SelectRange(false, from, to);
        selectionChanged = true;
        model_.setRowFlag(r, rowflag::Selected, false);
    }
}

// The release goes on after its events' handlers changed the rows: the cell it reports is the
// one under the pointer, where there still is one.
ax::AfterHost MouseHandler::MouseUp(int button, int shift, double x, double y) {
    forgetStalePositions();
    if (model_.Cols() == 0) return {};
    if (env_.paint) env_.paint->MouseDown = false;
    ax::AfterHost answer;
    if (button == kLeft) {
        bool ended = false;
        answer = releaseLeft(RowFromY(model_, geometry_, y), ColFromX(model_, geometry_, x), shift,
                             x, y, ended);
        if (answer.gone() || ended) return answer;
    }
    DragSelecting = false;
    const int32_t row = model_.mouseRow();
    const int32_t colPos = model_.mouseColPos();
    if (row != -1 && colPos != -1 && row <= model_.lastRow() && colPos <= model_.lastCol()) {
        const int32_t col = indexAt(colPos);
        if (model_.column(col).DataType == lgButton) {
            answer |= model_.DrawGrid();
            if (answer.gone()) return answer;
            answer |= events_.CellButtonClick(row, col);
            if (answer.gone()) return answer;
        }
        if (env_.pointer && env_.pointer() == kPointerHand) {
            int lastShift = input_.LastShift;
            answer |= events_.CellHandClick(row, indexAt(model_.currentColPos()), lastShift);
            if (answer.gone()) return answer;
        }
    } else if (!model_.pressedOnARow()) {
        answer |= model_.DrawGrid();
        if (answer.gone()) return answer;
    }
    PressedHeaderCol = -1;
    SwapSourceCol = -1;
    DragSourceCol = -1;
    ResizeCol = -1;
    if (env_.paint) env_.paint->SwapCol = env_.paint->DragCol = -1;
    stopAutoScroll();
    if (!model_.pressedOnARow()) {
        answer |= showHeaders();
        if (answer.gone()) return answer;
    }
    float fx = float(x);
    float fy = float(y);
    answer |= events_.MouseUp(button, shift, fx, fy);
    if (answer.gone()) return answer;
    input_.LastShift = shift;
    return answer;
}

ax::AfterHost MouseHandler::releaseLeft(int32_t r, int32_t c, int shift, double x, double y,
                                        bool& ended) {
    if (env_.capture) env_.capture(false);
    const int32_t col = indexAt(c);
    if (r != -1 && IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags)) {
        model_.refuseMoves();
        int32_t from = -1;
        int32_t to = -1;
        model_.SelectRange(false, from, to);
        ended = true;
        const ax::AfterHost answer = model_.RowColSet(-1, -1);
        if (answer.gone() || c == -1) return answer;
        return answer | events_.ColumnClick(col);
    }
    if (SwapSourceCol != -1) {
        if (c >= 0) {
            const int32_t from = SwapSourceCol;
            model_.swapColumnPositions(from, c);
            const ax::AfterHost shown = model_.DrawGrid();
            if (shown.gone()) return shown;
            return shown | events_.ColumnOrderChanged(c, from);
        }
    } else if (DragSourceCol != -1) {
        if (c != -1 && c != DragSourceCol) {
            // The last chosen column stays current wherever the move puts it.
            const int32_t savedCol = indexAt(input_.SavedColPos);
            const int32_t from = DragSourceCol;
            model_.moveColumnPosition(from, c);
            ax::AfterHost answer = model_.RowColSet(-1, savedCol);
            if (answer.gone()) return answer;
            answer |= model_.DrawGrid();
            if (answer.gone()) return answer;
            return answer | events_.ColumnOrderChanged(c, from);
        }
    } else if (ResizeCol != -1 || ResizeRow != -1) {
        model_.view().SetScrollBars();
        return model_.DrawGrid();
    } else if (r == -1) {
        ax::AfterHost answer;
        if (c == PressedHeaderCol && c != -1) {
            if (settings_.AllowColumnSort) {
                // The sort and the move to the column go on after handlers that changed the
                // rows; ColumnClick names the column by its index.
                answer = headerSort(shift);
                if (answer.gone()) return answer;
                if (col <= model_.lastCol()) answer |= model_.RowColSet(-1, col);
            } else {
                answer = showHeaders();
            }
            if (answer.gone()) return answer;
        }
        if (c == -1 || col > model_.lastCol()) return answer;
        return answer | events_.ColumnClick(col);
    } else if (model_.mouseRow() >= 0 && model_.mouseColPos() >= 0) {
        return releaseOnCell(x, y);
    } else if (!model_.pressedOnARow()) {
        return showHeaders();
    }
    return {};
}

// A left release on a cell: its image reports a click, a wrapped cell's expand image toggles
// the row between one line and its whole text; every such release reports its column.
ax::AfterHost MouseHandler::releaseOnCell(double x, double y) {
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
    ax::AfterHost answer;
    if (hasImage && onImage) {
        answer = events_.CellImageClick(row, col);
    } else if (IsFlagSet(cellflag::WordWrap, cell.Flags) && model_.settings().AllowWordWrap &&
               settings_.ExpandRowImage > 0 && onImage && env_.oneLineRowHeight) {
        const int32_t oneLine = env_.oneLineRowHeight();
        answer =
            model_.LetRowHeight(row, model_.rowHeight(row) == oneLine ? -1.0f : float(oneLine));
    }
    if (answer.gone() || col > model_.lastCol()) return answer;
    return answer | events_.ColumnClick(col);
}

ax::AfterHost MouseHandler::headerSort(int shift) {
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
    if (env_.autoScroll && env_.autoScrolled && env_.autoScrolled() != 0)
        static_cast<void>(env_.autoScroll(0));
}

ax::AfterHost MouseHandler::showHeaders() {
    if (!env_.drawHeaders) return model_.DrawGrid();
    env_.drawHeaders();
    return {};
}

// A click whose press was on a row is reported, also where a handler has removed the pressed
// record since; the cell it names is the one under the pointer, where there still is one.
ax::AfterHost MouseHandler::Click() {
    ax::AfterHost answer;
    const int32_t r = model_.mouseRow();
    if (r != -1 && r <= model_.lastRow() && !IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags) &&
        (settings_.EditTrigger & 8)) {
        bool editable = false;
        answer = editor_.StartEdit(false, editable);
        if (answer.gone()) return answer;
    }
    if (!model_.pressedOnARow()) return answer;
    answer |= events_.Click();
    if (answer.gone() || model_.mouseRow() > model_.lastRow() ||
        model_.mouseColPos() > model_.lastCol())
        return answer;
    int shift = input_.LastShift;
    return answer | events_.CellClick(model_.mouseRow(), model_.mouseColPos(), shift);
}

ax::AfterHost MouseHandler::DblClick() {
    ax::AfterHost answer;
    const int32_t r = model_.mouseRow();
    if (r != -1 && r <= model_.lastRow() && !IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags) &&
        (settings_.EditTrigger & 16)) {
        input_.LastKeyCode = 113;
        bool editable = false;
        answer = editor_.StartEdit(false, editable);
        if (answer.gone()) return answer;
    }
    if (model_.pressedOnARow()) return answer | events_.DblClick();
    if (env_.pointer && env_.pointer() == kPointerSizeWE && settings_.AllowColumnResizing &&
        env_.autoSizeColumn && model_.mouseColPos() >= 0 &&
        model_.mouseColPos() <= model_.lastCol())
        return answer | env_.autoSizeColumn(indexAt(model_.mouseColPos()));
    return answer;
}

}  // namespace grid
