#include "grid/input/key_handler.h"

#include <utility>

#include "activex/text_box.h"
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
constexpr int kAlt = 4;

// Ctrl with a key gives a control character, no text; Ctrl with Alt is AltGr's text.
bool controlChord(int shift) {
    return (shift & (kCtrl | kAlt)) == kCtrl;
}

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

// A host's handler may delete the grid inside any event raised here: each answer that it is
// gone ends the handling at once, nothing of the grid touched after it (the drawing switch
// suspended for the key included). One that changed the rows leaves the key to go on with
// what it works on, found again by identity: the row it removes, empties or ticks, the row it
// moves to; a step whose row is gone is left out, and KeyDown still reports the key. The
// move's repaint is its last step; rows its RequestRowData loads (a host fills the list as its
// end comes into view) end nothing either.
ax::AfterHost KeyHandler::KeyDown(int& keyCode, int shift) {
    if (env_.hideToolTip) env_.hideToolTip();
    model_.clearRefusedMoves();
    input_.LastShift = shift;
    if (model_.lastRow() < 0) return {};
    const int pressed = keyCode;
    Move move;
    ax::AfterHost answer;
    {
        RedrawSuspension suspended(model_);
        answer = handleKey(pressed, shift, move);
        if (answer.gone()) return answer;
    }
    if (move.consumed) {
        answer |= finishMove(pressed, move);
        if (answer.gone()) return answer;
        keyCode = 0;
        // The rows a handler changed while drawing was suspended are shown too.
        if (move.repaint || answer.changed()) {
            answer |= model_.DrawGrid();
            if (answer.gone()) return answer;
        }
    }
    // The host sees the key as it was pressed; its changes have no effect.
    int reported = pressed;
    int reportedShift = shift;
    return answer | keyEvents_.KeyDown(reported, reportedShift);
}

ax::AfterHost KeyHandler::startEdit(bool allowMove, bool& consumed) {
    bool editable = false;
    const ax::AfterHost after = editor_.StartEdit(allowMove, editable);
    consumed = editable;
    return after;
}

ax::AfterHost KeyHandler::commit(bool& goesOn) {
    const Commit committed = editor_.UpdateCell(false);
    goesOn = inputGoesOn(committed);
    return afterCommit(committed);
}

ax::AfterHost KeyHandler::handleKey(int key, int shift, Move& move) {
    const bool anyKey = settings_.EditTrigger & lgAnyKey;
    const bool editing = editor_.EditPending();
    switch (key) {
        case kEnter:
            input_.LastKeyCode = kEnter;
            move.replaceSelection = false;
            if (anyKey) {
                move.consumed = true;
                return {};
            }
            return startEdit(false, move.consumed);
        case kEscape:
            input_.LastKeyCode = kEscape;
            move.replaceSelection = false;
            if (!anyKey) editor_.CancelEdit();
            move.consumed = true;
            return {};
        case kInsert:
            move.consumed = true;
            if (!settings_.AllowInsert || editing) return {};
            return insertRow(move);
        case kDelete:
            return deleteKey(move);
        case kF2:
            input_.LastKeyCode = kF2;
            move.replaceSelection = false;
            if (!(settings_.EditTrigger & lgF2Key)) return {};
            return startEdit(false, move.consumed);
        case kSpace:
            return space(move);
        case kA:
            move.replaceSelection = false;
            if (model_.settings().MultiSelect & shift & kCtrl) {
                input_.SuppressTypeAhead = true;
                int32_t from = -1;
                int32_t to = -1;
                model_.SelectRange(true, from, to);
                move.consumed = true;
                return model_.events().SelectionChanged();
            }
            return {};
        case kC:
        case kV:
            if (shift & kCtrl) input_.SuppressTypeAhead = true;
            return {};
        case kUp:
        case kDown:
            return arrowUpDown(key, shift, move);
        case kLeft:
        case kRight:
            return arrowLeftRight(key, move);
        case kPageUp:
        case kPageDown:
            return page(key, move);
        case kHome:
        case kEnd:
            return homeEnd(key, shift, move);
        default:
            return {};
    }
}

ax::AfterHost KeyHandler::arrowUpDown(int key, int shift, Move& move) {
    input_.LastKeyCode = key;
    move.consumed = true;
    if (model_.settings().MultiSelect & shift & lgMultiStandard) move.replaceSelection = false;
    bool goesOn = false;
    const ax::AfterHost answer = commit(goesOn);
    if (!goesOn) return answer;
    const int32_t row = FindUnlockedRow(model_, key == kUp);
    // A row out of view is brought in by the cell move, which scrolls no further than that.
    if ((row >= model_.painted().first && row <= model_.painted().lastWhole) ||
        (env_.scrollShown && env_.scrollShown(1)))
        move.row = row;
    return answer;
}

