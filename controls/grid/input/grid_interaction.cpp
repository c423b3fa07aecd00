/*
 * Connects the cell editor, the key and mouse handlers and the window-message hook to the grid
 * control. The constructor gives the handlers references to the settings, geometry and input state
 * held here, so sync only has to assign to those members for the handlers to see new values. What
 * the handlers need from the control they get through small callbacks, and what they have to tell
 * the host comes back through the event overrides, which raise the control's signals. Window
 * messages take their own path: the hook passes them to GridWindowProc once installHook has run.
 */
#include "grid/input/grid_interaction.h"

#include "activex/ole_drag.h"
#include "activex/raise_event.h"
#include "grid/ledger_grid.h"
#include "grid/model/scale_units.h"
#include "grid/tooltip/cell_tool_tip.h"
#include "window/capture.h"

namespace grid {

namespace {

// Nine messages, well within the 32 slots of a hook table, so listing them cannot overflow it.
constexpr int32_t kHookedMessages[] = {
    int32_t(wnd::WM_KILLFOCUS), int32_t(wnd::WM_SETFOCUS),   int32_t(wnd::WM_MOUSEWHEEL),
    int32_t(wnd::WM_MOUSEMOVE), int32_t(wnd::WM_MOUSELEAVE), int32_t(wnd::WM_MOUSEHOVER),
    int32_t(wnd::WM_HSCROLL),   int32_t(wnd::WM_VSCROLL),    int32_t(wnd::WM_THEMECHANGED),
};

}  // namespace

// The initialisers depend on the order of the members: settings, geometry and input state are
// declared before the editor, and the editor before the two handlers that take it. The control's
// model, paint state and scroll bars are already used here, so the control must have built them
// first. Capturing grid by reference binds to the control itself, not to the parameter, so the
// callbacks stay usable after the constructor returns.
GridInteraction::GridInteraction(LedgerGrid& grid)
    : grid_(grid),
      editor_(&grid, grid.model(), editSettings_, geometry_, input_, *this),
      keys_(grid.model(), editor_, keySettings_, geometry_, input_,
            KeyEnvironment{
                [&grid](int32_t bar) { return grid.scrollBars().SBGetMin(bar); },
                [&grid](int32_t bar) { return grid.scrollBars().SBGetMax(bar); },
                [&grid](int32_t bar) { return grid.scrollBars().SBGetVisible(bar); },
                [&grid] { return grid.MousePointer() == 99; },
                [&grid] { grid.toolTip().hide(); },
            },
            *this, *this),
      mouse_(grid.model(), editor_, mouseSettings_, geometry_, input_,
             MouseEnvironment{
                 [&grid] { return grid.MousePointer(); },
                 [&grid](int pointer) { grid.setMousePointer(pointer); },
                 [&grid] { return !grid.MouseIcon().isNull(); },
                 [&grid](bool on) {
                     // Capture is given up only while the grid still holds it; otherwise a capture
                     // that another widget has since taken would be released.
                     if (on)
                         wnd::SetCapture(&grid);
                     else if (wnd::GetCapture() == &grid)
                         wnd::ReleaseCapture();
                 },
                 [&grid] { grid.toolTip().hide(); },
                 [&grid](int32_t col) { return grid.ColWidthAutoSize(col); },
                 [&grid](int32_t pixels) {
                     // Turns pixels into the model's scale units by measuring a million units,
                     // which keeps the rounding of whole pixels small. If a million units make
                     // 500000 pixels, 30 pixels become 60 units. A result of zero or less would
                     // spoil the division, so the pixels are then returned as they are.
                     const int32_t perMillion =
                         scaleToPixelsX(1e6, grid.model().settings().ScaleUnits);
                     return perMillion > 0 ? float(pixels * 1e6 / perMillion) : float(pixels);
                 },
                 [&grid](int32_t row, int32_t colPos) { grid.toolTip().ToolTipHover(row, colPos); },
                 [&grid](int32_t pos, int32_t state) { grid.DrawHeader(pos, state, false, false); },
                 [&grid] { grid.DrawHeaders(false); },
                 [&grid](int32_t direction) { return grid.scrollBars().AutoScroll(direction); },
                 [&grid] { return grid.scrollBars().AutoScrolled(); },
                 // The text height the metrics measured, as the default row height has it.
                 [&grid] {
                     // With a vertical offset of 3 and a text height of 13 this gives 2 * 3 + 13 +
                     // 2 = 21 pixels.
                     return 2 * grid.look().verticalOffset() +
                            grid.paintState().Metrics.HeaderTextHeight + 2;
                 },
                 &grid.paintState(),
             },
             *this, *this),
      hook_(QStringLiteral("LedgerGrid"), [this](bool, bool&, int64_t&, const wnd::Message& m,
                                                 int32_t&) { return GridWindowProc(m); }) {
    englishLocale_ = grid.GetInfo(4097) == QLatin1String("English");
    grid.scrollBars().visibleRowCount = [&grid] { return grid.VisibleRowCount(); };
    // Text may be dropped on the cells (the drag-over answer tells where).
    grid.setOLEDropMode(ax::vbOLEDropManual);
}

// Members go in reverse order of declaration, so the hook is removed before the handlers and the
// editor are destroyed. Moving hook_ up in the class would leave it installed while they go.
GridInteraction::~GridInteraction() = default;

// The copies don't follow the control by themselves: a property changed on the control reaches the
// handlers with the next call. A new setting needs its line here as well as its field.
void GridInteraction::sync() {
    const GridLook& look = grid_.look();
    editSettings_.AllowEdit = look.AllowEdit;
    editSettings_.EditMove = look.EditMove;
    editSettings_.ForeColorEdit = look.ForeColorEdit;
    editSettings_.BackColorEdit = look.BackColorEdit;
    editSettings_.GridLineWidth = look.lineWidth();
    editSettings_.BorderStyle = grid_.BorderStyle();
    editSettings_.Font = grid_.Font();
    keySettings_.EditTrigger = look.EditTrigger;
    keySettings_.AllowInsert = look.AllowInsert;
    keySettings_.AllowDelete = look.AllowDelete;
    keySettings_.ColumnFocus = look.FocusRectMode == lgCol;
    keySettings_.RowCheckBoxes = look.RowCheckBoxes;
    mouseSettings_.AllowColumnSort = look.AllowColumnSort;
    mouseSettings_.AllowColumnSwap = look.AllowColumnSwap;
    mouseSettings_.AllowColumnDrag = look.AllowColumnDrag;
    mouseSettings_.AllowColumnResizing = look.AllowColumnResizing;
    mouseSettings_.AllowColumnHover = look.AllowColumnHover;
    mouseSettings_.AllowRowResizing = look.AllowRowResizing;
    mouseSettings_.ExpandRowImage = look.ExpandRowImage;
    mouseSettings_.RowCheckBoxes = look.RowCheckBoxes;
    mouseSettings_.EditTrigger = look.EditTrigger;
    // A snapshot of layout and scroll position; hit tests made after a scroll need a fresh one.
    geometry_ = grid_.hitGeometry();
}

void GridInteraction::publish() {
    grid_.paintState().LastKeyCode = input_.LastKeyCode;
}

void GridInteraction::followEdit() {
    // Leaves early when no edit is open, so an ordinary paint doesn't pay for new geometry.
    if (!editor_.EditPending()) return;
    // Has to come before FollowRecord, because the editor holds a reference to this geometry and
    // would otherwise place itself by the layout from before the paint.
    geometry_ = grid_.hitGeometry();
    editor_.FollowRecord();
}

void GridInteraction::installHook() {
    // A second call for the same window fails here after a report, and the tables of the first
    // hook stay as they are.
    if (!hook_.sc_Subclass(&grid_)) return;
    for (int32_t msg : kHookedMessages)
        hook_.HookAddMsg(&grid_, msg, hpAfter);
}

// This and the overrides below hand back raiseEvent's AfterHost unchanged, so that the caller can
// stop when the host's code has destroyed the control. Parameters such as Cancel, vNewValue and
// KeyAscii have to stay references: a copy made here would lose the host's answer.
ax::AfterHost GridInteraction::BeforeEdit(int32_t Row, int32_t col, bool& Cancel) {
    return ax::raiseEvent(grid_, &LedgerGrid::BeforeEdit, Row, col, Cancel);
}
ax::AfterHost GridInteraction::AfterEdit(int32_t Row, int32_t col, QString& vNewValue,
                                         bool& Cancel) {
    return ax::raiseEvent(grid_, &LedgerGrid::AfterEdit, Row, col, vNewValue, Cancel);
}
ax::AfterHost GridInteraction::EditKeyPress(int32_t col, int32_t& KeyAscii) {
    return ax::raiseEvent(grid_, &LedgerGrid::EditKeyPress, col, KeyAscii);
}
ax::AfterHost GridInteraction::KeyDown(int& KeyCode, int& Shift) {
    return ax::raiseEvent(grid_, &LedgerGrid::KeyDown, KeyCode, Shift);
}
ax::AfterHost GridInteraction::KeyPress(int& KeyAscii) {
    return ax::raiseEvent(grid_, &LedgerGrid::KeyPress, KeyAscii);
}
ax::AfterHost GridInteraction::KeyUp(int& KeyCode, int& Shift) {
    return ax::raiseEvent(grid_, &LedgerGrid::KeyUp, KeyCode, Shift);
}
ax::AfterHost GridInteraction::BeforeInsert(int32_t Row, bool& Cancel) {
    return ax::raiseEvent(grid_, &LedgerGrid::BeforeInsert, Row, Cancel);
}
ax::AfterHost GridInteraction::AfterInsert(int32_t Row) {
    return ax::raiseEvent(grid_, &LedgerGrid::AfterInsert, Row);
}
ax::AfterHost GridInteraction::BeforeDelete(int32_t Row, bool& Cancel) {
    return ax::raiseEvent(grid_, &LedgerGrid::BeforeDelete, Row, Cancel);
}
ax::AfterHost GridInteraction::AfterDelete() {
    return ax::raiseEvent(grid_, &LedgerGrid::AfterDelete);
}
ax::AfterHost GridInteraction::RowChecked(int32_t Row) {
    return ax::raiseEvent(grid_, &LedgerGrid::RowChecked, Row);
}
ax::AfterHost GridInteraction::CellHandClick(int32_t Row, int32_t col, int& Shift) {
    return ax::raiseEvent(grid_, &LedgerGrid::CellHandClick, Row, col, Shift);
}
ax::AfterHost GridInteraction::CellButtonClick(int32_t Row, int32_t col) {
    return ax::raiseEvent(grid_, &LedgerGrid::CellButtonClick, Row, col);
}

}  // namespace grid

