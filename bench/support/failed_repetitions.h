#pragma once
// Benchmarks whose repetitions may fail (a step of the program that never comes, a site that
// cannot be made), registered so that a failure ends its own benchmark alone, with its message,
// and the program's other benchmarks run and report as usual.
//
// A repetition fails by throwing from the benchmark's body, before, inside or after its loop;
// the exception's message is the failure's. Google Benchmark (1.7) aborts the whole program,
// its results file cut off, when a failed repetition counts fewer iterations than the others
// (it failed before its loop began), and when the first repetition failed and two others did
// not (their aggregate reads statistics a failed repetition has none of). Here a failed
// repetition counts the iterations the others count, and the repetitions after it fail too,
// without running: the benchmark's aggregate is made of repetitions that all ran before its
// failure, or of none.
//
// To try a run's handling of a failure, BRANTISOL_BENCH_FAIL="<benchmark's name>#<n>" fails
// that benchmark's n-th repetition (from 1) before it runs; the name is the one the summary
// shows, e.g. "BM_Screen_LogIn/1x#2".

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

using Body = std::function<void(benchmark::State&)>;

// benchmark::RegisterBenchmark(name, body) with its repetitions failing as above. One instance
// each: a benchmark of several arguments is registered once for each, its arguments in its name
// ("BM_Wait/scale:10"), and each keeps its own failure. Repetitions are counted in runs of the
// body, which are one each when the number of iterations is fixed (Iterations()); Google
// Benchmark may run a first repetition's body more than once to find a number itself.
benchmark::internal::Benchmark* registerBenchmark(const std::string& name, Body body);

}  // namespace bench
