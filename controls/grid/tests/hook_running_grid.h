#pragma once
// A grid as the program runs it: placed on a shown host window, loaded from an empty
// property set (so hooked, with scroll bars and the hand pointer), filled and painting.

#include <QPoint>
#include <QStringList>

#include "grid/input/grid_navigation.h"
#include "grid/ledger_grid.h"
#include "testsupport/events.h"
#include "testsupport/host_window.h"

namespace grid::testing {

struct RunningGridHost {
    testsupport::HostWindow host{QSize(460, 320)};
    LedgerGrid* grid = host.add<LedgerGrid>(QRect(10, 10, 400, 240));

    // The pointer starts off the grid: left over a cell by the case before, it would not move
    // when a case points at the same cell, and the grid would not know the cell under it.
    RunningGridHost() { testsupport::mouseMove(host.widget(), QPoint(440, 300)); }

    // Loads the grid; columns are (caption, data type, width in pixels).
    void load(std::initializer_list<std::tuple<const char*, int16_t, int>> columns) {
        grid->ReadProperties(ax::PropertyBag());
        for (const auto& [caption, type, width] : columns) {
            ColumnSpec column;
            column.Caption = QString::fromLatin1(caption);
            column.DataType = type;
            column.Width = float(width * 15);  // twips
            grid->model().AddColumn(column);
        }
    }
    void addRows(const QStringList& items) {
        for (const QString& item : items)
            grid->model().AddRow(RowSpec{item});
    }
    // Thirty rows "item r" / r * 10 under Name and Amount, the first cell current and the grid
    // focused, as a host shows a list the user is about to work.
    void showThirtyItems() {
        load({{"Name", lgString, 120}, {"Amount", lgNumeric, 80}});
        QStringList rows;
        for (int r = 0; r < 30; ++r)
            rows << QStringLiteral("item %1\t%2").arg(r).arg(r * 10);
        addRows(rows);
        grid->setRedraw(true);
        EXPECT_TRUE(grid->model().RowColSet(0, 0).asItWas());
        grid->setFocus();
        testsupport::processPending();
    }
    // A point of the grid's window inside the cell at (row position, column position), a few
    // pixels from the cell's top-left corner.
    QPoint cellPoint(int32_t row, int32_t colPos) {
        grid->interaction().sync();
        const HitGeometry& g = grid->interaction().geometry();
        gdi::RECT edges;
        ColumnLeft(grid->model(), g, colPos, edges);
        const QPoint onSurface(edges.left + 6, RowTop(grid->model(), g, row) + 5);
        return onSurface + grid->contentsRect().topLeft();
    }
};

}  // namespace grid::testing
