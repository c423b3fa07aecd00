#pragma once
// Window subclassing: per window a chain of hooks that see its messages before and after the
// window's default handling, and sending and posting messages to a window.
//
// A hooked window's mouse, wheel, focus, key and theme events reach its hooks as messages
// (window/translate.h); the default handling of such a message is the widget's own handling of
// the event. A hooked window receives every mouse move, as windows do. The hooks stand where an
// event filter of the widget would: filters installed on the widget after its first hook run
// before the hooks; for the events that become messages, filters installed before are passed by.
// A widget's own handling of its input therefore belongs in its event(), which the hooks run
// around.

#include <cstdint>
#include <functional>

#include "window/messages.h"

namespace wnd {

// A hook, called for every message of its window: before the default handling (before true)
// and after it (before false). Setting handled in the before phase ends the message there: the
// default handling and the hooks installed earlier are skipped and result is the answer. In
// the after phase result holds the answer so far, which the hook may change.
using HookProc =
    std::function<void(bool before, bool& handled, int64_t& result, const Message& message)>;
using HookId = uint64_t;

// Installs a hook; the newest hook runs first before and last after the default handling.
// Hooks may be installed and removed at any time, also by a hook while it runs; a hook
// installed during a message sees the next message. A hook may destroy its window: the
// message then ends at once. Returns 0 for no window.
HookId SetWindowHook(HWND hwnd, HookProc proc);
// Removes a hook at once: it is not called again, not even in a message already under way.
// False when the window has no such hook.
bool RemoveWindowHook(HWND hwnd, HookId id);

// Runs a message through the window's hooks and default handling and returns its answer
// (0 when the window is destroyed on the way). The default handling of WM_KEYDOWN and
// WM_KEYUP gives the widget the key, that of WM_CANCELMODE ends the window's capture and its
// press (window/capture.h); other messages have none.
int64_t SendMessage(HWND hwnd, uint32_t msg, uint64_t wParam, int64_t lParam);
// Queues a message, sent when the event loop next runs unless the window is gone by then.
// False for no window.
bool PostMessage(HWND hwnd, uint32_t msg, uint64_t wParam, int64_t lParam);
// Sends a message to every window of the program, as the system does on a theme change
// (WM_THEMECHANGED) or a system colour change (WM_SYSCOLORCHANGE).
void BroadcastMessage(uint32_t msg, uint64_t wParam, int64_t lParam);

}  // namespace wnd
