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
    // Hands what the input changed back to the painter (the last navigation key).
    void publish();
    // The running application's load step: hooks the control's window for its focus, scroll,
    // wheel, mouse-enter/leave and theme messages.
    void installHook();

  private:
    // EditEvents and KeyEvents: raised as the control's signals.
    void BeforeEdit(int32_t Row, int32_t col, bool& Cancel) override;
    void AfterEdit(int32_t Row, int32_t col, QString& vNewValue, bool& Cancel) override;
    void EditKeyPress(int32_t col, int32_t& KeyAscii) override;
    void KeyDown(int& KeyCode, int& Shift) override;
    void KeyPress(int& KeyAscii) override;
    void KeyUp(int& KeyCode, int& Shift) override;
    void BeforeInsert(int32_t Row, bool& Cancel) override;
    void AfterInsert(int32_t Row) override;
    void BeforeDelete(int32_t Row, bool& Cancel) override;
    void AfterDelete() override;
    void RowChecked(int32_t Row) override;
    void CellHandClick(int32_t Row, int32_t col, int& Shift) override;
    void CellButtonClick(int32_t Row, int32_t col) override;
    void MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void MouseMove(int& Button, int& Shift, float& X, float& Y) override;
    void MouseUp(int& Button, int& Shift, float& X, float& Y) override;
    void Click() override;
    void DblClick() override;
    void CellClick(int32_t Row, int32_t col, int& Shift) override;
    void CellImageClick(int32_t Row, int32_t col) override;
    void ColumnClick(int32_t col) override;
    void ColumnSizeChanged(int32_t col, int32_t MoveControl) override;
    void ColumnOrderChanged(int32_t ToCol, int32_t FromCol) override;

    void GridWindowProc(const wnd::Message& message);
    void scroll(const wnd::Message& message);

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
