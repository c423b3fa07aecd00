// LedgerGrid's column sizing and kept layouts.

#include <algorithm>

#include "activex/raise_event.h"
#include "grid/layout/column_sizing.h"
#include "grid/layout/layout_store.h"
#include "grid/ledger_grid.h"
#include "runtime/error.h"

namespace grid {

ax::AfterHost LedgerGrid::ColForceFit() {
    return grid::ColForceFit(model_, look_.ShowRowNumbers, paintState_.RowNumberWidth,
                             [this] { return VisibleWidth(); });
}

ax::AfterHost LedgerGrid::ColWidthAutoSize(int32_t vCol, std::vector<ColumnTextWidths>* measured) {
    if (vCol == -1 && model_.Cols() == 0) rt::raise(rt::err::SubscriptOutOfRange);
    takeFonts();
    // With row check boxes the first column's texts start that much further in than the
    // others' (the box and its gap in place of the usual 3 pixels).
    const int32_t checkBoxes = look_.RowCheckBoxes ? paintState_.Metrics.ImageLeft - 3 : 0;
    const AutoSizeContext context{hDC(), look_.Font, paintState_.Metrics.ImageWidth,
                                  model_.settings().TotalsLineShow, checkBoxes};
    const ax::AfterHost after =
        vCol == -1 ? AutoSizeColumns(model_, 0, model_.lastCol(), context, measured)
                   : AutoSizeColumns(model_, vCol, vCol, context, measured);
    if (!after.gone()) SetScrollBars();
    return after;
}

void LedgerGrid::ColWidthsSave(const QString& uniqueGridName) {
    grid::ColWidthsSave(model_, uniqueGridName);
}

void LedgerGrid::ColWidthsLoad(const QString& uniqueGridName) {
    nothingFollows(grid::ColWidthsLoad(model_, uniqueGridName));
}

void LedgerGrid::ColOrderSave(const QString& uniqueGridName) {
    grid::ColOrderSave(model_, uniqueGridName);
}

void LedgerGrid::ColOrderLoad(const QString& uniqueGridName) {
    nothingFollows(grid::ColOrderLoad(model_, uniqueGridName, [this] {
        return ax::raiseEvent(*this, &LedgerGrid::ColumnOrderChanged, 0, 0);
    }));
}

void LedgerGrid::ColOrderRestore(const QString&) {
    // The current cell goes to the column position last chosen with the mouse or the column
    // keys; in the creation order restored here that position is also the column's index.
    nothingFollows(grid::ColOrderRestore(model_, interaction_->input().SavedColPos, [this] {
        return ax::raiseEvent(*this, &LedgerGrid::ColumnOrderChanged, 0, 0);
    }));
}

}  // namespace grid
