// Tells every window of the program when the visual style is switched on, off or to another
// colour scheme, as the window system does with WM_THEMECHANGED.

#include "gdi/visual_styles.h"
#include "window/messages.h"
#include "window/subclass.h"

namespace wnd {
namespace {

struct ThemeChangeBroadcaster {
    ThemeChangeBroadcaster()
        : id(gdi::addVisualStyleListener([] { BroadcastMessage(WM_THEMECHANGED, 0, 0); })) {}
    ~ThemeChangeBroadcaster() { gdi::removeVisualStyleListener(id); }
    int id;
};

// Registered when the window layer is loaded, before any window exists.
const ThemeChangeBroadcaster broadcaster;

}  // namespace
}  // namespace wnd
