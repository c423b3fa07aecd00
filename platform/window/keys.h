#pragma once
// Keys as key messages carry them: the virtual-key code in wParam and, in lParam, the repeat
// count (bits 0-15), the scan code (16-23), the extended-key flag (24), the previous key state
// (30) and the transition state (31).

#include <QString>
#include <Qt>
#include <cstdint>

namespace wnd {

// The virtual-key code of a Qt key (keypad keys by their keypad codes); 0 when there is none.
uint32_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key of a virtual-key code; Qt::Key_unknown when there is none.
int qtKeyFromVirtualKey(uint32_t virtualKey);

// The characters a key press types, as the character messages after its WM_KEYDOWN carry them:
// the key's text, except for keys that type nothing on the window system (Delete, Insert, the
// arrows, Home, End, the page keys, the function keys) even where the keyboard gives them text.
QString typedCharacters(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// lParam of WM_KEYDOWN (repeat: the key was already down) and of WM_KEYUP.
int64_t keyDownLParam(uint32_t virtualKey, bool repeat);
int64_t keyUpLParam(uint32_t virtualKey);

}  // namespace wnd
