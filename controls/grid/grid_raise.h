#pragma once
// The grid's one raise of its events. A host's handler may delete the grid, and may also clear
// or refill it, in any event: the row positions, counts and columns the grid's own code holds
// across the event would then name rows that are gone. The answer says whether the grid
// outlived its handlers (activex/raise_event.h) with the rows and columns it had; on false the
// caller goes no further and hands false up, so the input or the host's call that began it
// ends there. A grid still there takes its next input with what its host left in it.

#include <cstdint>
#include <utility>

#include "activex/raise_event.h"
#include "grid/ledger_grid.h"

namespace grid {

// Runs code that may run a host's code and answers whether the grid is still there (code's
// own answer) with the rows and columns it had before.
template <class Code>
[[nodiscard]] bool goesOnAfter(LedgerGrid& grid, Code&& code) {
    const uint64_t shape = grid.model().shapeChanges();
    return std::forward<Code>(code)() && grid.model().shapeChanges() == shape;
}

template <typename... Params, typename... Args>
[[nodiscard]] bool raiseGridEvent(LedgerGrid& grid, void (LedgerGrid::*event)(Params...),
                                  Args&&... args) {
    return goesOnAfter(grid,
                       [&] { return ax::raiseEvent(grid, event, std::forward<Args>(args)...); });
}

}  // namespace grid
