#pragma once
// The messages that a Qt event delivered to a window stands for.

#include <QEvent>
#include <vector>

#include "window/messages.h"

namespace wnd {

// Messages for a mouse, wheel, focus, key or theme event, in the order the window system sends
// them (a key press gives WM_KEYDOWN, then one WM_CHAR per character it types); none for
// other events. focusPartner is the window losing the focus (for WM_SETFOCUS) or gaining it
// (for WM_KILLFOCUS).
std::vector<Message> messagesForEvent(HWND hwnd, const QEvent& event, HWND focusPartner);

// MK_* flags for Qt's buttons and modifiers.
uint32_t keyStateFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// A window handle as a message parameter.
uint64_t handleParam(HWND hwnd);

}  // namespace wnd
