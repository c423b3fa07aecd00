// The due list's fit at a month's rows (13 000 rows of the due list's columns at 20 points,
// each row at least 60 pixels high): every column as wide as its widest text, narrowed to the
// list's width where it must and wrapped, against the fill of the same rows it follows (the
// cells the user sees at all). The ratio says what the fit adds to the fill. And the places a
// line may end in the same rows' texts, which the fit measures and wraps at, against the
// places after their blanks alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <array>
#include <memory>

#include "core/data/view_fillers.h"
#include "gdi/line_breaks.h"
#include "grid/ledger_grid.h"

namespace {

constexpr int kRows = 13000;
constexpr float kLeastHeight = 60;  // pixels, as the due list asks

// Texts shaped as the generated site's due rows: numbers, a facility, a date, the assigned
// staff one per line, the check and the frequency rule.
QStringList dueRow(int r) {
    static const std::array<const char*, 6> kinds = {
        "Infusion Pump", "Generator", "Air Conditioner", "Lift", "Fire Extinguisher", "Boiler"};
    static const std::array<const char*, 4> checks = {"Check the seals and gaskets",
                                                      "Test the alarm", "Replace the filters",
                                                      "Inspect the wiring and the earth bonding"};
    return {QString::number(r + 1),
            QString::number(1 + r * 7 % 9000),
            QStringLiteral("%1 No. %2").arg(QLatin1String(kinds[size_t(r % 6)])).arg(r % 400),
            QStringLiteral("%1/12/2026 08:00:00").arg(1 + r % 28, 2, 10, QLatin1Char('0')),
            QStringLiteral("Mr Okafor Chen | +2547166%1\r\nMrs Quist Moses | +2547502%2")
                .arg(r % 10000, 5, 10, QLatin1Char('0'))
                .arg(r * 3 % 10000, 5, 10, QLatin1Char('0')),
            QLatin1String(checks[size_t(r % 4)]),
            QStringLiteral("Every  %1 Week(s) On Monday").arg(1 + r % 4)};
}

const std::vector<QStringList>& dueRows() {
    static const std::vector<QStringList> rows = [] {
        std::vector<QStringList> made;
        for (int r = 0; r < kRows; ++r)
            made.push_back(dueRow(r));
        return made;
    }();
    return rows;
}

struct DueList {
    grid::LedgerGrid grid;
    const std::vector<QStringList>& rows = dueRows();

    DueList() {
        grid.resize(1150, 560);
        grid.show();
        QApplication::processEvents();
    }

    // The rows as the list loads them, with drawing off.
    void fill() {
        grid.setRedraw(false);
        grid::GridModel& m = grid.model();
        static_cast<void>(m.ClearAll());
        const char* captions[] = {"maintainance_id", "facility_id",    "facility_description",
                                  "nextdue_date",    "assigned_staff", "check",
                                  "detail"};
        for (const char* caption : captions) {
            grid::ColumnSpec wanted;
            wanted.Caption = QString::fromLatin1(caption);
            m.AddColumn(wanted);
        }
        grid.Font()->setSize(20);
        for (const QStringList& row : rows)
            m.AddRowCells(row, {});
    }
};

DueList& list() {
    static std::unique_ptr<DueList> made;
    if (!made) {
        made = std::make_unique<DueList>();
        qAddPostRoutine([] { made.reset(); });
    }
    return *made;
}

// The list is made before the first pass: made inside it, its rows and window were timed as
// that pass's fill, which a loaded machine then kept as the only pass.
void BM_DueListFill(benchmark::State& state) {
    list();
    for ([[maybe_unused]] auto _ : state) {
        list().fill();
        // Not timed: shown at the grid's own row heights, which the fit replaces.
        state.PauseTiming();
        list().grid.setRedraw(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DueListFill)->Unit(benchmark::kMillisecond);

void BM_DueListFillAndFit(benchmark::State& state) {
    list();
    for ([[maybe_unused]] auto _ : state) {
        list().fill();
        modDB::FitLedgerGrid(&list().grid, kLeastHeight);
    }
}
BENCHMARK(BM_DueListFillAndFit)->Unit(benchmark::kMillisecond);

// The two walks take turns, five times each, and are judged by their medians: a few
// milliseconds each, their ratio would follow the machine's load from one moment to the next.
// The rows are made before the first pass, as the list is.
constexpr int kWalkRepetitions = 5;

// Every place a line may end in every text of the rows.
void BM_DueListLineBreaks(benchmark::State& state) {
    dueRows();
    for ([[maybe_unused]] auto _ : state) {
        qsizetype places = 0;
        for (const QStringList& row : dueRows())
            for (const QString& text : row) {
                gdi::LineBreaks breaks(text);
                while (breaks.next() >= 0)
                    ++places;
            }
        benchmark::DoNotOptimize(places);
    }
}
BENCHMARK(BM_DueListLineBreaks)->Unit(benchmark::kMillisecond)->Repetitions(kWalkRepetitions);

// The places after each run of blanks alone, and each text's end, found the same way.
void BM_DueListBlankBreaks(benchmark::State& state) {
    dueRows();
    for ([[maybe_unused]] auto _ : state) {
        qsizetype places = 0;
        for (const QStringList& row : dueRows())
            for (const QString& text : row) {
                qsizetype at = 0;
                while (at < text.size()) {
                    while (at < text.size() && !text[at].isSpace())
                        ++at;
                    while (at < text.size() && text[at].isSpace())
                        ++at;
                    ++places;
                }
            }
        benchmark::DoNotOptimize(places);
    }
}
BENCHMARK(BM_DueListBlankBreaks)->Unit(benchmark::kMillisecond)->Repetitions(kWalkRepetitions);

}  // namespace
