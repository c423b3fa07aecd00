// LedgerGrid against Qt's item views, side by side in one run (the load from SQLite is in
// grid_fill/):
// - sorting 1 000 000 rows by a numeric and by a text column: Sort against
//   QSortFilterProxyModel::sort over the same values; by a Boolean column (half its keys
//   equal to each other) against the numeric sort;
// - bringing a row 500 000 rows below the view into it against a row just below the view;
// - the grid's memory per row at 1 000 000 rows of 6 columns.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractTableModel>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>

#include "grid/input/grid_navigation.h"
#include "grid/ledger_grid.h"

namespace {

constexpr int kSortRows = 1000000;

// ---- Sorting

struct SortData {
    std::vector<double> numbers;
    std::vector<QString> texts;
    SortData() {
        QRandomGenerator random(11);
        static const char* words[] = {"pump",    "Valve", "filter", "Boiler", "fan",
                                      "Chiller", "duct",  "Motor",  "belt",   "Sensor"};
        numbers.reserve(kSortRows);
        texts.reserve(kSortRows);
        for (int i = 0; i < kSortRows; ++i) {
            numbers.push_back(double(random.bounded(1000000)) / 100);
            texts.push_back(QString::fromLatin1(words[random.bounded(10)]) + QLatin1Char(' ') +
                            QString::number(random.bounded(100000)));
        }
    }
};

const SortData& sortData() {
    static const SortData data;
    return data;
}

class NullView final : public grid::GridView {
  public:
    ax::AfterHost DrawGrid(bool, bool) override { return {}; }
    void CalcMetrics() override {}
    void SetScrollBars() override {}
    int32_t SBGetValue(int32_t) override { return 0; }
    void SBSetValue(int32_t, int32_t) override {}
    void ScrollCellIntoView(int32_t, int32_t) override {}
    std::optional<int32_t> MeasureRowHeight(int32_t) override { return std::nullopt; }
    int32_t VisibleWidth() override { return 9000; }
    grid::Commit commitEdit(bool) override { return grid::Commit::Stored; }
    void EndEdit() override {}
    std::optional<int32_t> ImageIndexOfKey(const QString&) override { return std::nullopt; }
    std::optional<QString> ImageKeyOfIndex(int32_t) override { return std::nullopt; }
    ax::AfterHost ColForceFit() override { return {}; }
    ax::AfterHost DoEvents() override { return {}; }
};

struct FilledModel {
    NullView view;
    grid::GridEvents events;
    grid::GridModel model{view, events};
    explicit FilledModel(int columns) {
        model.setSetting(&grid::GridSettings::CacheIncrement, kSortRows);
        // Rows as high as the grid's default font makes them (a view with no metrics leaves
        // them 0 pixels high, which no view would ever fill).
        model.setDefaultRowHeight(20);
        for (int c = 0; c < columns; ++c) {
            grid::ColumnSpec wanted;
            wanted.DataType = c == 0 ? grid::lgNumeric : grid::lgString;
            model.AddColumn(wanted);
        }
        const SortData& data = sortData();
        QStringList texts;
        for (int i = 0; i < kSortRows; ++i) {
            texts.clear();
            // Every cell owns its text, as it does after a load.
            const QString& text = data.texts[size_t(i)];
            texts << QString::number(data.numbers[size_t(i)]);
            for (int c = 1; c < columns; ++c)
                texts << QString(text.constData(), text.size());
            model.AddRowCells(texts, {});
        }
    }
};

FilledModel& sortModel() {
    static FilledModel filled(2);
    return filled;
}

void BM_Sort_LedgerGrid(benchmark::State& state) {
    grid::GridModel& model = sortModel().model;
    const int32_t col = int32_t(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        static_cast<void>(
            model.Sort(col, grid::lgSTNormal));  // back to the order the rows were added in
        state.ResumeTiming();
        static_cast<void>(model.Sort(col, grid::lgSTDescending));
    }
}
// Each sort is measured three times, one sort a time, and the medians compared: the sorts'
// times taking turns with the proxy model's, a change in the machine's speed between one side
// and the other does not decide their ratio.
constexpr int kSortRepetitions = 3;
BENCHMARK(BM_Sort_LedgerGrid)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"text"})
    ->Iterations(1)
    ->Repetitions(kSortRepetitions)
    ->Unit(benchmark::kMillisecond);

// A Boolean column: every other row checked, so each key is shared by half the rows.
void BM_Sort_LedgerGrid_Boolean(benchmark::State& state) {
    static FilledModel filled(1);
    grid::GridModel& model = filled.model;
    static const bool checked = [&] {
        model.LetColType(0, grid::lgBoolean);
        for (int32_t i = 0; i <= model.lastRow(); i += 2)
            static_cast<void>(model.LetCellChecked(i, 0, true));
        return true;
    }();
    benchmark::DoNotOptimize(checked);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        static_cast<void>(
            model.Sort(0, grid::lgSTNormal));  // back to the order the rows were added in
        state.ResumeTiming();
        static_cast<void>(model.Sort(0, grid::lgSTDescending));
    }
}
BENCHMARK(BM_Sort_LedgerGrid_Boolean)
    ->Iterations(1)
    ->Repetitions(kSortRepetitions)
    ->Unit(benchmark::kMillisecond);

// The first row of a 400-pixel view that shows the row, the view at the top of the grid.
void BM_ScrollRowIntoView(benchmark::State& state) {
    const grid::GridModel& model = sortModel().model;
    grid::HitGeometry geometry;
    geometry.HeaderBottom = 20;
    const auto row = int32_t(state.range(0));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(grid::RowScrollValue(model, geometry, row, 400));
}
BENCHMARK(BM_ScrollRowIntoView)->ArgName("row")->Arg(30)->Arg(kSortRows / 2);

// The same values in a plain table model: numbers as numbers, texts as texts.
class ValuesModel final : public QAbstractTableModel {
  public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kSortRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const size_t row = size_t(index.row());
        if (index.column() == 0) return sortData().numbers[row];
        return sortData().texts[row];
    }
};

void BM_Sort_QSortFilterProxyModel(benchmark::State& state) {
    ValuesModel source;
    QSortFilterProxyModel proxy;
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSortLocaleAware(true);
    proxy.setSourceModel(&source);
    const int col = int(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        proxy.sort(-1);
        state.ResumeTiming();
        proxy.sort(col, Qt::AscendingOrder);
    }
}
BENCHMARK(BM_Sort_QSortFilterProxyModel)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"text"})
    ->Iterations(1)
    ->Repetitions(kSortRepetitions)
    ->Unit(benchmark::kMillisecond);

// ---- Memory

void BM_MemoryPerRow_1M_6Columns(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto filled = std::make_unique<FilledModel>(6);
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_row"] = double(after - before) / kSortRows;
        benchmark::DoNotOptimize(filled->model.Rows());
    }
}
BENCHMARK(BM_MemoryPerRow_1M_6Columns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