ax::AfterHost KeyHandler::arrowLeftRight(int key, Move& move) {
    if (!editor_.EditPending()) {
        input_.SavedColPos = key == kLeft ? PrevCol(model_, model_.currentColPos(), false)
                                          : NextCol(model_, model_.currentColPos(), false);
        move.col = input_.SavedColPos;
        input_.LastKeyCode = 0;
        move.consumed = true;
        return {};
    }
    // In an edit the caret moves; at the text's edge the key commits, unless F2 opened it.
    if (input_.LastKeyCode == kF2) return {};
    const ax::TextBox& box = editor_.txtEdit();
    const bool atEdge = key == kLeft ? box.SelStart() == 0 : box.SelStart() == box.Text().size();
    if (!atEdge) return {};
    input_.LastKeyCode = key;
    return startEdit(false, move.consumed);
}

ax::AfterHost KeyHandler::page(int key, Move& move) {
    input_.LastKeyCode = key;
    move.consumed = true;
    if (editor_.EditPending()) return {};
    if (key == kPageUp && model_.currentRow() < 0) return {};
    bool goesOn = false;
    const ax::AfterHost answer = commit(goesOn);
    if (!goesOn) return answer;
    if (key == kPageUp) {
        // The old top row ends near the bottom of the new page.
        model_.view().SBSetValue(
            1, std::max(0, PageUpTopRow(model_, geometry_, model_.painted().first)));
    } else {
        if (model_.currentRow() >= model_.lastRow()) return {};
        // The first row not shown whole (half shown, or under the horizontal bar) goes on top.
        model_.view().SBSetValue(1, std::min(model_.painted().lastWhole + 1, model_.lastRow()));
    }
    move.repaint = true;
    return {};
}

ax::AfterHost KeyHandler::homeEnd(int key, int shift, Move& move) {
    const bool home = key == kHome;
    ax::AfterHost answer;
    if (shift & (kShift | kCtrl)) {
        input_.LastKeyCode = key;
        move.consumed = true;
        bool goesOn = false;
        answer = commit(goesOn);
        if (!goesOn) return answer;
        if ((shift & kShift) && model_.settings().MultiSelect != lgSingleSelect) {
            move.replaceSelection = false;
            int32_t all = -1;
            int32_t last = -1;
            model_.SelectRange(false, all, last);
            int32_t from = home ? 0 : model_.currentRow();
            int32_t to = home ? model_.currentRow() : model_.lastRow();
            model_.SelectRange(true, from, to);
            // The key moves to the end of the rows it selected, wherever SelectionChanged's
            // handlers put it.
            RecordRef edge = model_.recordRefAt(home ? 0 : model_.lastRow());
            answer |= model_.events().SelectionChanged();
            if (answer.gone()) return answer;
            move.row = model_.positionOf(edge);
        }
        if (!move.row || *move.row < 0) move.row = home ? 0 : model_.lastRow();
        const auto edge = home ? env_.scrollMin : env_.scrollMax;
        if (edge) model_.view().SBSetValue(1, edge(1));
        return answer;
    }
    if (editor_.EditPending()) return {};
    input_.LastKeyCode = key;
    input_.SavedColPos = home ? NextCol(model_, model_.currentColPos(), true)
                              : PrevCol(model_, model_.currentColPos(), true);
    move.col = input_.SavedColPos;
    const auto edge = home ? env_.scrollMin : env_.scrollMax;
    if (edge) model_.view().SBSetValue(0, edge(0));
    move.consumed = true;
    return {};
}

ax::AfterHost KeyHandler::insertRow(Move& move) {
    input_.LastKeyCode = kInsert;
    // The row goes in at the current row as BeforeInsert's handlers leave it: one that removed
    // the current record leaves the current row on its position, one that cleared the rows
    // leaves none, and the row goes in at the top.
    bool cancel = false;
    ax::AfterHost answer = keyEvents_.BeforeInsert(model_.currentRow(), cancel);
    if (answer.gone() || cancel) return answer;
    const int32_t pos = model_.currentRow() < 0 ? 0 : model_.currentRow();
    RowSpec blank;
    blank.Row = pos;
    blank.MarkAsNew = true;
    const int32_t currentRow = model_.currentRow();
    RecordRef added;
    answer |= model_.AddRow(blank, added);
    if (answer.gone()) return answer;
    // The new row becomes current, wherever a handler of RowCountChanged moved it, unless that
    // handler made another row current or removed it; after AfterInsert the current row is
    // where its handler left it.
    if (const int32_t at = model_.positionOf(added); at >= 0 && model_.currentRow() == currentRow) {
        model_.rowInsertedAt(at);
        answer |= model_.RowColSet(at, -1);
        if (answer.gone()) return answer;
    }
    answer |= keyEvents_.AfterInsert(model_.currentRow());
    move.repaint = true;
    return answer;
}

