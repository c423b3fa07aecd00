#pragma once
// The one way a control raises its events, and runs any other code that may run a host's code
// (a call into its host window, an owner-drawn theme's drawing, a container told of a change,
// pending events let run). A host's handler may delete the control inside any of them (a Click
// that closes the window, a ColumnClick that rebuilds the list), or change part of it: remove one
// row, sort, drop tabs, delete a group, add the rows a paint asked for. The answer says which:
//
// - Gone: the control was deleted (or its deletion waits for Qt to let go of it, user_control.h).
//   The caller touches nothing of it and hands Gone up until the input or the host's call that
//   began it ends.
// - Changed: the parts the control's positions name were changed (user_control.h,
//   partChanges). The caller uses no row position, index, count or pointer it read before: it
//   reads again by identity what it works on (a record, a group, a tab) and goes on with it
//   where that still exists, and ends only what lost its object. A caller may end on Changed
//   in two cases only, each with its reason beside the end: what it works on is gone when
//   read again, or it is a pass over positions read before that its own caller runs once more
//   over the changed parts (a sort's pass). Everything else goes on.
// - AsItWas: nothing the caller holds was touched.

#include <QPointer>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace ax {

class [[nodiscard]] AfterHost {
  public:
    enum Kind : uint8_t { AsItWas, Changed, Gone };

    constexpr AfterHost(Kind kind = AsItWas) : kind_(kind) {}

    constexpr bool asItWas() const { return kind_ == AsItWas; }
    constexpr bool changed() const { return kind_ == Changed; }
    constexpr bool gone() const { return kind_ == Gone; }
    constexpr Kind kind() const { return kind_; }

    // What two runs of host code left together: the worse of both.
    constexpr AfterHost operator|(AfterHost other) const {
        return kind_ >= other.kind_ ? *this : other;
    }
    AfterHost& operator|=(AfterHost other) { return *this = *this | other; }
    constexpr bool operator==(const AfterHost&) const = default;

  private:
    Kind kind_;
};

// Tells, after host code ran, whether its host deleted the control: at once, or with the
// deletion waiting for Qt to let go of it (user_control.h). Code that holds the control across
// host code without an answer of runHostCode (on its way out of a runtime error) asks this.
template <typename Control>
class ControlWatch {
  public:
    explicit ControlWatch(Control& control) : control_(&control) {}
    bool gone() const { return control_.isNull() || control_->deletionPending(); }

  private:
    QPointer<Control> control_;
};

// Runs code that may run a host's code (and may answer an AfterHost of its own, taken in) and
// answers what it left of control.
template <typename Control, typename Code>
AfterHost runHostCode(Control& control, Code&& code) {
    const ControlWatch watch(control);
    const uint64_t parts = control.partChanges();
    AfterHost inner;
    if constexpr (std::is_same_v<std::invoke_result_t<Code>, AfterHost>)
        inner = std::forward<Code>(code)();
    else
        std::forward<Code>(code)();
    if (watch.gone()) return AfterHost::Gone;
    return inner | (control.partChanges() == parts ? AfterHost::AsItWas : AfterHost::Changed);
}

// Raises `event` (a signal of the control) with args and answers what its handlers left.
template <typename Control, typename Owner, typename... Params, typename... Args>
AfterHost raiseEvent(Control& control, void (Owner::*event)(Params...), Args&&... args) {
    return ax::runHostCode(control, [&] { (control.*event)(std::forward<Args>(args)...); });
}

// The same as the last step of its caller: nothing of the control follows it, so what the
// handlers left matters to no one.
template <typename Control, typename Owner, typename... Params, typename... Args>
void raiseLastEvent(Control& control, void (Owner::*event)(Params...), Args&&... args) {
    static_cast<void>(raiseEvent(control, event, std::forward<Args>(args)...));
}

}  // namespace ax
