// Runs the engine benchmarks with Google Benchmark's flags and ends with the goal summary.
// With --visit-rss=WHAT it is instead the child process of a memory benchmark.
#include "bench/GoalReporter.h"
#include "bench/RoomVisit.h"

#include <benchmark/benchmark.h>

#include <string_view>

#include <unistd.h>

int main(int argc, char** argv) {
    // The child process of a memory benchmark: one visit, then its resident memory.
    if (argc == 2 && std::string_view(argv[1]).starts_with(bench::kVisitOption))
        return bench::visitAndPrintResidentKilobytes(argv[1] + std::string_view(bench::kVisitOption).size());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::GoalReporter reporter(isatty(STDOUT_FILENO) ? bench::GoalReporter::OO_Color
                                                       : bench::GoalReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
