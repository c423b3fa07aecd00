// The next-due engine over 10 000 rules of mixed forms, as the start-up due check rolls every
// overdue rule forward from the present. Beside it, in the same run: writing the same number
// of dates in the display format alone, the least any engine that writes its result must do.

#include <benchmark/benchmark.h>

#include <QStringList>

#include "core/due_rules/next_due_engine.h"

namespace {

constexpr int kRules = 10000;

// Every form of rule the frequency-type window writes, with varied intervals and names.
QStringList mixedRules() {
    const QStringList weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    const QStringList ordinals{"First", "Second", "Third", "Fourth", "Last"};
    QStringList rules;
    for (int i = 0; i < kRules; ++i) {
        const int n = i % 5 + 1;
        const QString& weekday = weekdays[i % 7];
        const QString ordinalName = i % 3 == 0 ? QStringLiteral("Day") : weekday;
        switch (i % 6) {
            case 0:
                rules << QString("Every  %1 Day(s)").arg(n);
                break;
            case 1:
                rules << QString("Every  %1 Week(s) On %2").arg(n).arg(weekday);
                break;
            case 2:
                rules << QString("Every %1 Month(s), On Day %2").arg(n).arg(i % 28 + 1);
                break;
            case 3:
                rules << QString("Every %1 Month(s), On The %2 %3")
                             .arg(n)
                             .arg(ordinals[i % 5], ordinalName);
                break;
            case 4:
                rules << QString("Every %1 Year(s),  %2 %3")
                             .arg(n)
                             .arg(months[i % 12])
                             .arg(i % 28 + 1);
                break;
            case 5:
                rules << QString("Every %1 Year(s), %2 %3 Of %4")
                             .arg(n)
                             .arg(ordinals[i % 5], ordinalName, months[i % 12]);
                break;
        }
    }
    return rules;
}

const regional::RegionalSettings& british() {
    static const regional::RegionalSettings settings(
        QLocale(QLocale::English, QLocale::UnitedKingdom));
    return settings;
}

void BM_DueCheckEngine(benchmark::State& state) {
    const maintenance::NextDueEngine engine(british());
    const QStringList rules = mixedRules();
    // The 15th of this month at the time of day: every rule of the mix has a date, whatever
    // day the bench runs on (the yearly ordinal forms have none from the 31st into a shorter
    // month).
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime start(QDate(now.date().year(), now.date().month(), 15), now.time());
    int computed = 0;
    for ([[maybe_unused]] auto _ : state) {
        computed = 0;
        for (const QString& rule : rules) {
            bool invalidDate = false;
            const auto next = engine.LexicalAnalyser(rule, start, invalidDate);
            computed += next.computed();
            benchmark::DoNotOptimize(next.text.data());
        }
    }
    if (computed != kRules) state.SkipWithError("a rule of the mix gave no date");
    state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_DueCheckEngine)->Unit(benchmark::kMillisecond);

void BM_WritingDatesOnly(benchmark::State& state) {
    const maintenance::NextDueEngine engine(british());
    const QDate today = QDate::currentDate();
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < kRules; ++i)
            benchmark::DoNotOptimize(
                british().format(today.addDays(i % 400), engine.DisplayDateFormat()).data());
    }
    state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_WritingDatesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
