// Runs the engine benchmarks with Google Benchmark's flags and ends with the goal summary.
// With --visit-rss=WHAT it is instead the child process of a memory benchmark, with
// --frame-probe=NAME that of the frame-time probe, and with --frame-probe alone the probe's
// report of the busiest frames.
#include "bench/FrameProbe.h"
#include "bench/GoalReporter.h"
#include "bench/RoomVisit.h"

#include <benchmark/benchmark.h>

#include <string_view>

#include <unistd.h>

namespace {
constexpr int kProbeRuns = 3;
}

int main(int argc, char** argv) {
    // The child process of a memory benchmark: one visit, then its resident memory.
    if (argc == 2 && std::string_view(argv[1]).starts_with(bench::kVisitOption))
        return bench::visitAndPrintResidentKilobytes(argv[1] + std::string_view(bench::kVisitOption).size());
    if (argc == 2 && std::string_view(argv[1]) == bench::kFrameProbeOption)
        return bench::printBusiestFrames(kProbeRuns);
    if (argc == 2 && std::string_view(argv[1]).starts_with(std::string(bench::kFrameProbeOption) + "="))
        return bench::probeAndPrintFrames(argv[1] + std::string_view(bench::kFrameProbeOption).size() + 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::GoalReporter reporter(isatty(STDOUT_FILENO) ? bench::GoalReporter::OO_Color : bench::GoalReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