ax::AfterHost KeyHandler::deleteKey(Move& move) {
    if (!settings_.AllowDelete || editor_.EditPending() || model_.lastRow() < 0) return {};
    move.consumed = true;
    if (!settings_.ColumnFocus) {
        // Without a current row there is nothing to remove.
        const int32_t row = model_.currentRow();
        if (row < 0) return {};
        // The record BeforeDelete names goes, also when its handler made another row current
        // or moved it; the current row position stays where the handler put it.
        RecordRef named = model_.recordRefAt(row);
        bool cancel = false;
        ax::AfterHost answer = keyEvents_.BeforeDelete(row, cancel);
        if (answer.gone() || cancel) return answer;
        const int32_t at = model_.positionOf(named);
        if (at < 0) return answer;
        answer |= model_.RemoveRow(at);
        if (answer.gone()) return answer;
        answer |= keyEvents_.AfterDelete();
        move.repaint = true;
        return answer;
    }
    const int32_t col = currentColumnIndex();
    const int32_t row = model_.currentRow();
    if (col < 0 || row < 0) return {};
    const GridColumn& column = model_.column(col);
    if (column.DataType == lgBoolean || column.Locked) return {};
    // The cell BeforeEdit names is the one emptied, wherever its handlers move the current cell
    // or its record.
    RecordRef named = model_.recordRefAt(row);
    bool cancel = false;
    ax::AfterHost answer = editEvents_.BeforeEdit(row, col, cancel);
    if (answer.gone()) return answer;
    int32_t at = model_.positionOf(named);
    if (at < 0) return answer;
    answer |= keyEvents_.BeforeDelete(at, cancel);
    if (answer.gone() || cancel) return answer;
    at = model_.positionOf(named);
    if (at < 0 || col > model_.lastCol()) return answer;
    model_.storeCellText(at, col, QString());
    QString value;
    bool ignored = false;
    answer |= editEvents_.AfterEdit(at, col, value, ignored);
    if (answer.gone()) return answer;
    answer |= keyEvents_.AfterDelete();
    move.repaint = true;
    return answer;
}

ax::AfterHost KeyHandler::space(Move& move) {
    const int32_t col = currentColumnIndex();
    if (settings_.RowCheckBoxes) {
        move.replaceSelection = false;
        input_.SuppressTypeAhead = true;
        move.repaint = true;
        move.consumed = true;
        if (model_.currentRow() < 0) return {};
        const int32_t row = model_.currentRow();
        model_.setRowFlag(row, rowflag::Checked,
                          !IsFlagSet(rowflag::Checked, model_.rowAt(row).Flags));
        return keyEvents_.RowChecked(row);
    }
    // Space clicks a hand pointer or a button cell, or ticks a check box: its character then
    // starts no typed edit.
    if (env_.handPointerShown && env_.handPointerShown()) {
        move.replaceSelection = false;
        input_.SuppressTypeAhead = true;
        int shift = input_.LastShift;
        return keyEvents_.CellHandClick(model_.mouseRow(), col, shift);
    }
    if (col >= 0 && model_.column(col).DataType == lgButton) {
        move.replaceSelection = false;
        input_.SuppressTypeAhead = true;
        return keyEvents_.CellButtonClick(model_.currentRow(), col);
    }
    const int32_t row = model_.currentRow();
    if (col < 0 || row < 0 || model_.column(col).DataType != lgBoolean || !editor_.CanEdit())
        return {};
    move.replaceSelection = false;
    input_.SuppressTypeAhead = true;
    // The check box BeforeEdit names is the one ticked, wherever its handlers move the current
    // cell or its record.
    RecordRef named = model_.recordRefAt(row);
    bool cancel = false;
    ax::AfterHost answer = editEvents_.BeforeEdit(row, col, cancel);
    if (answer.gone() || cancel) return answer;
    const int32_t at = model_.positionOf(named);
    if (at < 0 || col > model_.lastCol()) return answer;
    // The tick stands before AfterEdit, which only reports it: its Cancel and a changed value
    // are not read, unlike those of a click on the check box.
    const bool checked =
        !IsFlagSet(cellflag::Checked, model_.rowAt(at).Cells.at(size_t(col)).Flags);
    model_.storeCheck(at, col, checked);
    QString value = checked ? QStringLiteral("True") : QStringLiteral("False");
    bool ignored = false;
    answer |= editEvents_.AfterEdit(at, col, value, ignored);
    if (answer.gone()) return answer;
    // Shown by the key's repaint, before KeyDown.
    move.repaint = true;
    move.consumed = true;
    return answer;
}

