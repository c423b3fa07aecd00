#pragma once
// The grid's mouse: row selection by click, Shift, Ctrl and dragging (scrolling on while the
// pointer is held above or below the grid); row and Boolean-cell check boxes; header clicks
// that sort; hot and pressed headers; column sizing, swapping and moving by dragging headers;
// row sizing; the sizing and hand pointers; the cell, image and button clicks and the row
// expand toggle; text dropped on a cell; and the click and double-click reactions that open
// the editor and raise Click, CellClick and DblClick.

#include <QString>
#include <cstdint>
#include <functional>

#include "grid/edit/cell_editor.h"
#include "grid/input/input_state.h"
#include "grid/paint/grid_look.h"

namespace grid {

struct MouseSettings {
    bool AllowColumnSort = false;
    bool AllowColumnSwap = false;
    bool AllowColumnDrag = false;
    bool AllowColumnHover = true;
    bool AllowColumnResizing = false;
    bool AllowRowResizing = false;
    bool RowCheckBoxes = false;
    int32_t EditTrigger = 52;
    int16_t ExpandRowImage = 0;  // above 0: a click on a wrapped cell's image toggles its row
};

// What the mouse reaches outside the model.
struct MouseEnvironment {
    std::function<int()> pointer;         // the control's MousePointer
    std::function<void(int)> setPointer;  // 0 default, 7 and 9 sizing, 99 the hand
    std::function<bool()> hasMouseIcon;   // a custom pointer (the hand) is set
    std::function<void(bool)> capture;    // captures the mouse to the control, or releases it
    std::function<void()> hideToolTip;
    std::function<void(int32_t colIndex)> autoSizeColumn;        // ColWidthAutoSize
    std::function<float(int32_t pixels)> pixelsToScaleUnits;     // a column's stored width
    std::function<void(int32_t row, int32_t colPos)> hover;      // starts the tool-tip pause
    std::function<void(int32_t pos, int32_t state)> drawHeader;  // 1 normal, 2 hot, 3 pressed
    std::function<void()> drawHeaders;  // every header in its normal state, then shown
    // Scrolls a drag selection on, up (1) or down (2) while the pointer is held above or
    // below the grid; 0 stops it. autoScrolled tells the direction under way (0 none).
    std::function<void(int32_t direction)> autoScroll;
    std::function<int32_t()> autoScrolled;
    std::function<int32_t()> oneLineRowHeight;  // a row of one text line, pixels
    GridPaintState* paint = nullptr;            // the hot and dragged headers, the held button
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
    virtual void CellImageClick(int32_t Row, int32_t col) = 0;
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
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();

    // Text dropped at a point (mouse_drop.cpp): it enters the cell there as typing would,
    // through the same permissions, locks, input filter and BeforeEdit/AfterEdit veto.
    // True when the cell took it.
    bool DropText(const QString& text, double x, double y);
    // Whether a drop at the point could be taken (the drag's feedback).
    bool TakesDropAt(double x, double y) const;

    int32_t PressedHeaderCol = -1;
    int32_t SwapSourceCol = -1;
    int32_t DragSourceCol = -1;
    int32_t ResizeCol = -1;
    int32_t ResizeOriginX = 0;
    int32_t ResizeRow = -1;
    int32_t ResizeOriginY = 0;
    bool DragSelecting = false;

  private:
    void pressRow(int32_t r, int32_t c, int shift, double x, double y, bool& selectionChanged);
    bool toggleBooleanCell(int32_t r, int32_t c, double x, double y);
    void select(int32_t r, int shift, bool& selectionChanged);
    // mouse_move.cpp
    void hoverHeaders(int button, double y);
    void sizeColumn(double x);
    void sizeRow(double y);
    void dragSelect(int shift, double y);
    void dragHeader(double x);
    int choosePointer(double x, double y);
    void showHandPointer(int sizingPointer);
    // Release.
    void releaseLeft(int32_t r, int32_t c, int shift, double x, double y, bool& ended);
    void releaseOnCell(double x, double y);
    void headerSort(int shift);
    void stopAutoScroll();
    void showHeaders();
    int32_t indexAt(int32_t colPos) const;
    bool overHeaderBand(double y) const;
    // The cell a drop at the point goes into, or false when none may take text.
    bool dropTarget(double x, double y, int32_t& row, int32_t& colPos) const;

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
