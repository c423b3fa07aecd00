#pragma once
// Keys as key messages carry them: the virtual-key code in wParam and, in lParam, the repeat
// count (bits 0-15), the scan code (16-23), the extended-key flag (24), the previous key state
// (30) and the transition state (31).

#include <Qt>
#include <cstdint>

namespace wnd {

// The virtual-key code of a Qt key (keypad keys by their keypad codes); 0 when there is none.
uint32_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key of a virtual-key code; Qt::Key_unknown when there is none.
int qtKeyFromVirtualKey(uint32_t virtualKey);

// lParam of WM_KEYDOWN (repeat: the key was already down) and of WM_KEYUP.
int64_t keyDownLParam(uint32_t virtualKey, bool repeat);
int64_t keyUpLParam(uint32_t virtualKey);

}  // namespace wnd
