/*
 * Turns a host action into its name or its kind through switches generated from the one action
 * list, so a new entry there needs no edit here.
 */
#include "host_action.h"

namespace event_table {

std::string nameOf(HostAction action) {
    switch (action) {
#define EVENT_TABLE_NAME(action, kind) \
    case HostAction::action:           \
        return #action;
        EVENT_TABLE_HOST_ACTIONS(EVENT_TABLE_NAME)
#undef EVENT_TABLE_NAME
    }
    // Reached only by a value outside the enumeration, which gets an empty name.
    return {};
}

ActionKind kindOf(HostAction action) {
    switch (action) {
#define EVENT_TABLE_KIND(action, kind) \
    case HostAction::action:           \
        return ActionKind::kind;
        EVENT_TABLE_HOST_ACTIONS(EVENT_TABLE_KIND)
#undef EVENT_TABLE_KIND
    }
    return ActionKind::ControlGone;
}

}  // namespace event_table
