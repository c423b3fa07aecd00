// A benchmark whose repetition fails ends alone, with its message: Google Benchmark goes on to
// the program's other benchmarks and reports every run, wherever in its repetition the failure
// came and whichever repetition it came in. Before, a repetition that failed before its loop,
// or a first repetition that failed, aborted the whole program.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/failed_repetitions.h"

namespace bench {
namespace {

// Keeps the runs it is handed instead of printing them, so that the test can check them once the
// benchmarks are over. ReportRuns appends, since the library may call it several times.
class CollectedRuns final : public benchmark::BenchmarkReporter {
  public:
    // The library goes on to run the benchmarks only when this answers true.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& reported) override {
        runs.insert(runs.end(), reported.begin(), reported.end());
    }
    std::vector<Run> runs;
};

// ByHand has no branch in failingAs: that failure comes from the environment variable set in the
// test.
enum class Where { BeforeTheLoop, InTheLoop, AfterTheLoop, ByItsOwnCall, ByHand };

struct Case {
    const char* what;
    Where where;
    int failing;  // the repetition, from 1
    const char* message;
};

// Three repetitions leave one before and one after a failing second one; four iterations let a
// failure in the second cut the loop short.
constexpr int kRepetitions = 3;
constexpr int kIterations = 4;

// The body of a benchmark that fails as the case says, in its failing repetition.
Body failingAs(const Case& c) {
    // Shared by the copies std::function may make of the body, so that they keep one count. With
    // fixed iterations the body runs once a repetition, and the count is the repetition's number.
    auto repetition = std::make_shared<int>(0);
    return [c, repetition](benchmark::State& state) {
        const bool failing = ++*repetition == c.failing;
        if (failing && c.where == Where::BeforeTheLoop) throw std::runtime_error(c.message);
        if (failing && c.where == Where::ByItsOwnCall) {
            state.SkipWithError(c.message);
            return;
        }
        int iteration = 0;
        for ([[maybe_unused]] auto _ : state) {
            // Counts only in the failing repetition: its first iteration records a time, its
            // second throws.
            if (failing && c.where == Where::InTheLoop && ++iteration == 2)
                throw std::runtime_error(c.message);
            state.SetIterationTime(0.001);
        }
        if (failing && c.where == Where::AfterTheLoop) throw std::runtime_error(c.message);
    };
}

void repeated(benchmark::internal::Benchmark* b) {
    b->Iterations(kIterations)->Repetitions(kRepetitions)->UseManualTime();
}

TEST(FailedRepetition, EndsItsBenchmarkAloneWithItsMessage) {
    const Case cases[] = {
        {"before the loop, in the first", Where::BeforeTheLoop, 1, "no site"},
        {"before the loop, in the second", Where::BeforeTheLoop, 2, "no site"},
        {"inside the loop, in the first", Where::InTheLoop, 1, "no paint came"},
        {"inside the loop, in the last", Where::InTheLoop, 3, "no paint came"},
        {"after the loop, in the first", Where::AfterTheLoop, 1, "no rows shown"},
        {"by Google Benchmark's own call, in the first", Where::ByItsOwnCall, 1, "a box showed"},
        {"by hand, in the first", Where::ByHand, 1, "failed by hand (BRANTISOL_BENCH_FAIL)"},
        {"by hand, in the second", Where::ByHand, 2, "failed by hand (BRANTISOL_BENCH_FAIL)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry is the whole program's; without this, each case would run the benchmarks of
        // the cases before it again.
        benchmark::ClearRegisteredBenchmarks();
        // Set only around the registration, so these cases pass only if registerBenchmark reads
        // the variable there.
        if (c.where == Where::ByHand)
            setenv("BRANTISOL_BENCH_FAIL", ("Failing#" + std::to_string(c.failing)).c_str(), 1);
        registerBenchmark("Failing", failingAs(c))->Apply(repeated);
        unsetenv("BRANTISOL_BENCH_FAIL");
        // Registered second and directly with the library, to show that the program goes on after
        // the failing benchmark.
        benchmark::RegisterBenchmark("Other", [](benchmark::State& state) {
            for ([[maybe_unused]] auto _ : state)
                state.SetIterationTime(0.002);
        })->Apply(repeated);
        CollectedRuns collected;
        benchmark::RunSpecifiedBenchmarks(&collected);

        std::vector<const benchmark::BenchmarkReporter::Run*> failing, other;
        int otherMedians = 0;
        for (const auto& run : collected.runs) {
            const bool isOther = run.run_name.function_name == "Other";
            // Of the aggregates only Other's median is counted; the failing benchmark's are passed
            // over.
            if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
                otherMedians += isOther && run.aggregate_name == "median";
            else
                (isOther ? other : failing).push_back(&run);
        }
        ASSERT_EQ(failing.size(), size_t(kRepetitions));
        for (int repetition = 1; repetition <= kRepetitions; ++repetition) {
            SCOPED_TRACE("repetition " + std::to_string(repetition));
            const auto& run = *failing[size_t(repetition - 1)];
            EXPECT_EQ(run.iterations, kIterations);
            // With a failing repetition of 2, repetition 1 has no error and repetitions 2 and 3
            // have one.
            EXPECT_EQ(run.error_occurred, repetition >= c.failing);
            if (repetition == c.failing) {
                EXPECT_EQ(run.error_message, c.message);
            } else if (repetition > c.failing) {
                // A failure by SkipWithError throws nothing, so the later repetitions say only
                // "failed" in place of its message.
                EXPECT_EQ(run.error_message,
                          "not run: repetition " + std::to_string(c.failing) + " failed: " +
                              (c.where == Where::ByItsOwnCall ? "failed" : c.message));
            }
        }
        ASSERT_EQ(other.size(), size_t(kRepetitions));
        for (const auto* run : other)
            EXPECT_FALSE(run->error_occurred);
        // One median means that Other's repetitions were aggregated, and once only.
        EXPECT_EQ(otherMedians, 1);
    }
    benchmark::ClearRegisteredBenchmarks();
}

}  // namespace
}  // namespace bench
