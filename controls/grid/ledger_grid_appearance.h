#pragma once
// The rows of _LedgerGrid's member table for its looks, behaviour switches, themes, scroll
// bars, column sizing and layouts.

#include "activex/property_table.h"

namespace grid {

class LedgerGrid;

void addAppearanceMembers(ax::PropertyTableBuilder<LedgerGrid>& b);

}  // namespace grid