// The cell move of a consumed key; the repaint it asks for is the key's last step. The row and
// the column it moves to are the same record and column after SelectionChanged's handlers,
// wherever they moved them; the move ends where they removed the record.
ax::AfterHost KeyHandler::finishMove(int key, Move& move) {
    if (key == kPageUp || key == kPageDown) return {};
    int32_t row = move.row.value_or(model_.currentRow());
    int32_t col = move.col.value_or(model_.currentColPos());
    const int32_t colIndex = model_.columnAtOrNone(col);
    ax::AfterHost answer;
    if (row != -1) {
        if (move.replaceSelection && row != model_.currentRow()) {
            int32_t from = -1;
            int32_t to = -1;
            if (model_.SelectRange(false, from, to)) move.repaint = true;
        }
        if (row <= model_.lastRow() && !model_.RowSelected(row)) {
            RecordRef target = model_.recordRefAt(row);
            model_.setRowFlag(row, rowflag::Selected, true);
            move.repaint = true;
            answer = model_.events().SelectionChanged();
            if (answer.gone()) return answer;
            row = model_.positionOf(target);
            if (row < 0) return answer;
            if (answer.changed() && colIndex >= 0) col = model_.ColDisplayIndex(colIndex);
        }
    }
    bool moved = false;
    answer |= model_.SetRowCol(row, col, true, true, &moved);
    if (moved) move.repaint = true;
    return answer;
}

// The character of a key that acts on its own (Space on a check box, a button cell or a hand
// pointer; Ctrl+A, C, V) is the one that follows its own KeyDown: that one neither searches
// nor starts a typed edit, wherever the key's release went.
ax::AfterHost KeyHandler::KeyPress(int& keyAscii) {
    if (!input_.KeyInputEnabled) return {};
    const bool actsOnItsOwn = std::exchange(input_.SuppressTypeAhead, false);
    bool consumed = false;
    // Handlers that change the rows leave the character to go on: into the edit it opened on
    // its record, or to the type-ahead and KeyPress when that record is gone.
    ax::AfterHost answer;
    if (settings_.EditTrigger & lgAnyKey) {
        if (editor_.EditPending()) {
            if (keyAscii == kEscape) {
                editor_.CancelEdit();
                consumed = true;
            } else if (keyAscii == kEnter) {
                answer = startEdit(true, consumed);
                if (answer.gone()) return answer;
            }
        } else if (!actsOnItsOwn && !controlChord(input_.LastShift)) {
            bool editable = false;
            answer = editor_.StartEdit(false, editable);
            if (answer.gone()) return answer;
            if (editable && editor_.EditPending() && !editor_.ReplaceTextWithKey(keyAscii))
                return ax::AfterHost::Gone;
        }
    }
    if (!consumed && (keyAscii == kEscape || keyAscii == kEnter) &&
        (settings_.EditTrigger & lgEnterKey)) {
        consumed = true;
    } else if (!consumed && !actsOnItsOwn && !editor_.EditPending() && keyAscii > 0 &&
               keyAscii <= 0xFFFF && QChar(char16_t(keyAscii)).isLetterOrNumber()) {
        bool found = false;
        answer |= typeAhead(QChar(char16_t(keyAscii)), found);
        if (answer.gone()) return answer;
        // The rows RowColChanged's handlers changed are shown too.
        if (found || answer.changed()) {
            answer |= model_.DrawGrid();
            if (answer.gone()) return answer;
        }
    }
    if (consumed) {
        keyAscii = 0;
        return answer;
    }
    return answer | keyEvents_.KeyPress(keyAscii);
}

ax::AfterHost KeyHandler::typeAhead(QChar c, bool& found) {
    const uint32_t now = rt::GetTickCount();
    if (now - input_.TypeAheadTick > 999)
        input_.TypeAheadText = c;
    else
        input_.TypeAheadText += c;
    input_.TypeAheadTick = now;
    const int32_t r = model_.FindItem(input_.TypeAheadText, model_.settings().SearchColumn,
                                      lgSMNavigate, false, 0);
    found = r >= 0;
    if (!found) return {};
    const int32_t max = env_.scrollMax ? env_.scrollMax(1) : r;
    model_.view().SBSetValue(1, std::min(r, max));
    bool moved = false;
    return model_.SetRowCol(r, model_.currentColPos(), true, true, &moved);
}

ax::AfterHost KeyHandler::KeyUp(int keyCode, int shift) {
    input_.SuppressTypeAhead = false;
    int reported = keyCode;
    int reportedShift = shift;
    if (const ax::AfterHost after = keyEvents_.KeyUp(reported, reportedShift); after.gone())
        return after;
    input_.LastShift = shift;
    return {};
}

}  // namespace grid
