// The benchmark summary reads every goal of its table and judges it from a run's results: a
// ratio above its goal, a figure over its time, a goal the run did not measure or one whose
// benchmark failed is missed. A results file cut off anywhere gives the runs it holds whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ratio_table.h"
#include "run_results.h"
#include "verdicts.h"

namespace benchsummary {
namespace {

// One row of the table and what parsing it must give. A row without a reference is a figure alone,
// judged by a time.
struct TableCase {
    const char* row;
    const char* measured;
    const char* reference;
    double most;  // -1: no goal
    bool time;
};

TEST(SummaryTable, ReadsPairsFiguresAndTheirGoals) {
    // Time goals come out in milliseconds whatever unit the row uses: 100 us becomes 0.1 and 1.5 s
    // becomes 1500. A comma belongs to the label, and blanks before a semicolon are dropped.
    // Slashes and colons in a benchmark's name are kept as they stand.
    const TableCase cases[] = {
        {"Grid fill vs Qt; BM_Fill; BM_Qt", "BM_Fill", "BM_Qt", -1, false},
        {"Grid fill vs Qt [1.2]; BM_Fill; BM_Qt", "BM_Fill", "BM_Qt", 1.2, false},
        {"Base64, at least twice as fast [0.5] ; Enc/16; Qt/16", "Enc/16", "Qt/16", 0.5, false},
        {"Return to the due list [1500 ms]; BM_LogIn/1x:total_ms", "BM_LogIn/1x:total_ms", "", 1500,
         true},
        {"Button repaint [100 us]; BM_Button", "BM_Button", "", 0.1, true},
        {"Filter off [1.5 s]; BM_FilterOff/rows:1000", "BM_FilterOff/rows:1000", "", 1500, true},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.row);
        const Table table = parseTable(QString::fromUtf8(c.row));
        // The errors are printed on failure, since they tell why a row was refused.
        ASSERT_TRUE(table.errors.isEmpty()) << table.errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(table.lines.size(), 1u);
        const Line& line = table.lines[0];
        EXPECT_EQ(line.measured, QString::fromUtf8(c.measured));
        EXPECT_EQ(line.reference, QString::fromUtf8(c.reference));
        // The -1 of a row without a goal is turned into "no value" here; a goal of 0 or more must
        // be present.
        ASSERT_EQ(line.goal.has_value(), c.most >= 0);
        // Without a goal there is nothing to dereference below.
        if (!line.goal) continue;
        EXPECT_DOUBLE_EQ(line.goal->most, c.most);
        EXPECT_EQ(line.goal->time, c.time);
    }
}

TEST(SummaryTable, RefusesEveryLineItCannotJudgeByItsNumber) {
    const Table table = parseTable(QStringLiteral(R"(# a comment; with; semicolons

Kept [1.2]; A; B
Four sides; A; B; C
No sides
A figure without a goal; A
A figure with a ratio goal [1.2]; A
A pair with a time goal [5 ms]; A; B
A goal that is no number [fast]; A; B
A time goal on megabytes [5 ms]; A:closed_mb
A side without a name; ; B
)"));
    ASSERT_EQ(table.lines.size(), 1u);
    // Comments and blank lines count, so the number is the one an editor shows for the row.
    EXPECT_EQ(table.lines[0].number, 3);
    EXPECT_EQ(table.errors,
              QStringList({
                  QStringLiteral("line 4: not \"label; measured[; reference]\""),
                  QStringLiteral("line 5: not \"label; measured[; reference]\""),
                  QStringLiteral("line 6: a figure alone needs a goal in a time unit"),
                  QStringLiteral("line 7: a figure alone has no ratio goal"),
                  QStringLiteral("line 8: a pair's goal is a ratio, without a unit"),
                  QStringLiteral("line 9: no goal in \"[fast]\""),
                  QStringLiteral("line 10: a time goal on a counter not in milliseconds"),
                  QStringLiteral("line 11: a side without a benchmark's name"),
              }));
}

// One program's results as Google Benchmark writes them: a plain run, one in microseconds,
// repeated ones with their medians, a counter and a run that failed.
const char* const kRun = R"({
  "context": {"load_avg": [1.5, 0.75, 0.25]},
  "benchmarks": [
    {"name": "A/iterations:5/manual_time", "run_name": "A/iterations:5/manual_time",
     "run_type": "iteration", "repetitions": 1, "repetition_index": 0,
     "real_time": 2.0, "time_unit": "ms"},
    {"name": "B", "run_name": "B", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "real_time": 1000.0, "time_unit": "us"},
    {"name": "R", "run_name": "R", "run_type": "iteration", "repetitions": 3,
     "repetition_index": 0, "real_time": 1.0, "time_unit": "ms"},
    {"name": "R", "run_name": "R", "run_type": "iteration", "repetitions": 3,
     "repetition_index": 1, "real_time": 3.0, "time_unit": "ms"},
    {"name": "R", "run_name": "R", "run_type": "iteration", "repetitions": 3,
     "repetition_index": 2, "real_time": 2.5, "time_unit": "ms"},
    {"name": "R_median", "run_name": "R", "run_type": "aggregate", "aggregate_name": "median",
     "repetitions": 3, "real_time": 2.5, "time_unit": "ms"},
    {"name": "S", "run_name": "S", "run_type": "iteration", "repetitions": 2,
     "repetition_index": 0, "real_time": 2.0, "time_unit": "ms"},
    {"name": "S", "run_name": "S", "run_type": "iteration", "repetitions": 2,
     "repetition_index": 1, "real_time": 2.0, "time_unit": "ms"},
    {"name": "S_median", "run_name": "S", "run_type": "aggregate", "aggregate_name": "median",
     "repetitions": 2, "real_time": 2.0, "time_unit": "ms"},
    {"name": "L/1x", "run_name": "L/1x", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "real_time": 190.0, "time_unit": "ms", "total_ms": 1190.0},
    {"name": "E", "run_name": "E", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "error_occurred": true,
     "error_message": "the due list did not show", "real_time": 0, "time_unit": "ms"},
    {"name": "F/iterations:5/repeats:3/manual_time", "run_name": "F/iterations:5/manual_time",
     "run_type": "iteration", "repetitions": 3, "repetition_index": 0, "real_time": 4.0,
     "time_unit": "ms", "total_ms": 900.0},
    {"name": "F/iterations:5/repeats:3/manual_time", "run_name": "F/iterations:5/manual_time",
     "run_type": "iteration", "repetitions": 3, "repetition_index": 1, "error_occurred": true,
     "error_message": "a message box showed: \"Disk full\"", "real_time": 0, "time_unit": "ms"},
    {"name": "F/iterations:5/repeats:3/manual_time", "run_name": "F/iterations:5/manual_time",
     "run_type": "iteration", "repetitions": 3, "repetition_index": 2, "error_occurred": true,
     "error_message": "not run: repetition 2 failed", "real_time": 0, "time_unit": "ms"}
  ]})";

