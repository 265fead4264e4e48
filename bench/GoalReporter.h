// The console report of Google Benchmark, followed by a summary of the engine's speed
// goals: each goal's figure (a ratio, a time or a rate) from the measured CPU times, the
// median where runs were repeated, and whether it was met.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class GoalReporter : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Timings {
        std::vector<double> repetitions;  // CPU seconds per iteration
        double median = -1;               // the median aggregate, when reported
    };

    // CPU seconds per iteration of the named benchmark, or a negative value if it did not run.
    double secondsPerIteration(const std::string& name) const;

    std::map<std::string, Timings> timings_;
};

}  // namespace bench