namespace grid {

// A mouse signal can end the control just as an edit or key signal can, and this object with it,
// so the caller must look at the result before it touches its state again.
ax::AfterHost GridInteraction::MouseDown(int& Button, int& Shift, float& X, float& Y) {
    return ax::raiseEvent(grid_, &LedgerGrid::MouseDown, Button, Shift, X, Y);
}
ax::AfterHost GridInteraction::MouseMove(int& Button, int& Shift, float& X, float& Y) {
    return ax::raiseEvent(grid_, &LedgerGrid::MouseMove, Button, Shift, X, Y);
}
ax::AfterHost GridInteraction::MouseUp(int& Button, int& Shift, float& X, float& Y) {
    return ax::raiseEvent(grid_, &LedgerGrid::MouseUp, Button, Shift, X, Y);
}
ax::AfterHost GridInteraction::Click() {
    return ax::raiseEvent(grid_, &LedgerGrid::Click);
}
ax::AfterHost GridInteraction::DblClick() {
    return ax::raiseEvent(grid_, &LedgerGrid::DblClick);
}
ax::AfterHost GridInteraction::CellClick(int32_t Row, int32_t col, int& Shift) {
    return ax::raiseEvent(grid_, &LedgerGrid::CellClick, Row, col, Shift);
}
ax::AfterHost GridInteraction::CellImageClick(int32_t Row, int32_t col) {
    return ax::raiseEvent(grid_, &LedgerGrid::CellImageClick, Row, col);
}
ax::AfterHost GridInteraction::ColumnClick(int32_t col) {
    return ax::raiseEvent(grid_, &LedgerGrid::ColumnClick, col);
}
ax::AfterHost GridInteraction::ColumnSizeChanged(int32_t col, int32_t MoveControl) {
    return ax::raiseEvent(grid_, &LedgerGrid::ColumnSizeChanged, col, MoveControl);
}
// The target column comes first and the source second. Both are int32_t, so swapping them would
// compile without a word.
ax::AfterHost GridInteraction::ColumnOrderChanged(int32_t ToCol, int32_t FromCol) {
    return ax::raiseEvent(grid_, &LedgerGrid::ColumnOrderChanged, ToCol, FromCol);
}

}  // namespace grid
