// The grid's handler of its hooked window messages: the focus repaint, the pointer entering
// and leaving, the visual style changing, and scrolling by the bars and the wheel. Host
// handlers run inside it (MouseEnter, MouseLeave, ThemeChanged, Scroll, AfterEdit,
// RequestRowData); one that destroys the grid ends the handling there, and the answer tells
// the hook so.

#include "activex/raise_event.h"
#include "grid/input/grid_interaction.h"
#include "grid/ledger_grid.h"
#include "grid/tooltip/cell_tool_tip.h"
#include "window/mouse_tracking.h"
#include "window/scrollbar.h"

namespace grid {

ax::AfterHost GridInteraction::GridWindowProc(const wnd::Message& m) {
    sync();
    GridModel& model = grid_.model();
    const bool hideFocus = grid_.look().FocusRectHide;
    ax::AfterHost after;
    switch (m.msg) {
        case wnd::WM_SETFOCUS:
            if (hideFocus && (input_.MouseInside || englishLocale_))
                after = grid_.DrawGrid(model.drawEnabled(), false);
            break;
        case wnd::WM_KILLFOCUS:
            // The open edit is committed by the focus watch, wherever the pointer is.
            if (hideFocus && (!input_.MouseInside || englishLocale_))
                after = grid_.DrawGrid(model.drawEnabled(), true);
            break;
        case wnd::WM_MOUSEMOVE:
            if (input_.MouseInside) break;
            input_.MouseInside = true;
            wnd::TrackMouseEvent({16, wnd::TME_LEAVE, &grid_, 0});
            after = ax::raiseEvent(grid_, &LedgerGrid::MouseEnter);
            break;
        case wnd::WM_MOUSELEAVE:
            if (!input_.MouseInside) break;
            input_.MouseInside = false;
            grid_.toolTip().hide();
            if (grid_.MousePointer() != 0) grid_.setMousePointer(0);
            grid_.DrawHeaders(false);
            grid_.ax::UserControl::Refresh();
            after = ax::raiseEvent(grid_, &LedgerGrid::MouseLeave);
            break;
        case wnd::WM_THEMECHANGED:
            after = ax::raiseEvent(grid_, &LedgerGrid::ThemeChanged);
            if (after.gone()) return after;
            grid_.ApplyTheme();
            after |= grid_.DrawGrid(model.drawEnabled(), false);
            break;
        case wnd::WM_HSCROLL:
        case wnd::WM_VSCROLL:
        case wnd::WM_MOUSEWHEEL:
            after = scroll(m);
            break;
        default:
            break;
    }
    if (!after.gone()) publish();
    return after;
}

// The scroll's repaint ends nothing: Scroll names no row, and is raised also when the rows its
// RequestRowData loaded changed them.
ax::AfterHost GridInteraction::scroll(const wnd::Message& m) {
    GridModel& model = grid_.model();
    GridScrollBars& bars = grid_.scrollBars();
    input_.LastKeyCode = 0;
    const int32_t startH = bars.SBGetValue(0);
    const int32_t startV = bars.SBGetValue(1);
    bool redraw = true;
    ax::AfterHost shown;
    grid_.toolTip().hide();
    const bool wheel = m.msg == wnd::WM_MOUSEWHEEL;
    int32_t bar = m.msg == wnd::WM_HSCROLL ? 0 : 1;
    uint32_t request = wnd::LOWORD(m.wParam);
    if (wheel) {
        request = wnd::GET_WHEEL_DELTA_WPARAM(m.wParam) < 0 ? 1 : 0;
        bar = (wnd::LOWORD(m.wParam) & wnd::MK_CONTROL) ? 0 : 1;
    }
    const int32_t start = bar == 0 ? startH : startV;
    const int32_t step = wheel ? 3 : 1;
    // One step from the bar's position.
    const auto stepFrom = [&](bool down) {
        const int32_t p = bars.SBGetValue(bar);
        if (bar == 0)
            return model.Cols() > 0 ? (down ? NextCol(model, p, false) : PrevCol(model, p, false))
                                    : p;
        return down ? NextRow(model, p, step, -1) : PrevRow(model, p, step, -1);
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
                shown = grid_.DrawGrid(model.drawEnabled(), false);
                if (shown.gone()) return shown;
                redraw = false;
            }
            break;
        default:
            break;
    }
    if (bars.SBGetValue(0) == startH && bars.SBGetValue(1) == startV) return shown;
    // The rows scrolled before the commit: whatever it came to, the repaint and Scroll follow,
    // the edit left open where the host refused its value.
    shown |= afterCommit(editor_.UpdateCell(false));
    if (shown.gone()) return shown;
    if (redraw) {
        shown |= grid_.DrawGrid(model.drawEnabled(), false);
        if (shown.gone()) return shown;
    }
    return shown | ax::raiseEvent(grid_, &LedgerGrid::Scroll);
}

}  // namespace grid
