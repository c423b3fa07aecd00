#pragma once
// Running a benchmark program's benchmarks with their repetitions taking turns with one
// another, in an order drawn anew for each run: the machine's speed changes in the course of
// a run, and a pair measured one side after the other would have that change decide its ratio.

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

// benchmark::Initialize with the program's arguments and the repetitions taking turns; false
// when an argument was not recognised (it has been reported).
inline bool initializeTakingTurns(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char takingTurns[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, takingTurns);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

inline int runTakingTurns(int argc, char** argv) {
    if (!initializeTakingTurns(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
