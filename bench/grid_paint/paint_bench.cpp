// Repainting a visible 1200 x 800 grid of 6 columns at 1 000, 100 000 and 1 000 000 rows:
// LedgerGrid's painter against a QTableView over a QAbstractTableModel that serves the
// same cell texts, side by side in one run. The grid paints only the rows in view, so its
// cost should not grow with the row count.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "grid/ledger_grid.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kColumns = 6;

// The grid's own texts, served to the item view.
class GridTexts final : public QAbstractTableModel {
  public:
    explicit GridTexts(const grid::GridModel& m) : m_(m) {}
    int rowCount(const QModelIndex& = {}) const override { return m_.Rows(); }
    int columnCount(const QModelIndex& = {}) const override { return m_.Cols(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return m_.rowAt(index.row()).Cells[size_t(index.column())].Text;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return m_.column(section).Heading;
    }

  private:
    const grid::GridModel& m_;
};

struct Scene {
    grid::LedgerGrid grid;
    GridTexts texts{grid.model()};
    QTableView view;

    explicit Scene(int rows) {
        grid.resize(kWidth, kHeight);
        grid.setBorderStyle(1);
        grid.look().ThemeStyle = grid::lgTSCustom3D;
        grid.look().ShowRowNumbers = true;
        grid::GridModel& m = grid.model();
        const char* captions[kColumns] = {"Asset", "Cost", "Due", "Site", "Used", "Note"};
        for (int c = 0; c < kColumns; ++c) {
            grid::ColumnSpec wanted;
            wanted.Caption = QString::fromLatin1(captions[c]);
            wanted.Width = 190 * 15;
            wanted.DataType = c == 1   ? grid::lgNumeric
                              : c == 4 ? grid::lgProgressBar
                                       : grid::lgString;
            m.AddColumn(wanted);
        }
        grid.CalcMetrics();
        for (int r = 0; r < rows; ++r) {
            m.AddRow(grid::RowSpec{QStringLiteral("Asset %1\t%2\t2026-01-%3\tSite %4\t%5\tNote")
                                       .arg(r)
                                       .arg(r * 1.5)
                                       .arg(1 + r % 28)
                                       .arg(r % 40)
                                       .arg(r % 100)});
        }
        m.setRowFlag(3, grid::rowflag::Selected, true);
        static_cast<void>(m.SetRowCol(3, m.currentColPos(), false, true));
        grid.setRedraw(true);
        grid.show();
        grid.scrollBars().Setup(&grid);
        grid.SetScrollBars();

        view.setModel(&texts);
        view.resize(kWidth, kHeight);
        for (int c = 0; c < kColumns; ++c)
            view.setColumnWidth(c, 190);
        view.verticalHeader()->setDefaultSectionSize(m.defaultRowHeight());
        view.show();
        QApplication::processEvents();
    }
};

// Scenes are kept for the run (building the large ones takes seconds) and go before the
// application does: widgets must not outlive it.
std::map<int, std::unique_ptr<Scene>>& scenes() {
    static std::map<int, std::unique_ptr<Scene>> made;
    return made;
}

Scene& scene(int rows) {
    if (scenes().empty()) qAddPostRoutine([] { scenes().clear(); });
    auto& s = scenes()[rows];
    if (!s) s = std::make_unique<Scene>(rows);
    return *s;
}

void repaint(Scene& s) {
    static_cast<void>(s.grid.DrawGrid(true, false));
    s.grid.repaint();
}

void BM_LedgerGridRepaint(benchmark::State& state) {
    Scene& s = scene(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state)
        repaint(s);
}

qint64 repaintNs(Scene& s) {
    QElapsedTimer clock;
    clock.start();
    repaint(s);
    return clock.nsecsElapsed();
}

double medianMs(std::vector<qint64>& ns) {
    if (ns.empty()) return 0;
    const auto middle = ns.begin() + std::ptrdiff_t(ns.size() / 2);
    std::nth_element(ns.begin(), middle, ns.end());
    return double(*middle) / 1e6;
}

// The repaint at a row count against the repaint of 1 000 rows, taking turns a repaint at a
// time, the side going first alternating, each side's figure the median of its repaints (the
// counters rows_ms and thousand_rows_ms): both meet the shared machine as it is in the same
// milliseconds, and a repaint the system held up moves neither. Measured as two benchmarks,
// their repetitions seconds apart, the ratio spread 0.92-1.51 from run to run, though both
// paint the same rows with the same count of instructions.
void BM_LedgerGridRepaintBesideAThousandRows(benchmark::State& state) {
    Scene& many = scene(int(state.range(0)));
    Scene& thousand = scene(1000);
    std::vector<qint64> manyNs;
    std::vector<qint64> thousandNs;
    bool manyFirst = true;
    for ([[maybe_unused]] auto _ : state) {
        if (manyFirst) {
            manyNs.push_back(repaintNs(many));
            thousandNs.push_back(repaintNs(thousand));
        } else {
            thousandNs.push_back(repaintNs(thousand));
            manyNs.push_back(repaintNs(many));
        }
        manyFirst = !manyFirst;
        state.SetIterationTime(double(manyNs.back()) / 1e9);
    }
    state.counters["rows_ms"] = medianMs(manyNs);
    state.counters["thousand_rows_ms"] = medianMs(thousandNs);
}

// The same repaint with the cost column shown through "#,##0.00" and the due date through
// "dd mmm yyyy": what formatted cells add.
void BM_LedgerGridRepaintFormatted(benchmark::State& state) {
    Scene& s = scene(int(state.range(0)));
    grid::GridModel& model = s.grid.model();
    static_cast<void>(model.LetColFormat(1, QStringLiteral("#,##0.00")));
    static_cast<void>(model.LetColFormat(2, QStringLiteral("dd mmm yyyy")));
    for ([[maybe_unused]] auto _ : state) {
        static_cast<void>(s.grid.DrawGrid(true, false));
        s.grid.repaint();
    }
    static_cast<void>(model.LetColFormat(1, QString()));
    static_cast<void>(model.LetColFormat(2, QString()));
}

void BM_QTableViewRepaint(benchmark::State& state) {
    Scene& s = scene(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state)
        s.view.viewport()->repaint();
}

// Down with the current row far below the view (the view at the top of 1 000 000 rows): the
// row is brought into view and painted, at a cost that must not grow with the distance.
void BM_LedgerGridDownToAFarRow(benchmark::State& state) {
    Scene& s = scene(1000000);
    grid::GridModel& m = s.grid.model();
    const auto below = int32_t(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        s.grid.scrollBars().SBSetValue(1, 0);
        static_cast<void>(s.grid.DrawGrid(true, false));
        static_cast<void>(m.SetRowCol(below - 1, m.currentColPos(), false, true));
        s.grid.interaction().sync();
        state.ResumeTiming();
        int key = 40;
        static_cast<void>(s.grid.interaction().keys().KeyDown(key, 0));
    }
}
BENCHMARK(BM_LedgerGridDownToAFarRow)
    ->ArgName("row")
    ->Arg(60)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond);

// The repaints compared are repeated, taking turns, and their medians compared: a repaint
// takes a few milliseconds, and one slow moment of the machine would otherwise decide a ratio.
constexpr int kRepaintRepetitions = 5;
BENCHMARK(BM_LedgerGridRepaint)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Repetitions(kRepaintRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LedgerGridRepaintBesideAThousandRows)
    ->Arg(1000000)
    ->UseManualTime()
    ->Repetitions(kRepaintRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LedgerGridRepaintFormatted)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QTableViewRepaint)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Repetitions(kRepaintRepetitions)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