TEST(SummaryVerdicts, MarksEachGoalMetOrMissed) {
    Results results;
    // ASSERT rather than EXPECT, as the cases below would all fail for the same reason if the
    // sample were not read.
    ASSERT_EQ(readResults(QStringLiteral("bench_sample"), kRun, results), Read::Whole);
    ASSERT_EQ(results.programs.size(), 1u);
    EXPECT_EQ(results.programs[0].program, QStringLiteral("bench_sample"));
    // The load averages are shown with two decimals, so 1.5 becomes "1.50".
    EXPECT_EQ(results.programs[0].load, QStringLiteral("1.50 0.75 0.25"));

    struct Case {
        const char* row;
        const char* shown;
        bool missed;
    };
    // R's median is 2.5 and S's is 2.0, giving 1.25. The spread pairs repetitions by index:
    // 1.0/2.0 is 0.50 and 3.0/2.0 is 1.50, while R's third has no partner in S. Against B only the
    // first repetition pairs, hence "single". B's 1000 us is read as 1 ms. F's first repetition
    // ran through with total_ms at 900, under the goal of 1500, yet the failure of repetition 2
    // decides, and its message is kept over the later "not run" one.
    const Case cases[] = {
        {"Met [2.5]; A; B", "2.00  (single; 2.00 ms / 1.00 ms)  met", false},
        {"Exactly met [2.0]; A; B", "2.00  (single; 2.00 ms / 1.00 ms)  met", false},
        {"Missed [1.5]; A; B", "2.00  (single; 2.00 ms / 1.00 ms)  MISSED", true},
        {"Faster, met [0.5]; B; A", "0.50  (single; 1.00 ms / 2.00 ms)  met", false},
        {"No goal; A; B", "2.00  (single; 2.00 ms / 1.00 ms)", false},
        {"Repeated [1.2]; R; S", "1.25  (0.50-1.50; 2.50 ms / 2.00 ms)  MISSED", true},
        {"Repeated against one run [3.0]; R; B", "2.50  (single; 2.50 ms / 1.00 ms)  met", false},
        {"Figure met [3 ms]; A", "2.00 ms  (single)  met", false},
        {"Figure missed [1 ms]; A", "2.00 ms  (single)  MISSED", true},
        {"Figure of repetitions [3 ms]; R", "2.50 ms  (1.00 ms-3.00 ms)  met", false},
        {"Return [1.5 s]; L/1x:total_ms", "1190.0 ms  (single)  met", false},
        {"Return [1000 ms]; L/1x:total_ms", "1190.0 ms  (single)  MISSED", true},
        {"Unmeasured reference [1.0]; A; Gone", "missing (Gone)  MISSED", true},
        {"Failed run [1.0]; E; A", "failed (E): the due list did not show  MISSED", true},
        {"Failed reference [3.0]; A; F",
         "failed (F, repetition 2 of 3): a message box showed: \"Disk full\"  MISSED", true},
        {"Counter of a failed benchmark [1500 ms]; F:total_ms",
         "failed (F, repetition 2 of 3): a message box showed: \"Disk full\"  MISSED", true},
        {"Failed without a goal; F; A",
         "failed (F, repetition 2 of 3): a message box showed: \"Disk full\"", false},
        {"Unmeasured figure [5 ms]; Gone", "missing (Gone)  MISSED", true},
        {"Unmeasured without a goal; Gone; A", "missing (Gone)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Table table = parseTable(QString::fromUtf8(c.row));
        // Guards the lines[0] below: a row that was refused would leave no line.
        ASSERT_EQ(table.lines.size(), 1u);
        const Verdict verdict = judge(table.lines[0], results);
        EXPECT_EQ(verdict.shown, QString::fromUtf8(c.shown));
        // A row without a goal is not missed even when its benchmark failed or was not measured;
        // only the shown text tells of it.
        EXPECT_EQ(verdict.missed, c.missed);
    }
}

// A counter that is 0 in every repetition has no coefficient of variation: Google Benchmark
// writes NaN in its "_cv" aggregate (and Infinity where it divides by 0), which JSON has no
// token for. The file is read whole all the same, each such value as none, and every goal of
// the program judged.
TEST(SummaryResults, ReadsAFileWhoseAggregatesHoldNoNumber) {
    // The label holds NaN inside quotes, where it is valid JSON, so the reader meets it both there
    // and as a bare token in the same file.
    QByteArray json = R"({
  "context": {"load_avg": [0.5, 0.5, 0.5]},
  "benchmarks": [
    {"name": "B", "run_name": "B", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "real_time": 1.0, "time_unit": "ms", "label": "NaN in a text"},
)";
    // Both repetitions have equal values and a left_mb of 0, the counter whose coefficient of
    // variation is 0 divided by 0.
    for (int i = 0; i < 2; ++i)
        json += QByteArrayLiteral(R"(    {"name": "R", "run_name": "R", "run_type": "iteration",
     "repetitions": 2, "repetition_index": )") +
                QByteArray::number(i) +
                R"(, "real_time": 3.0, "time_unit": "ms", "left_mb": 0, "total_ms": 30.0},
)";
    // These aggregates are written with the same figures as the repetitions, and the name "R_" is
    // not R's own: the run_name ties them to R.
    for (const char* aggregate : {"mean", "median", "stddev"})
        json += QByteArrayLiteral(R"(    {"name": "R_", "run_name": "R", "run_type": "aggregate",
     "aggregate_name": ")") +
                aggregate + R"(", "repetitions": 2, "real_time": 3.0, "time_unit": "ms",
     "left_mb": 0, "total_ms": 30.0},
)";
    // All four spellings without a JSON token are in this last run: NaN and Infinity, each with
    // and without a minus sign.
    json +=
        R"(    {"name": "R_cv", "run_name": "R", "run_type": "aggregate", "aggregate_name": "cv",
     "aggregate_unit": "percentage", "repetitions": 2, "real_time": 0, "time_unit": "ms",
     "left_mb": NaN, "total_ms": -NaN, "rows": Infinity, "cols": -Infinity}
  ]})";
    Results results;
    // Whole matters here: the runs before the last hold no bare token, so a reader that gave up at
    // the first one could still have their figures.
    ASSERT_EQ(readResults(QStringLiteral("bench_sample"), json, results), Read::Whole);
    const Table table = parseTable(QStringLiteral(R"(Time [4 ms]; R
Counter [50 ms]; R:total_ms
Ratio [2.5]; R; B
)"));
    ASSERT_TRUE(table.errors.isEmpty());
    // Two equal repetitions still show a range, as "single" stands for fewer than two values. B
    // ran once, so the ratio has one pair: 3.0/1.0 is 3.00, over its goal of 2.5.
    const char* const shown[] = {"3.00 ms  (3.00 ms-3.00 ms)  met",
                                 "30.0 ms  (30.0 ms-30.0 ms)  met",
                                 "3.00  (single; 3.00 ms / 1.00 ms)  MISSED"};
    for (size_t i = 0; i < table.lines.size(); ++i)
        EXPECT_EQ(judge(table.lines[i], results).shown, QString::fromUtf8(shown[i]));
    // A counter of 0 is a figure, not a missing one. The comparison also fails for an absent name,
    // since an empty optional is not equal to 0.0.
    EXPECT_EQ(results.byName.value(QStringLiteral("R:left_mb")).figure, 0.0);
    // The counter "rows" appears only in the "_cv" aggregate, with no number, so it must not make
    // a name that can be looked up.
    EXPECT_FALSE(results.byName.contains(QStringLiteral("R:rows")));
}

