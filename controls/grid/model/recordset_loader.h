#pragma once
// Filling the grid from an open recordset: optionally one column per field, typed by the
// field's type and name, then one row per record.

#include "activex/raise_event.h"

namespace ado {
class Recordset;
}

namespace grid {

class GridModel;

// Rebuilds the columns (addColumns) or keeps them, then appends one row per record; the
// recordset is only read and is left on the record it stood on. Memo and OLE fields are
// skipped. With no recordset the rows are cleared silently; any other failure ends the load
// with a message box showing its description. Nothing is raised to the caller. The answer is
// what the handlers of the events it raises left; the load ends at one that is not AsItWas.
ax::AfterHost FillGridFromQuery(GridModel& model, ado::Recordset* recordset,
                                bool addColumns = false, bool fitColWidth = false);

}  // namespace grid
