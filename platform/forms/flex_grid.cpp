/*
 * Presents texts in a table whose leading rows and columns are fixed as headings. Methods that
 * take a row, a column or a count check it first and raise a numbered runtime error before they
 * change anything; those that alter the shape then restyle the whole grid. Binding a recordset
 * rebuilds rows and columns, fills them and returns the recordset to its first record. Row and Col
 * have no fields of their own: they are the base table's current cell.
 */
#include "forms/flex_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>

#include "activex/extender.h"
#include "ado/recordset.h"
#include "ado/value_text.h"
#include "forms/ole_color.h"
#include "runtime/error.h"
#include "runtime/unhandled_error.h"
#include "runtime/units.h"

namespace forms {
namespace {

constexpr int32_t kInvalidRow = 30009;
constexpr int32_t kInvalidCol = 30010;
constexpr int32_t kInvalidIndex = 381;

const QColor kFixedBack(0xC0, 0xC0, 0xC0);

}  // namespace

// The grid starts with 2 by 2 cells, one row and one column of them fixed, so (1, 1) is the one
// ordinary cell and becomes the current one.
FlexGrid::FlexGrid(QWidget* container, const QString& name) : QTableWidget(2, 2, container) {
    setObjectName(name);
    // The headings are ordinary cells of the table, so Qt's own headers are hidden; they still
    // hold the row heights and column widths.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rt::TwipsToPixelsY(240));
    horizontalHeader()->setDefaultSectionSize(rt::TwipsToPixelsX(960));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    restyle();
    setCurrentCell(1, 1);
    connect(this, &QTableWidget::cellClicked, this, rt::handlerForQt([this] { emit Click(); }));
}

// QTableWidget has no item for a cell until one is set, so a missing one is made here and handed
// to the table, which owns it. The position must lie inside the grid.
QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    QTableWidgetItem* item = QTableWidget::item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        const_cast<FlexGrid*>(this)->setItem(row, col, item);
    }
    return item;
}

void FlexGrid::styleCell(int row, int col) {
    QTableWidgetItem* item = cell(row, col);
    // Either index being below its fixed count is enough: with one fixed row and one fixed column,
    // (0, 3) and (3, 0) are fixed and (1, 1) is not. An ordinary cell gets an empty brush, which
    // removes the grey from one that was fixed before.
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(fixed ? QBrush(kFixedBack) : QBrush());
}

void FlexGrid::restyle() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c);
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        rt::raise(kInvalidIndex, QStringLiteral("Subscript out of range"));
}

void FlexGrid::setRows(int rows) {
    // At least one row must remain below the fixed ones, except that 0 empties the grid. With one
    // fixed row, 1 is refused while 2 and 0 are taken.
    if (rows <= fixedRows_ && rows != 0)
        rt::raise(kInvalidRow, QStringLiteral("Invalid Row value"));
    setRowCount(rows);
    restyle();
}

void FlexGrid::setCols(int cols) {
    if (cols <= fixedCols_ && cols != 0)
        rt::raise(kInvalidCol, QStringLiteral("Invalid Col value"));
    setColumnCount(cols);
    restyle();
}

void FlexGrid::setFixedRows(int rows) {
    // Of 5 rows up to 4 can be fixed; 5 would leave none to scroll or select and is refused.
    if (rows < 0 || rows >= rowCount()) rt::raise(kInvalidRow, QStringLiteral("Invalid Row value"));
    fixedRows_ = rows;
    restyle();
}

void FlexGrid::setFixedCols(int cols) {
    if (cols < 0 || cols >= columnCount())
        rt::raise(kInvalidCol, QStringLiteral("Invalid Col value"));
    fixedCols_ = cols;
    restyle();
}

void FlexGrid::setRow(int row) {
    if (row < 0 || row >= rowCount()) rt::raise(kInvalidRow, QStringLiteral("Invalid Row value"));
    // currentColumn() is -1 while no cell is current; column 0 is used then.
    setCurrentCell(row, std::max(currentColumn(), 0));
}

void FlexGrid::setCol(int col) {
    if (col < 0 || col >= columnCount())
        rt::raise(kInvalidCol, QStringLiteral("Invalid Col value"));
    setCurrentCell(std::max(currentRow(), 0), col);
}