// A program that ends while writing its results (an abort, a crash) leaves the file cut at any
// byte: inside a run, inside a text (one holding brackets and quotes, too), between runs or in
// the closing brackets. Every run written whole before the cut is read, and no other.
TEST(SummaryResults, ReadsTheWholeRunsOfAFileCutAnywhere) {
    // The context holds an array and an object of its own, so closing brackets occur before the
    // first run and must not be taken for the end of one.
    const QByteArray head =
        "{\n  \"context\": {\"load_avg\": [1.5, 0.75, 0.25], \"caches\": [{\"type\": \"Data\"}]},\n"
        "  \"benchmarks\": [\n";
    // Each pair is the name to look up and the run's JSON. R2's message has brackets, escaped
    // quotes and, right before its closing quote, an escaped backslash: a reader that took that
    // backslash as escaping the quote would run on past the end of the text. R3 is found without
    // the suffixes for iterations and manual time.
    const char* const runs[][2] = {
        {"R1", R"({"name": "R1", "run_name": "R1", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "real_time": 2.0, "time_unit": "ms", "rows": 10})"},
        {"R2", R"({"name": "R2", "run_name": "R2", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "error_occurred": true,
     "error_message": "the box \"Save]}\" showed \\", "real_time": 0, "time_unit": "ms"})"},
        {"R3", R"({"name": "R3/iterations:5/manual_time", "run_name": "R3/iterations:5/manual_time",
     "run_type": "iteration", "repetitions": 1, "repetition_index": 0, "real_time": 1.0,
     "time_unit": "ms"})"},
    };
    QByteArray json = head;
    // Offsets just past the closing brace of each run. The comma before the next run is added
    // later and is not counted, so a file cut exactly at such an offset holds that run whole.
    std::vector<qsizetype> runEnds;
    for (const auto& run : runs) {
        if (!runEnds.empty()) json += ",\n    ";
        json += run[1];
        runEnds.push_back(json.size());
    }
    json += "\n  ]\n}";

    // Both ends are included: 0 is an empty file, json.size() the complete one.
    for (qsizetype cut = 0; cut <= json.size(); ++cut) {
        // The last 40 bytes kept show where the cut fell when a case fails.
        SCOPED_TRACE(("cut after: " + json.left(cut).right(40)).toStdString());
        // New for each cut, or the runs read from an earlier one would be found again.
        Results results;
        const Read read = readResults(QStringLiteral("bench_sample"), json.left(cut), results);
        const auto whole = std::count_if(runEnds.begin(), runEnds.end(),
                                         [cut](qsizetype end) { return end <= cut; });
        // Losing just the final brace already gives CutOff, though all three runs are there. With
        // no whole run the answer is Nothing, even when the context was complete.
        EXPECT_EQ(read, cut == json.size() ? Read::Whole
                        : whole > 0        ? Read::CutOff
                                           : Read::Nothing);
        for (size_t i = 0; i < runEnds.size(); ++i) {
            const QString name = QString::fromLatin1(runs[i][0]);
            // A failed run such as R2 is kept under failures and not necessarily under byName, so
            // either place counts as read. Runs are written in order: with whole at 2, R1 and R2
            // must be found and R3 must not.
            EXPECT_EQ(results.byName.contains(name) || results.failures.contains(name),
                      qsizetype(i) < whole)
                << name.toStdString();
        }
        // The checks below look into R1 and R2, which are both there from the second run's end on.
        if (whole < 2) continue;
        // The message must come back unescaped, its brackets and final backslash intact.
        EXPECT_EQ(results.failures.value(QStringLiteral("R2")).message,
                  QStringLiteral("the box \"Save]}\" showed \\"));
        EXPECT_EQ(results.byName.value(QStringLiteral("R1:rows")).figure, 10.0);
        ASSERT_EQ(results.programs.size(), 1u);
        EXPECT_EQ(results.programs[0].load, QStringLiteral("1.50 0.75 0.25"));
    }
}

