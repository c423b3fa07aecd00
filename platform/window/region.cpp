#include "window/region.h"

#include <QWidget>

#include "window/per_window.h"

namespace wnd {
namespace {

PerWindow<QRegion>& regions() {
    static PerWindow<QRegion> registry;
    return registry;
}

}  // namespace

bool SetWindowRgn(HWND hwnd, const std::optional<QRegion>& region, bool redraw) {
    if (!hwnd) return false;
    if (!region) {
        regions().erase(hwnd);
        hwnd->clearMask();
    } else {
        regions().at(hwnd) = *region;
        // An empty mask means no mask to Qt; a pixel outside the window shows none of it.
        hwnd->setMask(region->isEmpty() ? QRegion(-1, -1, 1, 1) : *region);
    }
    if (redraw) hwnd->update();
    return true;
}

std::optional<QRegion> GetWindowRgn(HWND hwnd) {
    const QRegion* region = hwnd ? regions().find(hwnd) : nullptr;
    return region ? std::optional<QRegion>(*region) : std::nullopt;
}

}  // namespace wnd
