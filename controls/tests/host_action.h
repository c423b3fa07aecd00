#pragma once
// What a host may do inside a handler of a control's event, each done once, in the first
// raise. Which of them apply to a control is its table's choice (control_table.h); "current",
// "before" and "after" are read when the host acts, as a host reads them.

#include <string>

namespace event_table {

// Each action with its kind: the table runs the actions of one kind on one control together.
#define EVENT_TABLE_HOST_ACTIONS(X)                                                      \
    X(Delete, ControlGone) /* the control destroyed */                                   \
    X(Hide, ControlGone)                                                                 \
    X(Disable, ControlGone)                                                              \
    X(Clear, PartsRemoved)          /* every row or group removed */                     \
    X(Refill, PartsRemoved)         /* cleared and filled with other rows or groups */   \
    X(RemoveBefore, PartsRemoved)   /* the first row or group before the current one */  \
    X(RemoveCurrent, PartsRemoved)  /* the current row */                                \
    X(RemoveAfter, PartsRemoved)    /* the row or group after the current one */         \
    X(ChangeTabCount, PartsRemoved) /* down to one tab */                                \
    X(DeleteGroup, PartsRemoved)    /* the group the event is about */                   \
    X(DeleteItem, PartsRemoved)     /* an item of the group the event is about */        \
    X(Add, PartsRearranged)         /* a row, a group, a tab */                          \
    X(SortAscending, PartsRearranged)                                                    \
    X(SortDescending, PartsRearranged)                                                   \
    X(Filter, PartsRearranged) /* rows hidden by a filter, the current one among them */ \
    X(SetRow, CurrentSet)                                                                \
    X(SetCol, CurrentSet)                                                                \
    X(SetActiveTab, CurrentSet)   /* another tab made current */                         \
    X(SetWindowState, CurrentSet) /* the group the event is about opened or closed */    \
    X(SetValue, CurrentSet)       /* a check or option button's Value turned over */     \
    X(MoveWindow, WindowChanged)  /* the host's window */                                \
    X(ResizeWindow, WindowChanged)                                                       \
    X(MinimiseWindow, WindowChanged)

enum class HostAction {
#define EVENT_TABLE_ENUM(action, kind) action,
    EVENT_TABLE_HOST_ACTIONS(EVENT_TABLE_ENUM)
#undef EVENT_TABLE_ENUM
};

enum class ActionKind { ControlGone, PartsRemoved, PartsRearranged, CurrentSet, WindowChanged };

ActionKind kindOf(HostAction action);
std::string nameOf(HostAction action);

// Every part the host left is new to the control: what it began with the old ones ends.
inline bool replacesEveryPart(HostAction action) {
    return action == HostAction::Clear || action == HostAction::Refill;
}

}  // namespace event_table
