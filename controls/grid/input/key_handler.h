#pragma once
// The grid's keyboard: moving the current cell, extending the selection, paging, opening,
// committing and cancelling the in-cell editor, inserting and deleting rows or clearing a
// cell, Space on check boxes and button cells, Ctrl+A, and the type-ahead search.

#include <cstdint>
#include <functional>
#include <optional>

#include "grid/edit/cell_editor.h"
#include "grid/input/input_state.h"

namespace grid {

// Bits of EditTrigger.
enum lgEditTriggerBits : int32_t {
    lgEnterKey = 2,
    lgF2Key = 4,
    lgMouseClick = 8,
    lgMouseDblClick = 16,
    lgAnyKey = 32,
};

// The grid's settings the keyboard reads.
struct KeySettings {
    int32_t EditTrigger = 52;
    bool AllowInsert = false;
    bool AllowDelete = false;
    bool ColumnFocus = false;  // FocusRectMode is lgCol: Delete clears the current cell
    bool RowCheckBoxes = false;
};

// What the keyboard reaches outside the model: the scroll bars' ranges and visibility, the
// hand pointer and the tool tip.
struct KeyEnvironment {
    std::function<int32_t(int32_t bar)> scrollMin;
    std::function<int32_t(int32_t bar)> scrollMax;
    std::function<bool(int32_t bar)> scrollShown;
    std::function<bool()> handPointerShown;
    std::function<void()> hideToolTip;
};

// The events the keyboard raises; arguments by reference are read back.
// Each answers what its handlers left of the grid (activex/raise_event.h).
class KeyEvents {
  public:
    virtual ~KeyEvents() = default;
    virtual ax::AfterHost KeyDown(int& KeyCode, int& Shift) = 0;
    virtual ax::AfterHost KeyPress(int& KeyAscii) = 0;
    virtual ax::AfterHost KeyUp(int& KeyCode, int& Shift) = 0;
    virtual ax::AfterHost BeforeInsert(int32_t Row, bool& Cancel) = 0;
    virtual ax::AfterHost AfterInsert(int32_t Row) = 0;
    virtual ax::AfterHost BeforeDelete(int32_t Row, bool& Cancel) = 0;
    virtual ax::AfterHost AfterDelete() = 0;
    virtual ax::AfterHost RowChecked(int32_t Row) = 0;
    virtual ax::AfterHost CellHandClick(int32_t Row, int32_t col, int& Shift) = 0;
    virtual ax::AfterHost CellButtonClick(int32_t Row, int32_t col) = 0;
};

class KeyHandler {
  public:
    KeyHandler(GridModel& model, CellEditor& editor, const KeySettings& settings,
               const HitGeometry& geometry, InputState& input, KeyEnvironment environment,
               KeyEvents& keyEvents, EditEvents& editEvents);

    // Each answers what the events it raised left of the grid: after Gone nothing of it is
    // touched. keyCode comes back 0 when the grid consumed the key.
    ax::AfterHost KeyDown(int& keyCode, int shift);
    // keyAscii comes back 0 when the grid consumed the character.
    ax::AfterHost KeyPress(int& keyAscii);
    ax::AfterHost KeyUp(int keyCode, int shift);

  private:
    // Where the key moves the current cell; unset: where it stands when the move is made (a
    // handler of the key's events may have moved it).
    struct Move {
        std::optional<int32_t> row;
        std::optional<int32_t> col;
        bool replaceSelection = true;
        bool repaint = false;
        bool consumed = false;
    };
    // The members that may raise an event answer what its handlers left of the grid.
    ax::AfterHost handleKey(int key, int shift, Move& move);
    ax::AfterHost arrowUpDown(int key, int shift, Move& move);
    ax::AfterHost arrowLeftRight(int key, Move& move);
    ax::AfterHost homeEnd(int key, int shift, Move& move);
    ax::AfterHost page(int key, Move& move);
    ax::AfterHost insertRow(Move& move);
    ax::AfterHost deleteKey(Move& move);
    ax::AfterHost space(Move& move);
    ax::AfterHost finishMove(int key, Move& move);
    // Makes the row found current; found tells whether one was, to be shown.
    ax::AfterHost typeAhead(QChar c, bool& found);
    ax::AfterHost startEdit(bool allowMove, bool& consumed);
    // Commits an open edit; goesOn tells whether the key's move goes on.
    ax::AfterHost commit(bool& goesOn);
    int32_t currentColumnIndex() const;

    GridModel& model_;
    CellEditor& editor_;
    const KeySettings& settings_;
    const HitGeometry& geometry_;
    InputState& input_;
    KeyEnvironment env_;
    KeyEvents& keyEvents_;
    EditEvents& editEvents_;
};

}  // namespace grid
