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

// A host's handler may delete the grid inside any event raised here: after each, go on only
// while the model still lives.
void MouseHandler::MouseDown(int button, int shift, double x, double y) {
    const QPointer<QObject> alive = model_.guard();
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
            if (r != -1 && !keepSelection && editor_.UpdateCell(false)) {
                model_.SetRowCol(r, c, false, true);
                if (!alive) return;
                int32_t from = -1;
                int32_t to = -1;
                selectionChanged = model_.SelectRange(false, from, to);
                if (!model_.RowSelected(r)) {
                    model_.LetRowSelected(r, true);
                    selectionChanged = true;
                }
                model_.DrawGrid();
            }
        } else if (r != -1 && IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags)) {
            // A left press on a locked row does nothing and is not reported.
            model_.refuseMoves();
            return;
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
                pressRow(r, c, shift, x, y, selectionChanged);
            }
        }
    }
    if (!alive) return;
    if (selectionChanged) model_.events().SelectionChanged();
    if (!alive) return;
    float fx = float(x);
    float fy = float(y);
    events_.MouseDown(button, shift, fx, fy);
}

void MouseHandler::pressRow(int32_t r, int32_t c, int shift, double x, double y,
                            bool& selectionChanged) {
    const QPointer<QObject> alive = model_.guard();
    if (!editor_.UpdateCell(false) || !alive) return;
    bool repaint = false;
    if (settings_.RowCheckBoxes && x <= geometry_.RowNumberWidth + 15) {
        DragSelecting = false;
        GridRow& row = model_.rowAt(r);
        SetFlag(row.Flags, rowflag::Checked, !IsFlagSet(rowflag::Checked, row.Flags));
        events_.RowChecked(r);
        if (alive) model_.DrawGrid();
        return;
    }
    if (toggleBooleanCell(r, c, x, y)) repaint = true;
    if (!alive) return;
    select(r, shift, selectionChanged);
    const bool moved = model_.SetRowCol(r, c, false, true);
    if (!alive) return;
    const bool button = c != -1 && model_.column(indexAt(c)).DataType == lgButton;
    if (button || repaint || moved || selectionChanged) model_.DrawGrid();
}

bool MouseHandler::toggleBooleanCell(int32_t r, int32_t c, double x, double y) {
    const int32_t col = indexAt(c);
    if (col < 0 || model_.column(col).DataType != lgBoolean || !editor_.CanEdit()) return false;
    gdi::RECT box;
    CellPartRect(model_, geometry_, r, c, RowTop(model_, geometry_, r), box, cpCheckBox);
    if (!inside(box, x, y)) return false;
    const QPointer<QObject> alive = model_.guard();
    bool cancel = false;
    editEvents_.BeforeEdit(r, col, cancel);
    if (!alive || cancel) return false;
    GridCell& cell = model_.rowAt(r).Cells.at(size_t(col));
    const bool checked = !IsFlagSet(cellflag::Checked, cell.Flags);
    QString value = checked ? QStringLiteral("True") : QStringLiteral("False");
    editEvents_.AfterEdit(r, col, value, cancel);
    if (!alive || cancel) return false;
    // The host's change of the value is not used: a check box holds True or False.
    GridCell& stored = model_.rowAt(r).Cells.at(size_t(col));
    SetFlag(stored.Flags, cellflag::Checked, checked);
    stored.Text = checked ? QStringLiteral("True") : QStringLiteral("False");
    model_.SetCellChanged(r, col, true);
    return true;
}

void MouseHandler::select(int32_t r, int shift, bool& selectionChanged) {
    const bool wasSelected = model_.RowSelected(r);
    const int32_t mode = model_.settings().MultiSelect;
    int32_t from = -1;
    int32_t to = -1;
    if (mode == lgMultiLatch || (mode != lgSingleSelect && (shift & kCtrl))) {
        model_.LetRowSelected(r, !wasSelected);
        selectionChanged = true;
    } else if (mode == lgMultiStandard && (shift & kShift)) {
        bool changed = model_.SelectRange(false, from, to);
        int32_t anchor = model_.currentRow() < 0 ? r : model_.currentRow();
        int32_t end = r;
        changed = model_.SelectRange(true, anchor, end) || changed;
        selectionChanged = selectionChanged || changed;
    } else if (mode == lgMultiStandard || !wasSelected) {
        // A plain click of a standard multi-select grid, or any other click on an unselected row.
        model_.SelectRange(false, from, to);
        model_.LetRowSelected(r, true);
        selectionChanged = true;
    } else if (shift & kCtrl) {
        model_.SelectRange(false, from, to);
        model_.LetRowSelected(r, false);
        selectionChanged = true;
    }
}

void MouseHandler::MouseUp(int button, int shift, double x, double y) {
    if (model_.Cols() == 0) return;
    const QPointer<QObject> alive = model_.guard();
    if (env_.paint) env_.paint->MouseDown = false;
    if (button == kLeft) {
        bool ended = false;
        releaseLeft(RowFromY(model_, geometry_, y), ColFromX(model_, geometry_, x), shift, x, y,
                    ended);
        if (ended || !alive) return;
    }
    DragSelecting = false;
    const int32_t row = model_.mouseRow();
    const int32_t colPos = model_.mouseColPos();
    if (row != -1 && colPos != -1) {
        const int32_t col = indexAt(colPos);
        if (model_.column(col).DataType == lgButton) {
            model_.DrawGrid();
            if (alive) events_.CellButtonClick(row, col);
            if (!alive) return;
        }
        if (env_.pointer && env_.pointer() == kPointerHand) {
            int lastShift = input_.LastShift;
            events_.CellHandClick(row, indexAt(model_.currentColPos()), lastShift);
            if (!alive) return;
        }
    } else if (model_.pressedRow() == -1) {
        model_.DrawGrid();
        if (!alive) return;
    }
    PressedHeaderCol = -1;
    SwapSourceCol = -1;
    DragSourceCol = -1;
    ResizeCol = -1;
    if (env_.paint) env_.paint->SwapCol = env_.paint->DragCol = -1;
    stopAutoScroll();
    if (model_.pressedRow() == -1) showHeaders();
    float fx = float(x);
    float fy = float(y);
    events_.MouseUp(button, shift, fx, fy);
    if (alive) input_.LastShift = shift;
}