QString FlexGrid::TextMatrix(int row, int col) const {
    checkCell(row, col);
    // Reading makes no item: a cell that has none is simply empty text.
    const QTableWidgetItem* item = QTableWidget::item(row, col);
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    cell(row, col)->setText(text);
}

double FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= columnCount())
        rt::raise(kInvalidIndex, QStringLiteral("Subscript out of range"));
    return rt::PixelsToTwipsX(columnWidth(col));
}

void FlexGrid::setColWidth(int col, double twips) {
    if (col < 0 || col >= columnCount())
        rt::raise(kInvalidIndex, QStringLiteral("Subscript out of range"));
    // A negative width is held at 0.
    setColumnWidth(col, std::max(0, rt::TwipsToPixelsX(twips)));
}

double FlexGrid::Width() const {
    return ax::Extender(const_cast<FlexGrid*>(this)).Width();
}

void FlexGrid::setFocusRect(int style) {
    if (style < 0 || style > 2) rt::raise(rt::err::InvalidPropertyValue);
    focusRect_ = style;
    // Without a focus rectangle the current cell shows only by its selection colours.
    setFocusPolicy(Qt::StrongFocus);
    // Styles 1 and 2 both clear the style sheet and leave the outline to the Qt style.
    setStyleSheet(style == 0 ? QStringLiteral("QTableView { outline: 0; }") : QString());
}

void FlexGrid::setForeColorSel(uint32_t oleColor) {
    // Kept unconverted, so that ForeColorSel returns the very value that was set.
    foreColorSel_ = oleColor;
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, forms::oleColor(oleColor));
    setPalette(p);
}

void FlexGrid::setByDispid(int dispid, const QVariant& value) {
    switch (dispid) {
        case kFlexGridFocusRect:
            return setFocusRect(value.toInt());
        case kFlexGridForeColorSel:
            return setForeColorSel(value.toUInt());
        default:
            rt::raise(rt::err::ObjectDoesNotSupportProperty);
    }
}

void FlexGrid::setDataSource(std::shared_ptr<ado::Recordset> recordset) {
    dataSource_ = std::move(recordset);
    clearContents();
    if (!dataSource_ || dataSource_->State() != 1) {
        // Without an open recordset the grid shrinks to its fixed part and one ordinary row and
        // column.
        setRowCount(fixedRows_ + 1);
        setColumnCount(fixedCols_ + 1);
    } else {
        const ado::Fields fields = dataSource_->Fields();
        const int64_t records = dataSource_->RecordCount();
        // Binding makes the columns afresh, at the default width.
        setColumnCount(0);
        setColumnCount(fixedCols_ + fields.Count());
        // One row below the headings is kept even for an empty recordset: with one fixed row, 0
        // records give 2 rows and 5 records give 6.
        setRowCount(fixedRows_ + int(std::max<int64_t>(records, 1)));
        if (fixedRows_ > 0)
            for (int f = 0; f < fields.Count(); ++f)
                cell(0, fixedCols_ + f)->setText(fields.Item(f).Name());
        if (records > 0) {
            dataSource_->MoveFirst();
            for (int row = fixedRows_; !dataSource_->EOF_(); ++row, dataSource_->MoveNext())
                for (int f = 0; f < fields.Count(); ++f)
                    cell(row, fixedCols_ + f)->setText(ado::valueText(fields.Item(f).Value()));
            dataSource_->MoveFirst();
        }
    }
    // clearContents deleted the items, and their flags and backgrounds went with them, so the
    // cells are styled again.
    restyle();
    // The first ordinary cell becomes current. The limits matter when the recordset has no fields:
    // with one fixed column, column 0 is then taken instead of the absent column 1.
    setCurrentCell(std::min(fixedRows_, rowCount() - 1), std::min(fixedCols_, columnCount() - 1));
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // A press on a fixed cell moves nothing; a press on a cell makes it current.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && (index.row() < fixedRows_ || index.column() < fixedCols_)) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    // No position is checked here, so a double click on a fixed cell raises DblClick too.
    rt::callFromQt([this] { emit DblClick(); });
}

}  // namespace forms
