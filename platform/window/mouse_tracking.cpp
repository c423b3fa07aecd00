#include "window/mouse_tracking.h"

#include "window/cursor.h"
#include "window/watcher.h"

namespace wnd {

bool TrackMouseEvent(const TRACKMOUSEEVENT& request) {
    if (!request.hwndTrack || (request.dwFlags & ~(TME_LEAVE | TME_CANCEL)) != 0 ||
        !(request.dwFlags & TME_LEAVE))
        return false;
    auto& watcher = detail::Watcher::instance();
    if (request.dwFlags & TME_CANCEL) {
        watcher.cancelLeave(request.hwndTrack);
        return true;
    }
    watcher.trackLeave(request.hwndTrack);
    watcher.checkLeaves(GetCursorPos());
    return true;
}

}  // namespace wnd
