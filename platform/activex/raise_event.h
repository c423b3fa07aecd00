#pragma once
// The one way a control raises its events, and runs any other code that may run a host's code
// (a call into its host window, say). A host's handler may delete the control inside any of
// them (a Click that closes the window, a ColumnClick that rebuilds the list), or change part
// of it: remove one row, sort, drop tabs, delete a group. The answer says whether the control
// outlived the handlers with the parts it had (user_control.h, partChanges). On false the
// caller uses no row position, index, count or pointer it read before, ends what it began (an
// open edit, a removal loop, a tab switch, a click's change of state, a drag) and hands the
// same answer up until the input or the host's call that began it ends. A control still there
// takes its next input with what its host left in it.

#include <QPointer>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace ax {

// Runs code (which may answer false itself, handed on) and answers whether control is still
// there with the parts it had before.
template <typename Control, typename Code>
[[nodiscard]] bool goesOnAfter(Control& control, Code&& code) {
    const QPointer<Control> alive(&control);
    const uint64_t parts = control.partChanges();
    if constexpr (std::is_same_v<std::invoke_result_t<Code>, bool>) {
        if (!std::forward<Code>(code)()) return false;
    } else {
        std::forward<Code>(code)();
    }
    return !alive.isNull() && control.partChanges() == parts;
}

// Raises `event` (a signal of the control) with args; false when a handler destroyed control
// or changed its parts.
template <typename Control, typename Owner, typename... Params, typename... Args>
[[nodiscard]] bool raiseEvent(Control& control, void (Owner::*event)(Params...), Args&&... args) {
    return ax::goesOnAfter(control, [&] { (control.*event)(std::forward<Args>(args)...); });
}

// The same as the last step of its caller: nothing of the control follows it, so whether the
// control outlived it matters to no one.
template <typename Control, typename Owner, typename... Params, typename... Args>
void raiseLastEvent(Control& control, void (Owner::*event)(Params...), Args&&... args) {
    static_cast<void>(raiseEvent(control, event, std::forward<Args>(args)...));
}

}  // namespace ax
