#pragma once
// The one way a control raises its events. A host's handler may delete the control inside any
// of them (a Click that closes the window, a ColumnClick that rebuilds the list); the answer
// says whether the control outlived the handlers. Once it is gone, the caller touches nothing of
// the control, nor of anything the control owns (its own code included), and hands the same
// answer up until the input or the host's call that began it ends.

#include <QPointer>
#include <utility>

namespace ax {

// Raises `event` (a signal of the control) with args; false when a handler destroyed control.
template <typename Control, typename Owner, typename... Params, typename... Args>
[[nodiscard]] bool raiseEvent(Control& control, void (Owner::*event)(Params...), Args&&... args) {
    const QPointer<Owner> alive(&control);
    (control.*event)(std::forward<Args>(args)...);
    return !alive.isNull();
}

// The same as the last step of its caller: nothing of the control follows it, so whether the
// control outlived it matters to no one.
template <typename Control, typename Owner, typename... Params, typename... Args>
void raiseLastEvent(Control& control, void (Owner::*event)(Params...), Args&&... args) {
    static_cast<void>(raiseEvent(control, event, std::forward<Args>(args)...));
}

}  // namespace ax
