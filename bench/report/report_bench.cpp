// The facilities report's first page: composing every page before showing the first, against
// composing the first page alone and showing it while the rest waits. Rows as the site's
// register has them (10 000 facilities, five columns, descriptions that wrap now and then).

#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "report/composer.h"
#include "report/output.h"

namespace {

report::ReportLayout facilityRegister() {
    report::ReportLayout layout;
    layout.name = QStringLiteral("rptFacility");
    layout.caption = QStringLiteral("Equipments And Facilities");
    layout.title = QStringLiteral("Equipments And Facilities");
    const auto box = [](const char* field, const char* label, double weight) {
        return report::FieldBox{{QString::fromLatin1(field)}, QString::fromLatin1(label), weight};
    };
    // The boxes' order is the order of the texts in each row of facilityRows(). The description
    // has the largest weight, 3 out of 10 in all.
    layout.top = {report::Arrangement::Columns,
                  {box("Facility_Id", "Facility Id", 1),
                   box("Facility_Description", "Facility Description", 3),
                   box("Location", "Location:", 2), box("Category", "Category:", 2),
                   box("Last_Maintainance_Date", "Last_Maintainance_Date:", 2)}};
    return layout;
}

// Rows depend on their number alone, so every run composes the same report. Row 14 is in Block 14,
// floor 2 and Category 14, and as a multiple of 7 it takes the long description; 1428 of the 10
// 000 rows do.
std::vector<report::ReportRow> facilityRows() {
    std::vector<report::ReportRow> rows;
    for (int i = 1; i <= 10000; ++i) {
        report::ReportRow row;
        row.texts = {QString::number(i),
                     i % 7 ? QStringLiteral("Air conditioning unit %1").arg(i)
                           : QStringLiteral("Central chilled water pump set %1 of the plant "
                                            "room with its standby motor")
                                 .arg(i),
                     QStringLiteral("Block %1, floor %2").arg(i % 40).arg(i % 6),
                     QStringLiteral("Category %1").arg(i % 25),
                     QStringLiteral("14/03/2026 08:00:00")};
        rows.push_back(std::move(row));
    }
    return rows;
}

report::PageSetup pageSetup() {
    report::PageSetup setup;
    // A fixed date keeps the printed pages the same whatever day the benchmark runs.
    setup.printedOn = QDate(2026, 3, 14);
    setup.headerPicture = report::defaultEmblem(96);
    setup.footerPicture = report::defaultEmblem(48);
    return setup;
}

// From the rows read to the first page drawn as the preview draws it.
template <typename Compose>
void firstPageShown(benchmark::State& state, Compose compose) {
    const report::ReportLayout layout = facilityRegister();
    const std::vector<report::ReportRow> rows = facilityRows();
    const report::PageSetup setup = pageSetup();
    for ([[maybe_unused]] auto _ : state) {
        // The composer consumes its rows, so each iteration needs a fresh copy; making it is not
        // part of what is measured.
        state.PauseTiming();
        std::vector<report::ReportRow> read = rows;  // the program hands its rows over
        state.ResumeTiming();
        // Held by pointer so that it can be destroyed at a chosen point, below, while the clock is
        // stopped. Otherwise freeing the composed pages would count against the whole composition.
        auto composer = std::make_unique<report::PageComposer>(layout, std::move(read), setup);
        compose(*composer);
        const QImage first = report::renderPage(*composer, 0);
        benchmark::DoNotOptimize(first.constBits());
        state.PauseTiming();
        composer.reset();
        state.ResumeTiming();
    }
    // Composed once more in full after the timed loop, so both benchmarks report the whole
    // report's page count, even the one that composes a single page.
    state.counters["pages"] = double(report::compose(layout, rows, setup).pages.size());
}

void BM_Report_WholeComposeFirstPage(benchmark::State& state) {
    firstPageShown(state, [](report::PageComposer& composer) { composer.composeAll(); });
}
BENCHMARK(BM_Report_WholeComposeFirstPage)->Unit(benchmark::kMillisecond);

// One page is enough here because firstPageShown() renders page 0 and nothing later.
void BM_Report_IncrementalFirstPage(benchmark::State& state) {
    firstPageShown(state, [](report::PageComposer& composer) { composer.composeNextPage(); });
}
BENCHMARK(BM_Report_IncrementalFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