void MouseHandler::releaseLeft(int32_t r, int32_t c, int shift, double x, double y, bool& ended) {
    const QPointer<QObject> alive = model_.guard();
    if (env_.capture) env_.capture(false);
    if (r != -1 && IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags)) {
        model_.refuseMoves();
        int32_t from = -1;
        int32_t to = -1;
        model_.SelectRange(false, from, to);
        model_.RowColSet(-1, -1);
        if (c != -1 && alive) events_.ColumnClick(indexAt(c));
        ended = true;
        return;
    }
    if (SwapSourceCol != -1) {
        if (c >= 0) {
            model_.swapColumnPositions(SwapSourceCol, c);
            model_.DrawGrid();
            if (alive) events_.ColumnOrderChanged(c, SwapSourceCol);
        }
    } else if (DragSourceCol != -1) {
        if (c != -1 && c != DragSourceCol) {
            // The last chosen column stays current wherever the move puts it.
            const int32_t savedCol = indexAt(input_.SavedColPos);
            model_.moveColumnPosition(DragSourceCol, c);
            model_.RowColSet(-1, savedCol);
            model_.DrawGrid();
            if (alive) events_.ColumnOrderChanged(c, DragSourceCol);
        }
    } else if (ResizeCol != -1 || ResizeRow != -1) {
        model_.view().SetScrollBars();
        model_.DrawGrid();
    } else if (r == -1) {
        if (c == PressedHeaderCol && c != -1) {
            if (settings_.AllowColumnSort) {
                headerSort(shift);
                if (!alive) return;
                model_.RowColSet(-1, indexAt(PressedHeaderCol));
            } else {
                showHeaders();
            }
            if (!alive) return;
        }
        if (c != -1) events_.ColumnClick(indexAt(c));
    } else if (model_.mouseRow() >= 0 && model_.mouseColPos() >= 0) {
        releaseOnCell(x, y);
    } else if (model_.pressedRow() == -1) {
        showHeaders();
    }
}

// A left release on a cell: its image reports a click, a wrapped cell's expand image toggles
// the row between one line and its whole text; every such release reports its column.
void MouseHandler::releaseOnCell(double x, double y) {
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
    const QPointer<QObject> alive = model_.guard();
    if (hasImage && onImage) {
        events_.CellImageClick(row, col);
    } else if (IsFlagSet(cellflag::WordWrap, cell.Flags) && model_.settings().AllowWordWrap &&
               settings_.ExpandRowImage > 0 && onImage && env_.oneLineRowHeight) {
        const int32_t oneLine = env_.oneLineRowHeight();
        model_.LetRowHeight(row, model_.rowHeight(row) == oneLine ? -1.0f : float(oneLine));
    }
    if (alive) events_.ColumnClick(col);
}

void MouseHandler::headerSort(int shift) {
    const int32_t col = indexAt(PressedHeaderCol);
    const int32_t primary = model_.sortPrimaryCol();
    if ((shift & kCtrl) && primary != -1) {
        if (model_.sortSecondaryCol() != col) model_.column(col).SortOrder = lgSTNormal;
        model_.setSortColumns(primary, col);
        model_.Sort(-1, model_.column(primary).SortOrder, -1, -1);
        return;
    }
    if (primary != col) model_.column(col).SortOrder = lgSTNormal;
    model_.setSortColumns(col, primary != col ? -1 : model_.sortSecondaryCol());
    const int32_t second = model_.sortSecondaryCol();
    model_.Sort(-1, -1, -1, second == -1 ? -1 : model_.column(second).SortOrder);
}

void MouseHandler::stopAutoScroll() {
    if (env_.autoScroll && env_.autoScrolled && env_.autoScrolled() != 0) env_.autoScroll(0);
}

void MouseHandler::showHeaders() {
    if (env_.drawHeaders)
        env_.drawHeaders();
    else
        model_.DrawGrid();
}

void MouseHandler::Click() {
    const int32_t r = model_.mouseRow();
    const QPointer<QWidget> grid = editor_.grid();
    if (r != -1 && !IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags) &&
        (settings_.EditTrigger & 8))
        editor_.StartEdit(false);
    if (!grid || model_.pressedRow() == -1) return;
    events_.Click();
    if (!grid) return;
    int shift = input_.LastShift;
    events_.CellClick(model_.mouseRow(), model_.mouseColPos(), shift);
}

void MouseHandler::DblClick() {
    const int32_t r = model_.mouseRow();
    if (r != -1 && !IsFlagSet(rowflag::Locked, model_.rowAt(r).Flags) &&
        (settings_.EditTrigger & 16)) {
        input_.LastKeyCode = 113;
        const QPointer<QWidget> grid = editor_.grid();
        editor_.StartEdit(false);
        if (!grid) return;
    }
    if (model_.pressedRow() != -1) {
        events_.DblClick();
    } else if (env_.pointer && env_.pointer() == kPointerSizeWE && settings_.AllowColumnResizing &&
               env_.autoSizeColumn && model_.mouseColPos() >= 0) {
        env_.autoSizeColumn(indexAt(model_.mouseColPos()));
    }
}

}  // namespace grid
