// Operations over the whole list of a shown grid at 100 000 and 1 000 000 rows: FilterOff
// after a filter that kept the top rows (a sorted list filtered by its first letters) and
// DeleteSelected of 1 row in 100 and of every other row, each removal raising its events to a
// host that reads Rows in RowCountChanged. All should grow with the row count, not with its
// square: each at 1 000 000 rows is held to twenty times its 100 000 rows (in step, ten; work
// that returned to the square would take a hundred times). Each size is measured five times,
// taking turns with the other benchmarks, and its median kept: an operation at 100 000 rows
// takes a few milliseconds, and one slow moment of the machine would decide the pair.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>
#include <utility>

#include "grid/ledger_grid.h"

namespace {

// Rows named in sorted order; the first in 100 begin with "A", the others with "B".
struct ShownGrid {
    grid::LedgerGrid grid;

    explicit ShownGrid(int rows) {
        grid.resize(800, 600);
        grid::GridModel& m = grid.model();
        m.setSetting(&grid::GridSettings::CacheIncrement, rows);
        m.setSetting(&grid::GridSettings::MultiSelect, grid::lgMultiStandard);
        for (const char* caption : {"Name", "Cost"}) {
            grid::ColumnSpec wanted;
            wanted.Caption = QString::fromLatin1(caption);
            wanted.Width = 190 * 15;
            m.AddColumn(wanted);
        }
        grid.CalcMetrics();
        addRows(0, rows);
        static_cast<void>(m.SetRowCol(0, m.currentColPos(), false, true));
        grid.setRedraw(true);
        grid.show();
        grid.scrollBars().Setup(&grid);
        grid.SetScrollBars();
        QApplication::processEvents();
    }

    // With drawing off, as a host fills a list: one repaint at the end.
    void addRows(int from, int count) {
        const bool redraw = grid.Redraw();
        grid.setRedraw(false);
        const int rows = from + count;
        for (int r = from; r < rows; ++r)
            grid.model().AddRow(grid::RowSpec{QStringLiteral("%1%2\t%3")
                                                  .arg(QLatin1Char(r < rows / 100 ? 'A' : 'B'))
                                                  .arg(r, 7, 10, QLatin1Char('0'))
                                                  .arg(r % 1000)});
        grid.setRedraw(redraw);
    }
};

// The benchmarks whose grids are kept apart: their repetitions take turns, and one that
// deletes rows must not leave another fewer rows, or others, than it names.
enum class Operation { FilterOff, DeleteOneRowIn100, DeleteEveryOtherRow };

// Grids are kept for the run (filling the large one takes seconds), one for each operation and
// size, and go before the application does: widgets must not outlive it.
std::map<std::pair<Operation, int>, std::unique_ptr<ShownGrid>>& grids() {
    static std::map<std::pair<Operation, int>, std::unique_ptr<ShownGrid>> made;
    return made;
}

ShownGrid& shownGrid(Operation operation, int rows) {
    if (grids().empty()) qAddPostRoutine([] { grids().clear(); });
    auto& g = grids()[{operation, rows}];
    if (!g) g = std::make_unique<ShownGrid>(rows);
    return *g;
}

// FilterOff gives back the rows the filter hid: its grid keeps the rows it was made with.
void BM_FilterOff_AfterTheTopRowsKept(benchmark::State& state) {
    grid::GridModel& m = shownGrid(Operation::FilterOff, int(state.range(0))).grid.model();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        static_cast<void>(m.FilterOn(QStringLiteral("A"), 0, grid::lgSMBeginsWith));
        state.ResumeTiming();
        static_cast<void>(m.FilterOff());
    }
}
BENCHMARK(BM_FilterOff_AfterTheTopRowsKept)
    ->ArgName("rows")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// Selects one row in `every` and deletes them, a host reading Rows in each RowCountChanged; the
// rows deleted are added again before the next iteration.
void deleteSelected(benchmark::State& state, Operation operation, int every) {
    const int rows = int(state.range(0));
    ShownGrid& g = shownGrid(operation, rows);
    grid::GridModel& m = g.grid.model();
    int64_t counted = 0;
    const QMetaObject::Connection host = QObject::connect(
        &g.grid, &grid::LedgerGrid::RowCountChanged, [&] { counted += g.grid.model().Rows(); });
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        if (m.Rows() < rows) g.addRows(m.Rows(), rows - m.Rows());
        for (int32_t p = 0; p < rows; p += every)
            m.setRowFlag(p, grid::rowflag::Selected, true);
        state.ResumeTiming();
        static_cast<void>(m.DeleteSelected());
    }
    QObject::disconnect(host);
    benchmark::DoNotOptimize(counted);
}

void BM_DeleteSelected_OneRowIn100(benchmark::State& state) {
    deleteSelected(state, Operation::DeleteOneRowIn100, 100);
}
BENCHMARK(BM_DeleteSelected_OneRowIn100)
    ->ArgName("rows")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

void BM_DeleteSelected_EveryOtherRow(benchmark::State& state) {
    deleteSelected(state, Operation::DeleteEveryOtherRow, 2);
}
BENCHMARK(BM_DeleteSelected_EveryOtherRow)
    ->ArgName("rows")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
