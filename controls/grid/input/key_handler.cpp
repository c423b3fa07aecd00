#include "grid/input/key_handler.h"

#include "activex/text_box.h"
#include "grid/model/rval.h"
#include "runtime/clock.h"

namespace grid {

namespace {

// Virtual-key codes.
enum Key : int {
    kEnter = 13,
    kEscape = 27,
    kSpace = 32,
    kPageUp = 33,
    kPageDown = 34,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kInsert = 45,
    kDelete = 46,
    kA = 65,
    kC = 67,
    kV = 86,
    kF2 = 113,
};
constexpr int kShift = 1;
constexpr int kCtrl = 2;

}  // namespace

KeyHandler::KeyHandler(GridModel& model, CellEditor& editor, const KeySettings& settings,
                       const HitGeometry& geometry, InputState& input, KeyEnvironment environment,
                       KeyEvents& keyEvents, EditEvents& editEvents)
    : model_(model),
      editor_(editor),
      settings_(settings),
      geometry_(geometry),
      input_(input),
      env_(std::move(environment)),
      keyEvents_(keyEvents),
      editEvents_(editEvents) {}

int32_t KeyHandler::currentColumnIndex() const {
    return model_.columnAtOrNone(model_.currentColPos());
}

void KeyHandler::KeyDown(int& keyCode, int shift) {
    if (env_.hideToolTip) env_.hideToolTip();
    model_.clearRefusedMoves();
    input_.LastShift = shift;
    if (model_.lastRow() < 0) return;
    const int pressed = keyCode;
    Move move{model_.currentRow(), model_.currentColPos()};
    // A commit's AfterEdit handler may unload the grid, and this handler with it.
    const QPointer<QWidget> grid = editor_.grid();
    {
        RedrawSuspension suspended(model_);
        handleKey(pressed, shift, move);
        if (!grid) {
            suspended.abandon();
            return;
        }
    }
    // Drawing again may raise RequestRowData, whose handler may unload the grid too.
    if (!grid) return;
    if (move.consumed) {
        finishMove(pressed, move);
        if (!grid) return;
        keyCode = 0;
    }
    // The host sees the key as it was pressed; its changes have no effect.
    int reported = pressed;
    int reportedShift = shift;
    keyEvents_.KeyDown(reported, reportedShift);
}

void KeyHandler::handleKey(int key, int shift, Move& move) {
    const bool anyKey = settings_.EditTrigger & lgAnyKey;
    const bool editing = editor_.EditPending();
    switch (key) {
        case kEnter:
            input_.LastKeyCode = kEnter;
            move.replaceSelection = false;
            move.consumed = anyKey || editor_.StartEdit(false);
            break;
        case kEscape:
            input_.LastKeyCode = kEscape;
            move.replaceSelection = false;
            if (!anyKey) editor_.CancelEdit();
            move.consumed = true;
            break;
        case kInsert:
            if (settings_.AllowInsert && !editing) insertRow(move);
            move.consumed = true;
            break;
        case kDelete:
            deleteKey(move);
            break;
        case kF2:
            input_.LastKeyCode = kF2;
            move.replaceSelection = false;
            if (settings_.EditTrigger & lgF2Key) move.consumed = editor_.StartEdit(false);
            break;
        case kSpace:
            space(move);
            break;
        case kA:
            move.replaceSelection = false;
            if (model_.settings().MultiSelect & shift & kCtrl) {
                input_.SuppressTypeAhead = true;
                int32_t from = -1;
                int32_t to = -1;
                model_.SelectRange(true, from, to);
                model_.events().SelectionChanged();
                move.consumed = true;
            }
            break;
        case kC:
        case kV:
            if (shift & kCtrl) input_.SuppressTypeAhead = true;
            break;
        case kUp:
        case kDown:
            arrowUpDown(key, shift, move);
            break;
        case kLeft:
        case kRight:
            arrowLeftRight(key, move);
            break;
        case kPageUp:
        case kPageDown:
            page(key, move);
            break;
        case kHome:
        case kEnd:
            homeEnd(key, shift, move);
            break;
        default:
            break;
    }
}

void KeyHandler::arrowUpDown(int key, int shift, Move& move) {
    input_.LastKeyCode = key;
    move.consumed = true;
    if (model_.settings().MultiSelect & shift & lgMultiStandard) move.replaceSelection = false;
    if (!commit()) return;
    move.row = FindUnlockedRow(model_, key == kUp);
    // A row out of view is brought in by the cell move, which scrolls no further than that.
    if ((move.row < model_.painted().first || move.row > model_.painted().lastWhole) &&
        !(env_.scrollShown && env_.scrollShown(1)))
        move.row = model_.currentRow();
}

void KeyHandler::arrowLeftRight(int key, Move& move) {
    if (!editor_.EditPending()) {
        move.col = key == kLeft ? PrevCol(model_, model_.currentColPos(), false)
                                : NextCol(model_, model_.currentColPos(), false);
        input_.SavedColPos = move.col;
        input_.LastKeyCode = 0;
        move.consumed = true;
        return;
    }
    // In an edit the caret moves; at the text's edge the key commits, unless F2 opened it.
    if (input_.LastKeyCode == kF2) return;
    const ax::TextBox& box = editor_.txtEdit();
    const bool atEdge = key == kLeft ? box.SelStart() == 0 : box.SelStart() == box.Text().size();
    if (!atEdge) return;
    input_.LastKeyCode = key;
    move.consumed = editor_.StartEdit(false);
}

void KeyHandler::page(int key, Move& move) {
    input_.LastKeyCode = key;
    move.consumed = true;
    if (editor_.EditPending()) return;
    if (key == kPageUp) {
        if (model_.currentRow() < 0 || !commit()) return;
        // The old top row ends near the bottom of the new page.
        model_.view().SBSetValue(
            1, std::max(0, PageUpTopRow(model_, geometry_, model_.painted().first)));
    } else {
        if (!commit()) return;
        if (model_.currentRow() >= model_.lastRow()) return;
        // The first row not shown whole (half shown, or under the horizontal bar) goes on top.
        model_.view().SBSetValue(1, std::min(model_.painted().lastWhole + 1, model_.lastRow()));
    }
    move.repaint = true;
}

void KeyHandler::homeEnd(int key, int shift, Move& move) {
    const bool home = key == kHome;
    if (shift & (kShift | kCtrl)) {
        input_.LastKeyCode = key;
        move.consumed = true;
        if (!commit()) return;
        if ((shift & kShift) && model_.settings().MultiSelect != lgSingleSelect) {
            move.replaceSelection = false;
            int32_t all = -1;
            int32_t last = -1;
            model_.SelectRange(false, all, last);
            int32_t from = home ? 0 : model_.currentRow();
            int32_t to = home ? model_.currentRow() : model_.lastRow();
            model_.SelectRange(true, from, to);
            model_.events().SelectionChanged();
        }
        move.row = home ? 0 : model_.lastRow();
        const auto edge = home ? env_.scrollMin : env_.scrollMax;
        if (edge) model_.view().SBSetValue(1, edge(1));
        return;
    }
    if (editor_.EditPending()) return;
    input_.LastKeyCode = key;
    move.col = home ? NextCol(model_, model_.currentColPos(), true)
                    : PrevCol(model_, model_.currentColPos(), true);
    input_.SavedColPos = move.col;
    const auto edge = home ? env_.scrollMin : env_.scrollMax;
    if (edge) model_.view().SBSetValue(0, edge(0));
    move.consumed = true;
}

void KeyHandler::insertRow(Move& move) {
    input_.LastKeyCode = kInsert;
    const QPointer<QObject> alive = model_.guard();
    bool cancel = false;
    keyEvents_.BeforeInsert(model_.currentRow(), cancel);
    if (!alive || cancel) return;
    const int32_t pos = model_.currentRow() < 0 ? 0 : model_.currentRow();
    RowSpec blank;
    blank.Row = pos;
    blank.MarkAsNew = true;
    model_.AddRow(blank);
    if (!alive) return;
    model_.rowInsertedAt(pos);
    model_.RowColSet(pos, -1);
    if (!alive) return;
    keyEvents_.AfterInsert(model_.currentRow());
    if (!alive) return;
    move.row = pos;
    move.repaint = true;
}

void KeyHandler::deleteKey(Move& move) {
    if (!settings_.AllowDelete || editor_.EditPending() || model_.lastRow() < 0) return;
    move.consumed = true;
    if (!settings_.ColumnFocus) {
        // Without a current row there is nothing to remove.
        if (model_.currentRow() < 0) return;
        bool cancel = false;
        keyEvents_.BeforeDelete(model_.currentRow(), cancel);
        if (cancel || model_.currentRow() < 0 || model_.currentRow() > model_.lastRow()) return;
        const int32_t old = model_.currentRow();
        model_.RemoveRow(-1);
        keyEvents_.AfterDelete();
        move.repaint = true;
        // The row now at the removed one's place is current, or the new last row.
        move.row = std::min(old, model_.lastRow());
        return;
    }
    const int32_t col = currentColumnIndex();
    if (col < 0 || model_.currentRow() < 0) return;
    const GridColumn& column = model_.column(col);
    if (column.DataType == lgBoolean || column.Locked) return;
    bool cancel = false;
    editEvents_.BeforeEdit(model_.currentRow(), col, cancel);
    keyEvents_.BeforeDelete(model_.currentRow(), cancel);
    if (cancel) return;
    GridCell& cell = model_.rowAt(model_.currentRow()).Cells.at(size_t(col));
    model_.AddToTotal(col, -rVal(cell.Text));
    cell.Text.clear();
    QString value;
    bool ignored = false;
    editEvents_.AfterEdit(model_.currentRow(), col, value, ignored);
    keyEvents_.AfterDelete();
    move.repaint = true;
}

void KeyHandler::space(Move& move) {
    const int32_t col = currentColumnIndex();
    if (settings_.RowCheckBoxes) {
        move.replaceSelection = false;
        input_.SuppressTypeAhead = true;
        if (model_.currentRow() >= 0) {
            GridRow& row = model_.rowAt(model_.currentRow());
            SetFlag(row.Flags, rowflag::Checked, !IsFlagSet(rowflag::Checked, row.Flags));
            keyEvents_.RowChecked(model_.currentRow());
        }
        move.repaint = true;
        move.consumed = true;
    } else if (env_.handPointerShown && env_.handPointerShown()) {
        move.replaceSelection = false;
        int shift = input_.LastShift;
        keyEvents_.CellHandClick(model_.mouseRow(), col, shift);
    } else if (col >= 0 && model_.column(col).DataType == lgButton) {
        move.replaceSelection = false;
        keyEvents_.CellButtonClick(model_.currentRow(), col);
    } else if (col >= 0 && model_.currentRow() >= 0 && model_.column(col).DataType == lgBoolean &&
               editor_.CanEdit()) {
        move.replaceSelection = false;
        bool cancel = false;
        editEvents_.BeforeEdit(model_.currentRow(), col, cancel);
        if (cancel) return;
        // The host sees the new value before it is stored and may veto it, as with the mouse;
        // a check box holds True or False, so a changed value is not used.
        const bool checked = !IsFlagSet(
            cellflag::Checked, model_.rowAt(model_.currentRow()).Cells.at(size_t(col)).Flags);
        QString value = checked ? QStringLiteral("True") : QStringLiteral("False");
        editEvents_.AfterEdit(model_.currentRow(), col, value, cancel);
        if (cancel || model_.currentRow() < 0 || model_.currentRow() > model_.lastRow()) return;
        GridCell& cell = model_.rowAt(model_.currentRow()).Cells.at(size_t(col));
        SetFlag(cell.Flags, cellflag::Checked, checked);
        cell.Text = checked ? QStringLiteral("True") : QStringLiteral("False");
        model_.SetCellChanged(model_.currentRow(), col, true);
        model_.SetRedraw(true);
        model_.DrawGrid();
        model_.SetRedraw(false);
        move.consumed = true;
    }
}

void KeyHandler::finishMove(int key, Move& move) {
    const QPointer<QObject> alive = model_.guard();
    if (key == kPageUp || key == kPageDown) {
        if (move.repaint) model_.DrawGrid();
        return;
    }
    if (move.row != -1) {
        if (move.replaceSelection && move.row != model_.currentRow()) {
            int32_t from = -1;
            int32_t to = -1;
            if (model_.SelectRange(false, from, to)) move.repaint = true;
        }
        if (move.row <= model_.lastRow() && !model_.RowSelected(move.row)) {
            model_.LetRowSelected(move.row, true);  // may paint, and so raise RequestRowData
            if (!alive) return;
            model_.events().SelectionChanged();
            if (!alive) return;
            move.repaint = true;
        }
    }
    const bool moved = model_.SetRowCol(move.row, move.col, true, true);
    if (alive && (moved || move.repaint)) model_.DrawGrid();
}

void KeyHandler::KeyPress(int& keyAscii) {
    if (!input_.KeyInputEnabled) return;
    bool consumed = false;
    if (settings_.EditTrigger & lgAnyKey) {
        if (editor_.EditPending()) {
            if (keyAscii == kEscape) {
                editor_.CancelEdit();
                consumed = true;
            } else if (keyAscii == kEnter) {
                consumed = editor_.StartEdit(true);
            }
        } else if (editor_.StartEdit(false) && editor_.EditPending()) {
            editor_.ReplaceTextWithKey(keyAscii);
        }
    }
    if (!consumed && (keyAscii == kEscape || keyAscii == kEnter) &&
        (settings_.EditTrigger & lgEnterKey)) {
        consumed = true;
    } else if (!consumed && !input_.SuppressTypeAhead && !editor_.EditPending() && keyAscii > 0 &&
               keyAscii <= 0xFFFF && QChar(char16_t(keyAscii)).isLetterOrNumber()) {
        typeAhead(QChar(char16_t(keyAscii)));
    }
    if (consumed) {
        keyAscii = 0;
        return;
    }
    keyEvents_.KeyPress(keyAscii);
}

void KeyHandler::typeAhead(QChar c) {
    const uint32_t now = rt::GetTickCount();
    if (now - input_.TypeAheadTick > 999)
        input_.TypeAheadText = c;
    else
        input_.TypeAheadText += c;
    input_.TypeAheadTick = now;
    const int32_t r = model_.FindItem(input_.TypeAheadText, model_.settings().SearchColumn,
                                      lgSMNavigate, false, 0);
    if (r < 0) return;
    const int32_t max = env_.scrollMax ? env_.scrollMax(1) : r;
    model_.view().SBSetValue(1, std::min(r, max));
    model_.SetRowCol(r, model_.currentColPos(), true, true);
    model_.DrawGrid();
}

void KeyHandler::KeyUp(int keyCode, int shift) {
    input_.SuppressTypeAhead = false;
    int reported = keyCode;
    int reportedShift = shift;
    keyEvents_.KeyUp(reported, reportedShift);
    input_.LastShift = shift;
}

}  // namespace grid
