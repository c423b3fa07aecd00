#pragma once
// Typed lets of LedgerGrid properties that live only in its property table (the look, the
// caption, word wrap). Each lets through the property's own table entry, so a call here
// stores, signals and redraws exactly as a late-bound let does, and a misspelt property is a
// compile error.

#include <QString>
#include <cstdint>

namespace grid {

class LedgerGrid;

void letAllowWordWrap(LedgerGrid& grid, bool value);
void letBackColorSel(LedgerGrid& grid, uint32_t color);
void letBackColorEvenRows(LedgerGrid& grid, uint32_t color);
void letThemeStyle(LedgerGrid& grid, int32_t style);
void letCaption(LedgerGrid& grid, const QString& caption);
void letDisplayEllipsis(LedgerGrid& grid, bool value);
void letColumnHeaderLines(LedgerGrid& grid, int16_t lines);

}  // namespace grid
