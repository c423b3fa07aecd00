#pragma once
// Something to do once a window is on the screen and drawn: after the window system first
// showed it (mapped and exposed) and its widgets painted into it. A window whose load lets
// events run can be shown long after it was made; what must come after the user sees it
// waits for this.

#include <functional>

class QWidget;

namespace shell {

// Calls `painted` once, from the event loop, after the window's first paint on the screen.
// Nothing is called when the window goes before that.
void WhenFirstPainted(QWidget* window, std::function<void()> painted);

}  // namespace shell
