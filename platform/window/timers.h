#pragma once
// Window timers: per window, timers by id that call a procedure, or send WM_TIMER through the
// window's hooks when they have none. They run on the user-interface thread from the event
// loop; while a manual clock is installed (rt::setClock) they run from its steps instead.

#include <cstdint>
#include <functional>

#include "window/handle.h"

namespace wnd {

// A timer procedure: the window, WM_TIMER, the timer's id and the tick count.
using TimerProc = std::function<void(HWND hwnd, uint32_t msg, uintptr_t id, uint32_t time)>;

// Shortest and longest intervals; others are brought into this range.
constexpr uint32_t USER_TIMER_MINIMUM = 0x0000000A;
constexpr uint32_t USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// Starts the window's timer with this id, or restarts it with the new interval and procedure
// when it runs already. Returns the id; 0 for no window or id 0. The timer ends with its window.
uintptr_t SetTimer(HWND hwnd, uintptr_t id, uint32_t elapseMs, TimerProc proc = {});
// Stops the window's timer; false when there is no such timer. Safe inside its own procedure.
bool KillTimer(HWND hwnd, uintptr_t id);

}  // namespace wnd
