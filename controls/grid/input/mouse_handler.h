#pragma once
// The grid's mouse: row selection by click, Shift, Ctrl and dragging; row and Boolean-cell
// check boxes; header clicks that sort; column sizing, swapping and moving by dragging
// headers; the sizing and hand pointers; the cell clicks; and the click and double-click
// reactions that open the editor and raise Click, CellClick and DblClick.

#include <cstdint>
#include <functional>

#include "grid/edit/cell_editor.h"
#include "grid/input/input_state.h"

namespace grid {

struct MouseSettings {
    bool AllowColumnSort = false;
    bool AllowColumnSwap = false;
    bool AllowColumnDrag = false;
    bool AllowColumnResizing = false;
    bool RowCheckBoxes = false;
    int32_t EditTrigger = 52;
};

// What the mouse reaches outside the model.
struct MouseEnvironment {
    std::function<int()> pointer;         // the control's MousePointer
    std::function<void(int)> setPointer;  // 0 default, 9 west-east sizing, 99 the hand
    std::function<bool()> hasMouseIcon;   // a custom pointer (the hand) is set
    std::function<void(bool)> capture;    // captures the mouse to the control, or releases it
    std::function<void()> hideToolTip;
    std::function<void(int32_t colIndex)> autoSizeColumn;        // ColWidthAutoSize
    std::function<float(int32_t pixels)> pixelsToScaleUnits;     // a column's stored width
    std::function<void(int32_t row, int32_t colPos)> hover;      // starts the tool-tip pause
    std::function<void(int32_t pos, int32_t state)> drawHeader;  // 1 normal, 2 hot, 3 pressed
};

class MouseEvents {
  public:
    virtual ~MouseEvents() = default;
    virtual void MouseDown(int& Button, int& Shift, float& X, float& Y) = 0;
    virtual void MouseMove(int& Button, int& Shift, float& X, float& Y) = 0;
    virtual void MouseUp(int& Button, int& Shift, float& X, float& Y) = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
    virtual void CellClick(int32_t Row, int32_t col, int& Shift) = 0;
    virtual void CellButtonClick(int32_t Row, int32_t col) = 0;
    virtual void CellHandClick(int32_t Row, int32_t col, int& Shift) = 0;
    virtual void ColumnClick(int32_t col) = 0;
    virtual void ColumnSizeChanged(int32_t col, int32_t MoveControl) = 0;
    virtual void ColumnOrderChanged(int32_t ToCol, int32_t FromCol) = 0;
    virtual void RowChecked(int32_t Row) = 0;
};

class MouseHandler {
  public:
    MouseHandler(GridModel& model, CellEditor& editor, const MouseSettings& settings,
                 const HitGeometry& geometry, InputState& input, MouseEnvironment environment,
                 MouseEvents& mouseEvents, EditEvents& editEvents);

    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; pixels.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Click();
    void DblClick();

    int32_t PressedHeaderCol = -1;
    int32_t SwapSourceCol = -1;
    int32_t DragSourceCol = -1;
    int32_t ResizeCol = -1;
    int32_t ResizeOriginX = 0;
    bool DragSelecting = false;

  private:
    void pressRow(int32_t r, int32_t c, int shift, float x, float y, bool& selectionChanged);
    bool toggleBooleanCell(int32_t r, int32_t c, float x, float y);
    void select(int32_t r, int shift, bool& selectionChanged);
    void sizeColumn(float x);
    void dragSelect(int shift);
    void choosePointer(float x);
    void releaseLeft(int32_t r, int32_t c, int shift, bool& ended);
    void headerSort(int shift);
    int32_t indexAt(int32_t colPos) const;

    GridModel& model_;
    CellEditor& editor_;
    const MouseSettings& settings_;
    const HitGeometry& geometry_;
    InputState& input_;
    MouseEnvironment env_;
    MouseEvents& events_;
    EditEvents& editEvents_;
    int32_t mouseDownX_ = 0;
    int32_t dragStartLeft_ = 0;
};

}  // namespace grid
