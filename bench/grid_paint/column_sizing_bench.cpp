// Sizing every column of the facilities list to its widest text (10 000 rows of the columns
// the Facilities window shows, in its 12-point Calibri) as the window's fit does, against
// measuring the text of every cell column by column, which is what the sizing did before
// (with more besides) and what its result must equal.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <memory>

#include "gdi/dc.h"
#include "gdi/text.h"
#include "grid/ledger_grid.h"

namespace {

constexpr int kRows = 10000;

struct FacilitiesList {
    grid::LedgerGrid grid;

    FacilitiesList() {
        grid.resize(1000, 500);
        grid::GridModel& m = grid.model();
        const char* captions[] = {"Facility_Id", "Facility_Description",   "Location",
                                  "Category",    "Last_Maintainance_Date", "Location_Id",
                                  "Category_Id"};
        for (const char* caption : captions) {
            grid::ColumnSpec wanted;
            wanted.Caption = QString::fromLatin1(caption);
            m.AddColumn(wanted);
        }
        grid.Font()->setName(QStringLiteral("Calibri"));
        grid.Font()->setSize(12);
        grid.CalcMetrics();
        const std::array<const char*, 6> categories = {
            "Generators", "Air Conditioners", "Lifts", "Fire Extinguishers", "Boilers", "Pumps"};
        const std::array<const char*, 4> blocks = {"Main Block", "East Wing", "Annex", "Ward"};
        for (int r = 1; r <= kRows; ++r) {
            const int location = 1 + (r * 7) % 40, category = 1 + (r * 13) % 30;
            m.AddRow(grid::RowSpec{
                QStringLiteral("%1\t%2 No. %1\t%3 Floor %4\t%2\t2026-%5-%6 %7:00:00\t%8\t%9")
                    .arg(r)
                    .arg(QString::fromLatin1(categories[size_t(category % 6)]))
                    .arg(QString::fromLatin1(blocks[size_t(location % 4)]))
                    .arg(location / 4)
                    .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + r % 28, 2, 10, QLatin1Char('0'))
                    .arg(7 + r % 11, 2, 10, QLatin1Char('0'))
                    .arg(location)
                    .arg(category)});
        }
    }
};

FacilitiesList& list() {
    static std::unique_ptr<FacilitiesList> made;
    if (!made) {
        made = std::make_unique<FacilitiesList>();
        qAddPostRoutine([] { made.reset(); });
    }
    return *made;
}

void BM_FacilitiesColumnsAutoSized(benchmark::State& state) {
    grid::LedgerGrid& grid = list().grid;
    for ([[maybe_unused]] auto _ : state)
        static_cast<void>(grid.ColWidthAutoSize(-1));
}
BENCHMARK(BM_FacilitiesColumnsAutoSized)->Unit(benchmark::kMillisecond);

// Every cell's text measured in the cell font, the widest kept per column.
void BM_FacilitiesEveryCellMeasured(benchmark::State& state) {
    const grid::GridModel& m = list().grid.model();
    QImage image(QSize(8, 8), QImage::Format_RGB32);
    gdi::DC dc(image);
    dc.SelectObject(gdi::CreateFont(QStringLiteral("Calibri"), 12));
    for ([[maybe_unused]] auto _ : state) {
        for (int c = 0; c < m.Cols(); ++c) {
            int widest = 0;
            for (int r = 0; r < m.Rows(); ++r)
                widest = std::max(
                    widest, gdi::GetTextExtentPoint32(dc, m.rowAt(r).Cells[size_t(c)].Text).cx);
            benchmark::DoNotOptimize(widest);
        }
    }
}
BENCHMARK(BM_FacilitiesEveryCellMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
