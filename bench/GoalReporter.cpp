#include "bench/GoalReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {
namespace {

// Reference: a ratio shown for comparison, with no goal attached.
enum class GoalKind { RatioAtMost, SecondsAtMost, RateAtLeast, Reference };

struct Goal {
    const char* label;
    GoalKind kind;
    const char* benchmark;
    const char* baseline;  // the denominator of a ratio
    double limit = 0;
};

constexpr Goal kGoals[] = {
    {"engine / raw SDL draw, rotated", GoalKind::RatioAtMost, "BM_EngineDraw/rotated", "BM_RawSdlDraw/rotated", 1.10},
    {"engine / raw SDL draw, upright", GoalKind::RatioAtMost, "BM_EngineDraw/upright", "BM_RawSdlDraw/upright", 1.10},
    {"engine / SDL rotated copy, rotated", GoalKind::Reference, "BM_EngineDraw/rotated", "BM_RawSdlDraw/rotated_copyex"},
    {"one tick of 10,000 actions (s)", GoalKind::SecondsAtMost, "BM_ActionTick/10000", nullptr, 1e-3},
    {"headless frames per second", GoalKind::RateAtLeast, "BM_HeadlessFrames", nullptr, 20000},
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The goal's figure: a ratio of times, seconds per iteration, or iterations per second.
double figureOf(const Goal& goal, double seconds, double baseline) {
    switch (goal.kind) {
        case GoalKind::RatioAtMost:
        case GoalKind::Reference: return seconds / baseline;
        case GoalKind::SecondsAtMost: return seconds;
        case GoalKind::RateAtLeast: return 1 / seconds;
    }
    return 0;
}

std::string verdict(const Goal& goal, double seconds, double baseline) {
    const double figure = figureOf(goal, seconds, baseline);
    char line[160];
    if (goal.kind == GoalKind::Reference) {
        std::snprintf(line, sizeof line, "  %-36s %11.4g   for reference\n", goal.label, figure);
    } else {
        const bool atLeast = goal.kind == GoalKind::RateAtLeast;
        const bool met = atLeast ? figure >= goal.limit : figure <= goal.limit;
        std::snprintf(line, sizeof line, "  %-36s %11.4g   goal %s %-8g %s\n", goal.label, figure, atLeast ? ">=" : "<=",
                      goal.limit, met ? "met" : "MISSED");
    }
    return line;
}

std::string notMeasured(const Goal& goal) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-36s not measured in this run\n", goal.label);
    return line;
}

}  // namespace

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        Timings& timings = timings_[run.run_name.str()];
        if (run.run_type == Run::RT_Iteration)
            timings.repetitions.push_back(seconds);
        else if (run.aggregate_name == "median")
            timings.median = seconds;
    }
}

double GoalReporter::secondsPerIteration(const std::string& name) const {
    const auto it = timings_.find(name);
    if (it == timings_.end()) return -1;
    if (it->second.median >= 0) return it->second.median;
    return it->second.repetitions.empty() ? -1 : median(it->second.repetitions);
}

void GoalReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nGoals (from CPU time; the median of repeated runs):\n";
    for (const Goal& goal : kGoals) {
        const double seconds = secondsPerIteration(goal.benchmark);
        const double baseline = goal.baseline ? secondsPerIteration(goal.baseline) : 1;
        out << (seconds > 0 && baseline > 0 ? verdict(goal, seconds, baseline) : notMeasured(goal));
    }
}

}  // namespace bench
