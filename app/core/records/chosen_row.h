#pragma once
// The record a window's boxes show is the row its list has current, however that row became
// current: a click, the arrow keys, Page Up or Down, Home or End, a sort. A refill that leaves
// no row current leaves the boxes showing none, so that Edit, Update and Delete act only on
// the record the user sees.

#include <functional>

class QString;
class QWidget;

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

// Once the press under way is handled (the window has done its own part of a save), makes the
// list's row whose first column holds `key` current and scrolls it into view, as a click on it
// would: the boxes follow it. Nothing changes when the window is no longer idle by then, the
// list is no grid or it holds no such row.
void ChooseRowLater(forms::Form* window, QWidget* view, const QString& key);

}  // namespace core
