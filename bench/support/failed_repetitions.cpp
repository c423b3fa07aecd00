#include "support/failed_repetitions.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace bench {
namespace {

// The repetition BRANTISOL_BENCH_FAIL names of the benchmark; 0 when none.
int repetitionFailedByHand(const std::string& name) {
    const char* value = std::getenv("BRANTISOL_BENCH_FAIL");
    if (!value) return 0;
    const std::string named(value);
    const size_t mark = named.rfind('#');
    if (mark != name.size() || named.compare(0, mark, name) != 0) return 0;
    return std::atoi(named.c_str() + mark + 1);
}

// Google Benchmark counts no iterations for a loop never begun, and once failed its state
// counts none only then: a failed repetition whose loop never began runs it (a failed state's
// loop ends at once), and counts the iterations the others count.
void endFailedRepetition(benchmark::State& state) {
    if (state.iterations() != 0) return;
    for ([[maybe_unused]] auto _ : state) {
    }
}

class Repetitions {
  public:
    Repetitions(const std::string& name, Body body)
        : failedByHand_(repetitionFailedByHand(name)), body_(std::move(body)) {}

    void run(benchmark::State& state) {
        const int repetition = ++runs_;
        if (!failure_.empty()) {
            fail(state,
                 "not run: repetition " + std::to_string(failedIn_) + " failed: " + failure_);
            return;
        }
        std::string message;
        if (repetition == failedByHand_)
            message = "failed by hand (BRANTISOL_BENCH_FAIL)";
        else
            message = runBody(state);
        if (message.empty()) return;
        failure_ = message;
        failedIn_ = repetition;
        fail(state, message);
    }

  private:
    // The failure's message; empty when the body ran through.
    std::string runBody(benchmark::State& state) {
        try {
            body_(state);
        } catch (const std::exception& e) {
            return *e.what() ? e.what() : "failed without a message";
        } catch (...) {
            return "failed with an exception that is no std::exception";
        }
        // Failed by Google Benchmark's own call, its message already given.
        return state.error_occurred() ? "failed" : "";
    }

    static void fail(benchmark::State& state, const std::string& message) {
        if (!state.error_occurred()) state.SkipWithError(message.c_str());
        endFailedRepetition(state);
    }

    const int failedByHand_;
    const Body body_;
    int runs_ = 0;
    std::string failure_;
    int failedIn_ = 0;
};

}  // namespace

benchmark::internal::Benchmark* registerBenchmark(const std::string& name, Body body) {
    auto repetitions = std::make_shared<Repetitions>(name, std::move(body));
    return benchmark::RegisterBenchmark(
        name.c_str(), [repetitions](benchmark::State& state) { repetitions->run(state); });
}

}  // namespace bench
