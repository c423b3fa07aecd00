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
    std::function<ax::AfterHost(int32_t colIndex)> autoSizeColumn;  // ColWidthAutoSize
    std::function<float(int32_t pixels)> pixelsToScaleUnits;        // a column's stored width
    std::function<void(int32_t row, int32_t colPos)> hover;         // starts the tool-tip pause
    std::function<void(int32_t pos, int32_t state)> drawHeader;     // 1 normal, 2 hot, 3 pressed
    std::function<void()> drawHeaders;  // every header in its normal state, then shown
    // Scrolls a drag selection on, up (1) or down (2) while the pointer is held above or
    // below the grid; 0 stops it. autoScrolled tells the direction under way (0 none). The
    // answer is what the first step left (AsItWas for 0).
    std::function<ax::AfterHost(int32_t direction)> autoScroll;
    std::function<int32_t()> autoScrolled;
    std::function<int32_t()> oneLineRowHeight;  // a row of one text line, pixels
    GridPaintState* paint = nullptr;            // the hot and dragged headers, the held button
};

// Each answers what its handlers left of the grid (activex/raise_event.h).
class MouseEvents {
  public:
    virtual ~MouseEvents() = default;
    virtual ax::AfterHost MouseDown(int& Button, int& Shift, float& X, float& Y) = 0;
    virtual ax::AfterHost MouseMove(int& Button, int& Shift, float& X, float& Y) = 0;
    virtual ax::AfterHost MouseUp(int& Button, int& Shift, float& X, float& Y) = 0;
    virtual ax::AfterHost Click() = 0;
    virtual ax::AfterHost DblClick() = 0;
    virtual ax::AfterHost CellClick(int32_t Row, int32_t col, int& Shift) = 0;
    virtual ax::AfterHost CellButtonClick(int32_t Row, int32_t col) = 0;
    virtual ax::AfterHost CellImageClick(int32_t Row, int32_t col) = 0;
    virtual ax::AfterHost CellHandClick(int32_t Row, int32_t col, int& Shift) = 0;
    virtual ax::AfterHost ColumnClick(int32_t col) = 0;
    virtual ax::AfterHost ColumnSizeChanged(int32_t col, int32_t MoveControl) = 0;
    virtual ax::AfterHost ColumnOrderChanged(int32_t ToCol, int32_t FromCol) = 0;
    virtual ax::AfterHost RowChecked(int32_t Row) = 0;
};

class MouseHandler {
  public:
    MouseHandler(GridModel& model, CellEditor& editor, const MouseSettings& settings,
                 const HitGeometry& geometry, InputState& input, MouseEnvironment environment,
                 MouseEvents& mouseEvents, EditEvents& editEvents);

    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; pixels. Each answers
    // what the events it raised left of the grid: after Gone nothing of it is touched.
    ax::AfterHost MouseDown(int button, int shift, double x, double y);
    ax::AfterHost MouseMove(int button, int shift, double x, double y);
    ax::AfterHost MouseUp(int button, int shift, double x, double y);
    ax::AfterHost Click();
    ax::AfterHost DblClick();

    // Text dropped at a point (mouse_drop.cpp): it enters the cell there as typing would,
    // through the same permissions, locks, input filter and BeforeEdit/AfterEdit veto.
    // taken tells whether the cell took it.
    ax::AfterHost DropText(const QString& text, double x, double y, bool& taken);
    // Whether a drop at the point could be taken (the drag's feedback).
    bool TakesDropAt(double x, double y) const;

    // The positions a gesture holds between events: column positions of the pressed, swapped
    // and dragged header and of the sized column, the row position of the sized row. The
    // pressed row the model holds by identity (GridModel::pressedRow).
    int32_t PressedHeaderCol = -1;
    int32_t SwapSourceCol = -1;
    int32_t DragSourceCol = -1;
    int32_t ResizeCol = -1;
    int32_t ResizeOriginX = 0;
    int32_t ResizeRow = -1;
    int32_t ResizeOriginY = 0;
    bool DragSelecting = false;

  private:
    // A host's handler that changed the columns since the gesture's column positions were
    // taken ends the gesture (they may name other columns now), one that changed the rows ends
    // the sizing of a row.
    void forgetStalePositions();
    // The members that may raise an event answer what its handlers left of the grid; those
    // that repaint last (repaint, shown) leave it to their caller, whose work goes on after it.
    ax::AfterHost pressRow(int32_t c, int shift, double x, double y, bool& selectionChanged,
                           bool& repaint);
    ax::AfterHost toggleBooleanCell(int32_t r, int32_t c, double x, double y, bool& toggled);
    void select(int32_t r, int shift, bool& selectionChanged);
    // mouse_move.cpp
    ax::AfterHost hoverHeaders(int button, double y);
    ax::AfterHost sizeColumn(double x, ax::AfterHost& shown);
    ax::AfterHost sizeRow(double y);
    ax::AfterHost dragSelect(int shift, double y, ax::AfterHost& shown);
    ax::AfterHost dragHeader(double x);
    int choosePointer(double x, double y);
    void showHandPointer(int sizingPointer);
    // Release.
    ax::AfterHost releaseLeft(int32_t r, int32_t c, int shift, double x, double y, bool& ended);
    ax::AfterHost releaseOnCell(double x, double y);
    ax::AfterHost headerSort(int shift);
    void stopAutoScroll();
    ax::AfterHost showHeaders();
    int32_t indexAt(int32_t colPos) const;
    bool overHeaderBand(double y) const;
    // The cell a drop at the point goes into (its row position and column index), or false
    // when none may take text.
    bool dropTarget(double x, double y, int32_t& row, int32_t& col) const;

    GridModel& model_;
    CellEditor& editor_;
    const MouseSettings& settings_;
    const HitGeometry& geometry_;
    InputState& input_;
    MouseEnvironment env_;
    MouseEvents& events_;
    EditEvents& editEvents_;
    int32_t mouseDownX_ = 0;
    // The model's changes when the positions were taken: of its columns, of any of its parts.
    uint64_t positionsColumns_ = 0;
    uint64_t positionsParts_ = 0;

    int32_t dragStartLeft_ = 0;
};

}  // namespace grid
