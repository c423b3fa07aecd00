/*
 * Checks a tracking request and hands its leave part to the Watcher and its hover part to the
 * HoverTracker; one call may set or cancel both.
 */
#include "window/mouse_tracking.h"

#include "window/cursor.h"
#include "window/mouse_hover.h"
#include "window/watcher.h"

namespace wnd {

bool TrackMouseEvent(const TRACKMOUSEEVENT& request) {
    const uint32_t kinds = request.dwFlags & (TME_LEAVE | TME_HOVER);
    // TME_CANCEL must name what it withdraws: alone it leaves kinds at 0 and is refused.
    if (!request.hwndTrack || (request.dwFlags & ~(TME_LEAVE | TME_HOVER | TME_CANCEL)) != 0 ||
        kinds == 0)
        return false;
    auto& watcher = detail::Watcher::instance();
    auto& hover = detail::HoverTracker::instance();
    if (request.dwFlags & TME_CANCEL) {
        if (kinds & TME_LEAVE) watcher.cancelLeave(request.hwndTrack);
        if (kinds & TME_HOVER) hover.cancel(request.hwndTrack);
        return true;
    }
    if (kinds & TME_HOVER)
        hover.track(request.hwndTrack,
                    request.dwHoverTime == HOVER_DEFAULT ? kSystemHoverTime : request.dwHoverTime);
    if (kinds & TME_LEAVE) {
        watcher.trackLeave(request.hwndTrack);
        // Checked at once, since a pointer already elsewhere may never cause another move.
        watcher.checkLeaves(GetCursorPos());
    }
    return true;
}

}  // namespace wnd
