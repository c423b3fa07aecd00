// ExplorerBar: the window messages the control hooks on its own window (the pointer leaving,
// theme and system colour changes) and on its header boxes and item panels (the wheel).

#include "explorerbar/explorer_bar.h"
#include "window/mouse_tracking.h"

namespace explorerbar {

void ExplorerBar::installHooks() {
    if (hooked_) return;
    hooked_ = true;
    hooks_.SubclassWindow(this);
    for (uint32_t msg : {wnd::WM_MOUSELEAVE, wnd::WM_MOUSEMOVE, wnd::WM_CTLCOLORSCROLLBAR,
                         wnd::WM_SYSCOLORCHANGE, wnd::WM_THEMECHANGED})
        hooks_.SubclassAddMsg(this, int32_t(msg), HookAfter);
    for (const auto* boxes : {&picGroup_, &picItems_})
        for (const QPointer<ax::PictureBox>& box : *boxes)
            if (box) hookElement(box);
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
        case wnd::WM_MOUSELEAVE:
            mouseTracking_ = false;
            // Group 0's header goes back to normal, whichever header the pointer was over.
            if (GroupCount_ > 0) HoverHeader(0, 0, 0, -1, -1, false);
            break;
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