// A file cut before a repeated benchmark's median holds some of its repetitions, perhaps the
// fast ones: no goal of that benchmark is met on them, and the run is not said to meet every
// goal, also when the cut left every median whole.
TEST(SummaryResults, MeetsNoGoalOfARepeatedBenchmarkCutBeforeItsMedian) {
    const QByteArray json = R"({
  "context": {"load_avg": [0.5, 0.5, 0.5]},
  "benchmarks": [
    {"name": "B", "run_name": "B", "run_type": "iteration", "repetitions": 1,
     "repetition_index": 0, "real_time": 1.0, "time_unit": "ms"},
    {"name": "R", "run_name": "R", "run_type": "iteration", "repetitions": 3,
     "repetition_index": 0, "real_time": 1.0, "time_unit": "ms", "total_ms": 10.0},
    {"name": "R", "run_name": "R", "run_type": "iteration", "repetitions": 3,
     "repetition_index": 1, "real_time": 3.0, "time_unit": "ms", "total_ms": 30.0},
    {"name": "R", "run_name": "R", "run_type": "iteration", "repetitions": 3,
     "repetition_index": 2, "real_time": 2.5, "time_unit": "ms", "total_ms": 25.0},
    {"name": "R_mean", "run_name": "R", "run_type": "aggregate", "aggregate_name": "mean",
     "repetitions": 3, "real_time": 2.17, "time_unit": "ms", "total_ms": 21.7},
    {"name": "R_median", "run_name": "R", "run_type": "aggregate", "aggregate_name": "median",
     "repetitions": 3, "real_time": 2.5, "time_unit": "ms", "total_ms": 25.0},
    {"name": "R_stddev", "run_name": "R", "run_type": "aggregate", "aggregate_name": "stddev",
     "repetitions": 3, "real_time": 1.04, "time_unit": "ms", "total_ms": 10.4}
  ]})";
    // Where a run ends: after the n-th "}" that closes one (the context's is the first).
    const auto afterRun = [&](int n) {
        qsizetype at = json.indexOf("\"benchmarks\"");
        for (int i = 0; i <= n; ++i)
            at = json.indexOf('}', at) + 1;
        return at;
    };
    struct Cut {
        const char* where;
        // How many bytes of the file are kept.
        qsizetype at;
        const char* rCutOff;  // what a side R shows; null: its figure is read
    };
    // The end of the shown text; the test puts "missing (" and the side's name before it.
    const char* const afterOne = ": its results cut off after 1 of its 3 repetitions)";
    const char* const afterAll = ": its results cut off after 3 of its 3 repetitions)";
    // Once the third repetition is whole the count is 3 of 3, but the figure is still missing
    // until the median is read; the mean does not stand in for it. The offsets 40, 60 and -10 only
    // have to fall inside the run they name.
    const Cut cuts[] = {
        {"after its first repetition", afterRun(1), afterOne},
        {"inside its second repetition", afterRun(1) + 40, afterOne},
        {"after its last repetition", afterRun(3), afterAll},
        {"inside its mean", afterRun(3) + 60, afterAll},
        {"after its mean", afterRun(4), afterAll},
        {"inside its median", afterRun(5) - 10, afterAll},
        {"after its median", afterRun(5), nullptr},
        {"in the closing brackets", json.size() - 1, nullptr},
    };
    // R is on every line: as a figure, through a counter, and on either side of a ratio. Four of
    // the five lines have a goal, which is the 4 given to closingLine below.
    const Table table = parseTable(QStringLiteral(R"(Figure [5 ms]; R
Counter [50 ms]; R:total_ms
Measured side [9.0]; R; B
Reference side [9.0]; B; R
No goal; R; B
)"));
    ASSERT_TRUE(table.errors.isEmpty());
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        Results results;
        // A cut after the median still reads as CutOff, although every goal can then be judged.
        ASSERT_EQ(readResults(QStringLiteral("bench_sample"), json.left(cut.at), results),
                  Read::CutOff);
        QStringList missed;
        for (const Line& line : table.lines) {
            SCOPED_TRACE(line.label.toStdString());
            const Verdict verdict = judge(line, results);
            if (cut.rCutOff) {
                // The name shown is the one the line uses, "R:total_ms" for the counter, not the
                // benchmark's alone.
                const QString side =
                    line.measured.startsWith(QLatin1Char('R')) ? line.measured : line.reference;
                EXPECT_EQ(
                    verdict.shown.toStdString(),
                    "missing (" + side.toStdString() + cut.rCutOff + (line.goal ? "  MISSED" : ""));
                // The line without a goal shows the same text but has nothing to miss.
                EXPECT_EQ(verdict.missed, line.goal.has_value());
            } else {
                // With the median read, all four goals are met: 2.5 ms of 5, 25 of 50, and the
                // ratios 2.5 and 0.4, both under 9. The line without a goal ends with the bracket
                // of its spread.
                EXPECT_TRUE(
                    verdict.shown.endsWith(line.goal ? QLatin1String("  met") : QLatin1String(")")))
                    << verdict.shown.toStdString();
                EXPECT_FALSE(verdict.missed);
            }
            if (verdict.missed) missed << line.label;
        }
        // When the cut came after the median, missed is empty, and only the false passed here
        // keeps the closing line from saying that every goal was met.
        const QString last = closingLine(4, missed, false);
        EXPECT_FALSE(last.startsWith(QLatin1String("Every goal met"))) << last.toStdString();
    }
    // The same file uncut shows that the missing verdicts above came from the cut and not from the
    // data.
    Results whole;
    ASSERT_EQ(readResults(QStringLiteral("bench_sample"), json, whole), Read::Whole);
    EXPECT_EQ(judge(table.lines[0], whole).shown,
              QStringLiteral("2.50 ms  (1.00 ms-3.00 ms)  met"));
    EXPECT_EQ(closingLine(4, {}, true), QStringLiteral("Every goal met (4)."));
}

}  // namespace
}  // namespace benchsummary
