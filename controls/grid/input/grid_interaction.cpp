#include "grid/input/grid_interaction.h"

#include "grid/ledger_grid.h"
#include "grid/model/scale_units.h"
#include "window/mouse_tracking.h"
#include "window/scrollbar.h"

namespace grid {

namespace {

constexpr int32_t kHookedMessages[] = {
    int32_t(wnd::WM_KILLFOCUS), int32_t(wnd::WM_SETFOCUS),   int32_t(wnd::WM_MOUSEWHEEL),
    int32_t(wnd::WM_MOUSEMOVE), int32_t(wnd::WM_MOUSELEAVE), int32_t(wnd::WM_MOUSEHOVER),
    int32_t(wnd::WM_HSCROLL),   int32_t(wnd::WM_VSCROLL),    int32_t(wnd::WM_THEMECHANGED),
};

}  // namespace

GridInteraction::GridInteraction(LedgerGrid& grid)
    : grid_(grid),
      editor_(&grid, grid.model(), editSettings_, geometry_, input_, *this),
      keys_(grid.model(), editor_, keySettings_, geometry_, input_,
            KeyEnvironment{
                [&grid](int32_t bar) { return grid.scrollBars().SBGetMin(bar); },
                [&grid](int32_t bar) { return grid.scrollBars().SBGetMax(bar); },
                [&grid](int32_t bar) { return grid.scrollBars().SBGetVisible(bar); },
                [&grid] { return grid.MousePointer() == 99; },
                {},
            },
            *this, *this),
      mouse_(grid.model(), editor_, mouseSettings_, geometry_, input_,
             MouseEnvironment{
                 [&grid] { return grid.MousePointer(); },
                 [&grid](int pointer) { grid.setMousePointer(pointer); },
                 [&grid] { return !grid.MouseIcon().isNull(); },
                 [&grid](bool on) {
                     if (on)
                         grid.grabMouse();
                     else
                         grid.releaseMouse();
                 },
                 {},
                 [&grid](int32_t col) { grid.ColWidthAutoSize(col); },
                 [&grid](int32_t pixels) {
                     const int32_t perMillion = scaleToPixelsX(1e6, grid.model().ScaleUnits);
                     return perMillion > 0 ? float(pixels * 1e6 / perMillion) : float(pixels);
                 },
                 {},
                 [&grid](int32_t pos, int32_t state) { grid.DrawHeader(pos, state, false, false); },
             },
             *this, *this),
      hook_(QStringLiteral("LedgerGrid"),
            [this](bool, bool&, int64_t&, const wnd::Message& m, int32_t&) { GridWindowProc(m); }) {
    englishLocale_ = grid.GetInfo(4097) == QLatin1String("English");
}

GridInteraction::~GridInteraction() = default;

void GridInteraction::sync() {
    const GridLook& look = grid_.look();
    editSettings_.AllowEdit = look.AllowEdit;
    editSettings_.EditMove = look.EditMove;
    editSettings_.ForeColorEdit = look.ForeColorEdit;
    editSettings_.BackColorEdit = look.BackColorEdit;
    editSettings_.GridLineWidth = look.GridLineWidth;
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
    mouseSettings_.RowCheckBoxes = look.RowCheckBoxes;
    mouseSettings_.EditTrigger = look.EditTrigger;
    const GridPaintState& paint = grid_.paintState();
    geometry_.HeaderBottom = paint.Metrics.HeaderBottom;
    geometry_.RowNumberWidth = paint.RowNumberWidth;
    geometry_.RowIndent = paint.Metrics.TextLeft;
    geometry_.CheckBoxSize = paint.Metrics.CheckBoxSize;
    geometry_.ImageWidth = paint.Metrics.ImageWidth;
    geometry_.ImageHeight = paint.Metrics.ImageHeight;
    const int border = grid_.BorderStyle() == 1 ? 4 : 0;
    geometry_.InnerWidth = grid_.width() - border;
    geometry_.InnerHeight = grid_.height() - border;
    geometry_.HScroll = grid_.scrollBars().SBGetValue(0);
    geometry_.VScroll = grid_.scrollBars().SBGetValue(1);
    input_.LastKeyCode = paint.LastKeyCode;
}

void GridInteraction::publish() {
    grid_.paintState().LastKeyCode = input_.LastKeyCode;
}

void GridInteraction::installHook() {
    if (!hook_.sc_Subclass(&grid_)) return;
    for (int32_t msg : kHookedMessages)
        hook_.HookAddMsg(&grid_, msg, hpAfter);
}

void GridInteraction::GridWindowProc(const wnd::Message& m) {
    sync();
    GridModel& model = grid_.model();
    const bool hideFocus = grid_.look().FocusRectHide;
    switch (m.msg) {
        case wnd::WM_SETFOCUS:
            if (hideFocus && (input_.MouseInside || englishLocale_))
                grid_.DrawGrid(model.DrawEnabled, false);
            break;
        case wnd::WM_KILLFOCUS:
            // The focus going elsewhere while the pointer is over the grid keeps the edit open.
            if (!input_.MouseInside && editor_.EditPending()) editor_.UpdateCell(false);
            if (hideFocus && (!input_.MouseInside || englishLocale_))
                grid_.DrawGrid(model.DrawEnabled, true);
            break;
        case wnd::WM_MOUSEMOVE:
            if (input_.MouseInside) break;
            input_.MouseInside = true;
            wnd::TrackMouseEvent({16, wnd::TME_LEAVE, &grid_, 0});
            emit grid_.MouseEnter();
            break;
        case wnd::WM_MOUSELEAVE:
            if (!input_.MouseInside) break;
            input_.MouseInside = false;
            if (grid_.MousePointer() != 0) grid_.setMousePointer(0);
            grid_.DrawHeaders(false);
            grid_.ax::UserControl::Refresh();
            emit grid_.MouseLeave();
            break;
        case wnd::WM_THEMECHANGED:
            emit grid_.ThemeChanged();
            grid_.ApplyTheme();
            grid_.DrawGrid(model.DrawEnabled, false);
            break;
        case wnd::WM_HSCROLL:
        case wnd::WM_VSCROLL:
        case wnd::WM_MOUSEWHEEL:
            scroll(m);
            break;
        default:
            break;
    }
    publish();
}

void GridInteraction::scroll(const wnd::Message& m) {
    GridModel& model = grid_.model();
    GridScrollBars& bars = grid_.scrollBars();
    input_.LastKeyCode = 0;
    const int32_t startH = bars.SBGetValue(0);
    const int32_t startV = bars.SBGetValue(1);
    bool redraw = true;
    const bool wheel = m.msg == wnd::WM_MOUSEWHEEL;
    int32_t bar = m.msg == wnd::WM_HSCROLL ? 0 : 1;
    uint32_t request = wnd::LOWORD(m.wParam);
    if (wheel) {
        request = wnd::GET_WHEEL_DELTA_WPARAM(m.wParam) < 0 ? 1 : 0;
        bar = (wnd::LOWORD(m.wParam) & wnd::MK_CONTROL) ? 0 : 1;
    }
    const int32_t start = bar == 0 ? startH : startV;
    const int32_t step = wheel ? 3 : 1;
    // One step from the bar's position, with the current cell standing in for it meanwhile.
    const auto stepFrom = [&](bool down) {
        const int32_t p = bars.SBGetValue(bar);
        int32_t& current = bar == 0 ? model.CurrentColPos : model.CurrentRow;
        const int32_t saved = current;
        current = p;
        int32_t result = 0;
        if (bar == 0)
            result = model.Cols() > 0 ? (down ? NextCol(model, false) : PrevCol(model, false)) : p;
        else
            result = down ? NextRow(model, step, -1) : PrevRow(model, step, -1);
        current = saved;
        return result;
    };
    switch (request) {
        case wnd::SB_LINEUP:
            if (bars.SBGetVisible(bar)) {
                int32_t p = stepFrom(false);
                if (p > start) p = 0;
                bars.SBSetValue(bar, std::max(p, bars.SBGetMin(bar)));
            }
            break;
        case wnd::SB_LINEDOWN:
            if (bars.SBGetVisible(bar)) {
                int32_t p = stepFrom(true);
                if (p < start) p = bars.SBGetMax(bar);
                bars.SBSetValue(bar, std::min(p, bars.SBGetMax(bar)));
            }
            break;
        case wnd::SB_PAGEUP:
            bars.SBSetValue(bar, bars.SBGetValue(bar) - bars.SBLargeChange(bar));
            break;
        case wnd::SB_PAGEDOWN:
            bars.SBSetValue(bar, bars.SBGetValue(bar) + bars.SBLargeChange(bar));
            break;
        case wnd::SB_THUMBTRACK: {
            wnd::SCROLLINFO info;
            info.fMask = wnd::SIF_TRACKPOS;
            if (wnd::GetScrollInfo(&grid_, bar, info)) bars.SBSetValue(bar, info.nTrackPos);
            redraw = bars.ScrollTrack;
            break;
        }
        case wnd::SB_TOP:
            bars.SBSetValue(bar, bars.SBGetMin(bar));
            break;
        case wnd::SB_BOTTOM:
            bars.SBSetValue(bar, bars.SBGetMax(bar));
            break;
        case wnd::SB_ENDSCROLL:
            if (!bars.ScrollTrack) {
                grid_.DrawGrid(model.DrawEnabled, false);
                redraw = false;
            }
            break;
        default:
            break;
    }
    if (bars.SBGetValue(0) == startH && bars.SBGetValue(1) == startV) return;
    editor_.UpdateCell(false);
    if (redraw) grid_.DrawGrid(model.DrawEnabled, false);
    emit grid_.Scroll();
}

void GridInteraction::BeforeEdit(int32_t Row, int32_t col, bool& Cancel) {
    emit grid_.BeforeEdit(Row, col, Cancel);
}
void GridInteraction::AfterEdit(int32_t Row, int32_t col, QString& vNewValue, bool& Cancel) {
    emit grid_.AfterEdit(Row, col, vNewValue, Cancel);
}
void GridInteraction::EditKeyPress(int32_t col, int32_t& KeyAscii) {
    emit grid_.EditKeyPress(col, KeyAscii);
}
void GridInteraction::KeyDown(int& KeyCode, int& Shift) {
    emit grid_.KeyDown(KeyCode, Shift);
}
void GridInteraction::KeyPress(int& KeyAscii) {
    emit grid_.KeyPress(KeyAscii);
}
void GridInteraction::KeyUp(int& KeyCode, int& Shift) {
    emit grid_.KeyUp(KeyCode, Shift);
}
void GridInteraction::BeforeInsert(int32_t Row, bool& Cancel) {
    emit grid_.BeforeInsert(Row, Cancel);
}
void GridInteraction::AfterInsert(int32_t Row) {
    emit grid_.AfterInsert(Row);
}
void GridInteraction::BeforeDelete(int32_t Row, bool& Cancel) {
    emit grid_.BeforeDelete(Row, Cancel);
}
void GridInteraction::AfterDelete() {
    emit grid_.AfterDelete();
}
void GridInteraction::RowChecked(int32_t Row) {
    emit grid_.RowChecked(Row);
}
void GridInteraction::CellHandClick(int32_t Row, int32_t col, int& Shift) {
    emit grid_.CellHandClick(Row, col, Shift);
}
void GridInteraction::CellButtonClick(int32_t Row, int32_t col) {
    emit grid_.CellButtonClick(Row, col);
}

}  // namespace grid

namespace grid {

void GridInteraction::MouseDown(int& Button, int& Shift, float& X, float& Y) {
    emit grid_.MouseDown(Button, Shift, X, Y);
}
void GridInteraction::MouseMove(int& Button, int& Shift, float& X, float& Y) {
    emit grid_.MouseMove(Button, Shift, X, Y);
}
void GridInteraction::MouseUp(int& Button, int& Shift, float& X, float& Y) {
    emit grid_.MouseUp(Button, Shift, X, Y);
}
void GridInteraction::Click() {
    emit grid_.Click();
}
void GridInteraction::DblClick() {
    emit grid_.DblClick();
}
void GridInteraction::CellClick(int32_t Row, int32_t col, int& Shift) {
    emit grid_.CellClick(Row, col, Shift);
}
void GridInteraction::ColumnClick(int32_t col) {
    emit grid_.ColumnClick(col);
}
void GridInteraction::ColumnSizeChanged(int32_t col, int32_t MoveControl) {
    emit grid_.ColumnSizeChanged(col, MoveControl);
}
void GridInteraction::ColumnOrderChanged(int32_t ToCol, int32_t FromCol) {
    emit grid_.ColumnOrderChanged(ToCol, FromCol);
}

}  // namespace grid
