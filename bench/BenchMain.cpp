// Runs the engine benchmarks with Google Benchmark's flags and ends with the goal summary.
#include "bench/GoalReporter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::GoalReporter reporter(isatty(STDOUT_FILENO) ? bench::GoalReporter::OO_Color
                                                       : bench::GoalReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
