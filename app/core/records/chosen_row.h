#pragma once
// The record a window's boxes show is the row its list has current, however that row became
// current: a click, the arrow keys, Page Up or Down, Home or End, a sort. A refill that leaves
// no row current leaves the boxes showing none, so that Edit, Update and Delete act only on
// the record the user sees.

#include <functional>

namespace forms {
class Form;
}
namespace grid {
class LedgerGrid;
}

namespace core {

// Runs `load` (the window's handler that loads the current row into its boxes) on a click on
// the list, on every move of its current row, and after a refill that left no row current
// while the window is neither adding nor editing a record.
void FollowChosenRow(forms::Form* window, grid::LedgerGrid* list,
                     const std::function<void()>& load);

}  // namespace core
