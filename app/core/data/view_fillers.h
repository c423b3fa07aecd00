#pragma once
// The view fillers of modDB: query results into a data combo, a flex grid, the data grid
// control or a list view, through the shared recordset.

#include <QString>

#include "core/mod_db.h"

class QWidget;

namespace forms {
class DataCombo;
class FlexGrid;
class Form;
}  // namespace forms
namespace grid {
class LedgerGrid;
}

namespace modDB {

// Lists the field of every row of the query in the combo.
void BindDataCombo(forms::DataCombo* combo, const QString& listField, const QString& sql);

// Binds the grid (or the window's "mshfgObject") to the query's rows and spreads narrow
// columns over its width; `empty` tells whether the query had no rows. Errors are shown.
void FillFlexGrid(const QString& sql, forms::FlexGrid* grid = nullptr,
                  forms::Form* window = nullptr, bool* empty = nullptr);

// Styles the grid by its Tag ("SET": the window's own look; otherwise the standard look
// once, then "SETx"), loads the query's rows (or the given recordset's), shown from the first,
// and sizes the columns, as the last fit with a least row height did when the grid had one. No
// recordset stays open. Errors of the load reach the caller.
void FillLedgerGrid(const QString& sql, grid::LedgerGrid* grid, RecordsetPtr recordset = nullptr);
// The same without sizing the columns, for a window that fits the grid in its own way after.
void LoadLedgerGrid(const QString& sql, grid::LedgerGrid* grid, RecordsetPtr recordset = nullptr);
// Sizes a filled grid's columns to their texts in its current font and to their headings
// (the grid's width shared out when they need less). With a least row height (pixels), for a
// window that enlarges a word-wrapping grid's font so that no text is cut: every column as
// wide as its widest text, the widest then narrowed (not below their longest word) until all
// show in the grid's width, and each row as high as its wrapped texts, at least that height.
void FitLedgerGrid(grid::LedgerGrid* grid, float leastRowHeight = 0);

// Shows the query's rows in the view (default the window's "mshfgObject"; a view that is
// neither grid is a list view, default "lvwObject"). The query runs as it is written. An
// empty list returns the window to its idle state.
void PopulateView(forms::Form* window, const QString& sql, QWidget* view = nullptr);

// Spreads the columns of the window's "lvwObject" evenly when it has fewer than five.
void SizeListColumns(forms::Form* window);

}  // namespace modDB
