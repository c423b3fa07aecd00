// ExplorerBar: the window messages the control hooks on its own window (the pointer leaving,
// the wheel, theme and system colour changes), on its header boxes and item panels (the
// pointer leaving) and on the strip (its scroll bar, the wheel).

#include <vector>

#include "explorerbar/explorer_bar.h"
#include "window/cursor.h"
#include "window/handle.h"
#include "window/mouse_tracking.h"

namespace explorerbar {

void ExplorerBar::installHooks() {
    if (hooked_) return;
    hooked_ = true;
    hooks_.SubclassWindow(this);
    for (uint32_t msg : {wnd::WM_MOUSELEAVE, wnd::WM_MOUSEMOVE, wnd::WM_MOUSEWHEEL,
                         wnd::WM_CTLCOLORSCROLLBAR, wnd::WM_SYSCOLORCHANGE, wnd::WM_THEMECHANGED})
        hooks_.SubclassAddMsg(this, int32_t(msg), HookAfter);
    hooks_.SubclassWindow(tsbVertical_);
    for (uint32_t msg : {wnd::WM_VSCROLL, wnd::WM_MOUSEWHEEL})
        hooks_.SubclassAddMsg(tsbVertical_, int32_t(msg), HookAfter);
    if (!hooks_.isHooked(picGroup_.front())) hookBoxes(0);
}

void ExplorerBar::hookBoxes(int index) {
    // A header or link lit under the pointer goes back to normal when the pointer leaves its
    // box, even straight out of the bar with no move over the bare surface in between.
    for (ax::PictureBox* box : {picGroup_[size_t(index)].data(), picItems_[size_t(index)].data()}) {
        hooks_.SubclassWindow(box);
        for (uint32_t msg : {wnd::WM_MOUSEWHEEL, wnd::WM_MOUSEMOVE, wnd::WM_MOUSELEAVE})
            hooks_.SubclassAddMsg(box, int32_t(msg), HookAfter);
    }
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
            if (lhWnd == this) mouseTracking_ = false;
            // The pointer left the bare surface or a box, out of the bar or onto another box.
            // Every header and link left lit goes back to normal, except those of the box the
            // pointer is over now. A Collapse or Expand handler may change the groups: the
            // headers lit are followed by their records.
            const wnd::HWND under = wnd::WindowFromPoint(wnd::GetCursorPos());
            std::vector<uint64_t> lit;
            for (int i = 0; i < GroupCount_; ++i)
                if (litHeaderOutside(i, under)) lit.push_back(groupId(i));
            for (const uint64_t id : lit) {
                const int i = groupIndexOf(id);
                if (i >= 0 && litHeaderOutside(i, under) &&
                    HoverHeader(i, 0, 0, -1, -1, false).gone())
                    return;
            }
            for (int i = 0; i < GroupCount_; ++i)
                if (picItems_[size_t(i)] != under) LeaveItems(i);
            break;
        }
        case wnd::WM_MOUSEMOVE:
            if (lhWnd != this) {
                StartMouseTracking(lhWnd);  // a box: a request already made stands
            } else if (!mouseTracking_) {
                mouseTracking_ = true;
                StartMouseTracking(lhWnd);
            }
            break;
        case wnd::WM_MOUSEWHEEL:
            // The boxes let a turn pass on to the control's own window, which scrolls once for
            // it; the strip's scroll bar hands its turns to the strip.
            if (lhWnd == this || lhWnd == tsbVertical_)
                ScrollWheel(wnd::GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -wheelScrollLines_
                                                                    : wheelScrollLines_);
            break;
        case wnd::WM_VSCROLL:
            if (lhWnd == tsbVertical_) ScrollStrip(wnd::LOWORD(wParam), wnd::HIWORD(wParam));
            break;
        case wnd::WM_THEMECHANGED:
        case wnd::WM_SYSCOLORCHANGE:
            Refresh();
            break;
        default:
            break;
    }
}

bool ExplorerBar::litHeaderOutside(int Index, wnd::HWND under) const {
    return Groups_[size_t(Index)].HeaderState != HeaderNormal && picGroup_[size_t(Index)] != under;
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
