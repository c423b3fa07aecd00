#pragma once
// The grid's input side held by the control: its own editor, the keyboard, the window-message
// hook and the state they share, with the control's settings copied in before each use and
// their events raised as the control's signals.

#include <memory>

#include "grid/edit/cell_editor.h"
#include "grid/hook/message_hook.h"
#include "grid/input/key_handler.h"
#include "grid/input/mouse_handler.h"

namespace grid {

class LedgerGrid;

class GridInteraction final : private EditEvents, private KeyEvents, private MouseEvents {
  public:
    explicit GridInteraction(LedgerGrid& grid);
    ~GridInteraction() override;

    CellEditor& editor() { return editor_; }
    KeyHandler& keys() { return keys_; }
    MouseHandler& mouse() { return mouse_; }
    InputState& input() { return input_; }
    MessageHook& hook() { return hook_; }
    const HitGeometry& geometry() const { return geometry_; }

    // Copies the grid's settings, layout figures and scroll values in.
    void sync();
    // Hands the painter its copy of the last navigation key. The key is the input's own: a
    // message handled inside a key's handling (the focus going to the editor F2 opened) leaves
    // it as that key set it.
    void publish();
    // After a paint: an open edit's editor goes over its record's cell where that now stands
    // (a host's handler may have moved the rows), or the edit ends with its record.
    void followEdit();
    // The running application's load step: hooks the control's window for its focus, scroll,
    // wheel, mouse-enter/leave and theme messages.
    void installHook();

  private:
    // EditEvents, KeyEvents and MouseEvents: raised as the control's signals.
    ax::AfterHost BeforeEdit(int32_t Row, int32_t col, bool& Cancel) override;
    ax::AfterHost AfterEdit(int32_t Row, int32_t col, QString& vNewValue, bool& Cancel) override;
    ax::AfterHost EditKeyPress(int32_t col, int32_t& KeyAscii) override;
    ax::AfterHost KeyDown(int& KeyCode, int& Shift) override;
    ax::AfterHost KeyPress(int& KeyAscii) override;
    ax::AfterHost KeyUp(int& KeyCode, int& Shift) override;
    ax::AfterHost BeforeInsert(int32_t Row, bool& Cancel) override;
    ax::AfterHost AfterInsert(int32_t Row) override;
    ax::AfterHost BeforeDelete(int32_t Row, bool& Cancel) override;
    ax::AfterHost AfterDelete() override;
    ax::AfterHost RowChecked(int32_t Row) override;
    ax::AfterHost CellHandClick(int32_t Row, int32_t col, int& Shift) override;
    ax::AfterHost CellButtonClick(int32_t Row, int32_t col) override;
    ax::AfterHost MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    ax::AfterHost MouseMove(int& Button, int& Shift, float& X, float& Y) override;
    ax::AfterHost MouseUp(int& Button, int& Shift, float& X, float& Y) override;
    ax::AfterHost Click() override;
    ax::AfterHost DblClick() override;
    ax::AfterHost CellClick(int32_t Row, int32_t col, int& Shift) override;
    ax::AfterHost CellImageClick(int32_t Row, int32_t col) override;
    ax::AfterHost ColumnClick(int32_t col) override;
    ax::AfterHost ColumnSizeChanged(int32_t col, int32_t MoveControl) override;
    ax::AfterHost ColumnOrderChanged(int32_t ToCol, int32_t FromCol) override;

    ax::AfterHost GridWindowProc(const wnd::Message& message);
    ax::AfterHost scroll(const wnd::Message& message);

    LedgerGrid& grid_;
    InputState input_;
    EditSettings editSettings_;
    KeySettings keySettings_;
    MouseSettings mouseSettings_;
    HitGeometry geometry_;
    CellEditor editor_;
    KeyHandler keys_;
    MouseHandler mouse_;
    MessageHook hook_;
    bool englishLocale_ = false;  // the user's language is English (focus repaint rule)
};

}  // namespace grid
