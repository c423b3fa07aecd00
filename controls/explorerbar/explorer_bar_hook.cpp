// ExplorerBar: the window messages the control hooks on its own window (the pointer leaving,
// theme and system colour changes) and on its header boxes and item panels (the wheel).

#include "explorerbar/explorer_bar.h"
#include "window/cursor.h"
#include "window/handle.h"
#include "window/mouse_tracking.h"

namespace explorerbar {

void ExplorerBar::installHooks() {
    if (hooked_) return;
    hooked_ = true;
    hooks_.SubclassWindow(this);
    for (uint32_t msg : {wnd::WM_MOUSELEAVE, wnd::WM_MOUSEMOVE, wnd::WM_CTLCOLORSCROLLBAR,
                         wnd::WM_SYSCOLORCHANGE, wnd::WM_THEMECHANGED})
        hooks_.SubclassAddMsg(this, int32_t(msg), HookAfter);
    for (ax::PictureBox* box : {picGroup_.front().data(), picItems_.front().data()})
        if (box && !hooks_.isHooked(box)) hookElement(box);
}

void ExplorerBar::hookElement(QWidget* element) {
    hooks_.SubclassWindow(element);
    hooks_.SubclassAddMsg(element, int32_t(wnd::WM_MOUSEWHEEL), HookAfter);
}

void ExplorerBar::Subclass_WndProc(bool bBefore, bool& bHandled, int64_t& lReturn, wnd::HWND& lhWnd,
                                   uint32_t& uMsg, uint64_t& wParam, int64_t& lParam) {
    Q_UNUSED(bBefore)
    Q_UNUSED(lReturn)
    Q_UNUSED(lParam)
    switch (uMsg) {
        case wnd::WM_CTLCOLORSCROLLBAR:
            bHandled = true;
            break;
        case wnd::WM_MOUSELEAVE: {
            mouseTracking_ = false;
            // The pointer left the bare surface, out of the bar or onto a box. Every header
            // left lit goes back to normal, except the one the pointer is over now. A
            // Collapse or Expand handler may remove groups or the control.
            const wnd::HWND under = wnd::WindowFromPoint(wnd::GetCursorPos());
            const QPointer<ExplorerBar> self(this);
            for (int i = 0; self && i < GroupCount_; ++i)
                if (Groups_[size_t(i)].HeaderState != HeaderNormal && picGroup_[size_t(i)] != under)
                    HoverHeader(i, 0, 0, -1, -1, false);
            break;
        }
        case wnd::WM_MOUSEMOVE:
            if (!mouseTracking_) {
                mouseTracking_ = true;
                StartMouseTracking(lhWnd);
            }
            break;
        case wnd::WM_MOUSEWHEEL: {
            // The bar does not scroll: the wheel's amount is worked out and moves nothing.
            const int lines =
                wnd::GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -wheelScrollLines_ : wheelScrollLines_;
            Q_UNUSED(lines)
            break;
        }
        case wnd::WM_THEMECHANGED:
        case wnd::WM_SYSCOLORCHANGE:
            Refresh();
            break;
        default:
            break;
    }
}

void ExplorerBar::StartMouseTracking(wnd::HWND hwnd) {
    wnd::TRACKMOUSEEVENT request;
    request.cbSize = 16;
    request.dwFlags = wnd::TME_LEAVE;
    request.hwndTrack = hwnd;
    request.dwHoverTime = 0;
    wnd::TrackMouseEvent(request);
}

}  // namespace explorerbar
