// A plain host of the data grid for the end-to-end suite: one window with an editable list of
// eight rows, the fourth current, that keeps one empty row at its end, as a data-entry list
// does: its BeforeEdit appends the empty row while the last row holds a name.

#include <QApplication>
#include <QWidget>
#include <utility>

#include "activex/property_bag.h"
#include "grid/ledger_grid.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("GridHost"));
    window.resize(460, 320);
    auto* list = new grid::LedgerGrid(&window);
    list->setObjectName(QStringLiteral("LedgerGrid1"));
    list->setGeometry(10, 10, 400, 240);
    list->ReadProperties(ax::PropertyBag());
    for (const auto& [caption, type] :
         {std::pair{"Name", grid::lgString}, std::pair{"Amount", grid::lgNumeric}}) {
        grid::ColumnSpec column;
        column.Caption = QString::fromLatin1(caption);
        column.DataType = type;
        column.Width = 120 * 15;  // twips
        list->model().AddColumn(column);
    }
    for (int r = 0; r < 8; ++r)
        list->model().AddRow(grid::RowSpec{QStringLiteral("item %1\t%2").arg(r).arg(r * 10)});
    list->setProperty(QStringLiteral("AllowEdit"), true);
    QObject::connect(list, &grid::LedgerGrid::BeforeEdit, list, [list](int32_t, int32_t, bool&) {
        grid::GridModel& m = list->model();
        if (!m.CellText(m.lastRow(), 0).isEmpty()) m.AddRow(grid::RowSpec{QStringLiteral("\t")});
    });
    list->setRedraw(true);
    window.show();
    list->setRow(3);
    list->setCol(0);
    list->setFocus();
    return QApplication::exec();
}
