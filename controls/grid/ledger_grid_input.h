#pragma once
// The rows of _LedgerGrid's member table for editing, the current cell and the mouse
// position, the selection count and the character-key switch.

#include "activex/property_table.h"

namespace grid {

class LedgerGrid;

void addInputMembers(ax::PropertyTableBuilder<LedgerGrid>& b);

}  // namespace grid
