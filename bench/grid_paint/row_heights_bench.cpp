// Automatic row heights of a long word-wrapped list at a large font, as the due list shows a
// month (13 000 rows at 20 points, each row at least 60 pixels): every row measured before the
// list shows, against the rows measured as they are reached (here: the first page painted).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "grid/ledger_grid.h"

namespace {

constexpr int kRows = 13000;
constexpr float kLeastHeight = 60;  // pixels

struct DueLikeList {
    grid::LedgerGrid grid;

    DueLikeList() {
        grid.resize(1300, 600);
        grid::GridModel& m = grid.model();
        const char* captions[] = {"Facility", "Description", "Activity", "Due"};
        const int widths[] = {260, 420, 300, 200};  // pixels
        for (int c = 0; c < 4; ++c) {
            grid::ColumnSpec wanted;
            wanted.Caption = QString::fromLatin1(captions[c]);
            wanted.Width = float(widths[c] * 15);
            m.AddColumn(wanted);
        }
        grid.Font()->setSize(20);
        grid.CalcMetrics();
        for (int r = 0; r < kRows; ++r) {
            m.AddRow(grid::RowSpec{
                QStringLiteral("Generator #%1 = main\t%2\tService check %3\t%4 Dec 2026")
                    .arg(r)
                    .arg(QStringLiteral("Diesel standby set in plant room ").repeated(1 + r % 3))
                    .arg(r % 17)
                    .arg(1 + r % 28)});
        }
        m.setSetting(&grid::GridSettings::AllowWordWrap, true);
        for (int c = 0; c < 4; ++c)
            m.LetColWordWrap(c, true);
        grid.setRedraw(true);
        grid.show();
        grid.scrollBars().Setup(&grid);
        QApplication::processEvents();
    }
};

DueLikeList& list() {
    static std::unique_ptr<DueLikeList> made;
    if (!made) {
        made = std::make_unique<DueLikeList>();
        qAddPostRoutine([] { made.reset(); });
    }
    return *made;
}

// Both lay the list out with drawing off and paint it once when drawing comes back on.
void BM_DueListRowHeights_Eager(benchmark::State& state) {
    grid::LedgerGrid& grid = list().grid;
    grid::GridModel& m = grid.model();
    for ([[maybe_unused]] auto _ : state) {
        grid.setRedraw(false);
        for (int32_t r = 0; r < kRows; ++r) {
            static_cast<void>(m.LetRowHeight(r, -1));
            if (m.RowHeight(r) < kLeastHeight) static_cast<void>(m.LetRowHeight(r, kLeastHeight));
        }
        grid.setRedraw(true);
    }
}
BENCHMARK(BM_DueListRowHeights_Eager)->Unit(benchmark::kMillisecond);

void BM_DueListRowHeights_Lazy(benchmark::State& state) {
    grid::LedgerGrid& grid = list().grid;
    for ([[maybe_unused]] auto _ : state) {
        grid.setRedraw(false);
        static_cast<void>(grid.model().LetRowHeightsAutomatic(kLeastHeight));
        grid.setRedraw(true);
    }
}
BENCHMARK(BM_DueListRowHeights_Lazy)->Unit(benchmark::kMillisecond);

}  // namespace
