// ExplorerBar: scrolling. While the groups do not fit, the strip at the right edge is a
// vertical scroll bar over the stack in 10-pixel steps; the strip and the mouse wheel move the
// groups up and down.

#include <algorithm>
#include <climits>

#include "explorerbar/explorer_bar.h"
#include "window/scrollbar.h"

namespace explorerbar {

namespace {

wnd::SCROLLINFO stripInfo(wnd::HWND strip) {
    wnd::SCROLLINFO info;
    info.fMask = wnd::SIF_RANGE | wnd::SIF_PAGE | wnd::SIF_POS;
    wnd::GetScrollInfo(strip, wnd::SB_VERT, info);
    return info;
}

}  // namespace

int ExplorerBar::ScrollOffset() const {
    return stripInfo(tsbVertical_).nPos * kScrollStep;
}

// The strip scrolls over what the stack of Total pixels has beyond the control's height; a
// shown strip with less than a step to scroll stays, disabled. The position is kept within
// the new range.
void ExplorerBar::SetScrollRange(int Total) {
    const bool shown = !tsbVertical_->isHidden();
    wnd::SCROLLINFO info;
    info.fMask = wnd::SIF_RANGE | wnd::SIF_PAGE | (shown ? wnd::SIF_DISABLENOSCROLL : 0);
    if (shown) {
        const int range = std::max(0, (Total - height() + (themed_ ? 2 : 0)) / kScrollStep);
        const int page = std::max(1, height() / kScrollStep);
        info.nPage = uint32_t(page);
        info.nMax = range + page - 1;
    }
    wnd::SetScrollInfo(tsbVertical_, wnd::SB_VERT, info);
    wnd::ShowScrollBar(tsbVertical_, wnd::SB_VERT, shown);
}

void ExplorerBar::ScrollTo(int Position) {
    const int before = ScrollOffset();
    wnd::SCROLLINFO info;
    info.fMask = wnd::SIF_POS;
    info.nPos = Position;
    wnd::SetScrollInfo(tsbVertical_, wnd::SB_VERT, info);
    if (ScrollOffset() == before) return;
    RestackGroups();
    // Header boxes that were above the top edge lack the background over their top rows.
    Refresh();
}

void ExplorerBar::ScrollStrip(uint32_t Code, int Thumb) {
    const wnd::SCROLLINFO info = stripInfo(tsbVertical_);
    const int page = std::max<int>(int(info.nPage), 1);
    switch (Code) {
        case wnd::SB_LINEUP:
            ScrollTo(info.nPos - 1);
            break;
        case wnd::SB_LINEDOWN:
            ScrollTo(info.nPos + 1);
            break;
        case wnd::SB_PAGEUP:
            ScrollTo(info.nPos - page);
            break;
        case wnd::SB_PAGEDOWN:
            ScrollTo(info.nPos + page);
            break;
        case wnd::SB_THUMBTRACK:
        case wnd::SB_THUMBPOSITION:
            ScrollTo(Thumb);
            break;
        case wnd::SB_TOP:
            ScrollTo(0);
            break;
        case wnd::SB_BOTTOM:
            ScrollTo(INT_MAX);
            break;
        default:
            break;
    }
}

void ExplorerBar::ScrollWheel(int Lines) {
    ScrollTo(ScrollOffset() / kScrollStep + Lines);
}

// Moves the boxes as they stand to the scroll position, without repainting them.
void ExplorerBar::RestackGroups() {
    int y = -6 - ScrollOffset();
    for (size_t i = 0; i < picGroup_.size(); ++i) {
        ax::PictureBox* header = picGroup_[i];
        ax::PictureBox* panel = picItems_[i];
        header->move(header->x(), y);
        int bottom = y + header->height();
        if (!panel->isHidden()) {
            panel->move(panel->x(), bottom);
            bottom += panel->height();
        }
        y = bottom + groupGap();
    }
}

}  // namespace explorerbar
