// The writes of the painter, the editor and the input handling: each goes through the model,
// so a cell's text never changes past the column totals.

#include <QObject>

#include "grid/model/grid_model.h"

namespace grid {

void GridModel::storeCellText(int32_t row, int32_t col, const QString& text) {
    replaceText(recordAt(row), col, text);
}

// The check is held twice: a sort of a lgBoolean column reads the flag, not the text, so both are
// written together.
void GridModel::storeCheck(int32_t row, int32_t col, bool checked) {
    SetFlag(cellAt(row, col).Flags, cellflag::Checked, checked);
    replaceText(recordAt(row), col, checked ? QStringLiteral("True") : QStringLiteral("False"));
    SetCellChanged(row, col, true);
}

void GridModel::setCellFlag(int32_t row, int32_t col, int16_t bit, bool value) {
    // In a progress-bar cell this word is the value itself: setting Checked (2) on 40 would make
    // it 42.
    SetFlag(cellAt(row, col).Flags, bit, value);
}

void GridModel::setRowFlag(int32_t row, int16_t bit, bool value) {
    SetFlag(editableRow(row).Flags, bit, value);
}

void GridModel::fitRowHeight(int32_t row) {
    // Without word wrap there is no measurement and the row keeps its height.
    if (const std::optional<int32_t> height = view_.MeasureRowHeight(row))
        editableRow(row).Height = *height;
}

bool GridModel::resizeRow(int32_t row, int32_t pixels) {
    GridRow& r = editableRow(row);
    // A pending height is only a least one, so asking for the same pixels still counts as a change
    // and settles it.
    if (r.Height == pixels && !r.HeightPending) return false;
    r.Height = pixels;
    r.HeightPending = false;
    return true;
}

void GridModel::resizeColumn(int32_t col, int32_t pixels, std::optional<float> width) {
    GridColumn& c = editableColumn(col);
    c.WidthPixels = pixels;
    if (width) c.Width = *width;
}

void GridModel::placeColumn(int32_t col, int32_t left) {
    editableColumn(col).Left = left;
}

// Moves no rows; a later Sort with type -1 steps on from this order, Normal to Descending to
// Ascending.
void GridModel::setColumnSortOrder(int32_t col, int32_t order) {
    editableColumn(col).SortOrder = order;
}

void GridModel::bindEditControl(int32_t col, QObject* control, int16_t moveControl) {
    GridColumn& c = editableColumn(col);
    // Null gives the column back to the grid's own text box; the QPointer also turns null when the
    // control is destroyed.
    c.EditControl = control;
    c.MoveControl = moveControl;
}

}  // namespace grid
