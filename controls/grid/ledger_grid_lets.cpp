/*
 * Writes a handful of grid properties by dispatch id: each typed function passes its value,
 * converted to a QVariant, to one helper that finds the entry in the grid's property table and
 * runs its setter.
 */
#include "grid/ledger_grid_lets.h"

#include "grid/ledger_grid.h"
#include "grid/ledger_grid_dispids.h"

namespace grid {
namespace {

void let(LedgerGrid& grid, int32_t dispId, const QVariant& value) {
    // The pointer property() returns is used at once, so the id must be that of a property in the
    // table.
    grid.propertyTable().property(dispId)->let(grid, value);
}

}  // namespace

void letAllowWordWrap(LedgerGrid& grid, bool value) {
    let(grid, dispid::AllowWordWrap, value);
}

void letBackColorSel(LedgerGrid& grid, uint32_t color) {
    let(grid, dispid::BackColorSel, color);
}

void letBackColorEvenRows(LedgerGrid& grid, uint32_t color) {
    let(grid, dispid::BackColorEvenRows, color);
}

void letThemeStyle(LedgerGrid& grid, int32_t style) {
    let(grid, dispid::ThemeStyle, style);
}

void letCaption(LedgerGrid& grid, const QString& caption) {
    let(grid, dispid::Caption, caption);
}

void letDisplayEllipsis(LedgerGrid& grid, bool value) {
    let(grid, dispid::DisplayEllipsis, value);
}

void letColumnHeaderLines(LedgerGrid& grid, int16_t lines) {
    let(grid, dispid::ColumnHeaderLines, lines);
}

}  // namespace grid
