// The console report of Google Benchmark, followed by a summary of the engine's speed
// goals: each goal's figure (a ratio, a time or a rate) from the measured CPU times (wall
// clock or a counter where the goal says so), the median where runs were repeated, and
// whether it was met.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The middle value (the mean of the two middle ones for an even count); values not empty.
double median(std::vector<double> values);

class GoalReporter : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Timings {
        std::vector<double> repetitions;  // seconds per iteration, or a counter's value
        double median = -1;               // the median aggregate, when reported
    };

    void record(const std::string& key, const Run& run, double value);
    // The median (or only) value under the key, or a negative value if it did not run.
    double valueOf(const std::string& key) const;

    std::map<std::string, Timings> timings_;
};

}  // namespace bench
