/*
 * Files the result of each benchmark run while the usual console report is printed, then sets
 * those values against a fixed list of goals. ReportRuns stores CPU time, real time and counters
 * in timings_ under text keys, and Finalize builds the same keys from kGoals, so the two meet only
 * through the spelling of benchmark and counter names. Finalize has to come after the last
 * ReportRuns. A goal whose benchmark failed or did not run is listed as not measured, not as
 * missed.
 */
#include "bench/GoalReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {
namespace {

// Reference: a ratio shown for comparison, with no goal attached.
enum class GoalKind { RatioAtMost, SecondsAtMost, RateAtLeast, Reference };

// CPU time for work on this thread; wall-clock time where waiting is the cost (start-up
// and shut-down wait on SDL's threads); a counter where the figure is no time at all.
enum class Measure { CpuTime, RealTime, Counter };

// One row of the summary. Benchmark and baseline are read with the same measure, so a ratio never
// mixes CPU time with wall-clock time. The limit is not read for Reference rows, which may leave
// it at 0.
struct Goal {
    const char* label;
    GoalKind kind;
    const char* benchmark;
    const char* baseline;  // the denominator of a ratio
    double limit = 0;
    Measure measure = Measure::CpuTime;
    // Has to be set when measure is Counter, because suffix() appends it to the key.
    const char* counter = nullptr;
};

// The whole-process launches, each program's in turn: the counters compare them.
constexpr const char* kDummyLaunches = "BM_ProcessStart/dummy/iterations:15/manual_time";
constexpr const char* kX11SoftwareLaunches = "BM_ProcessStart/x11_software/iterations:15/manual_time";
constexpr const char* kX11GlLaunches = "BM_ProcessStart/x11_gl/iterations:15/manual_time";

// The names must equal the full run names, with arguments and parts such as /iterations:1 or
// /manual_time; after a changed registration the row reads "not measured". SecondsAtMost also
// serves for counters, whose limit is in the counter's own unit: 4 is milliseconds for busiest_ms,
// and 1.05 is a plain factor for growth. The vs_ counters are ratios already, so their rows have
// no baseline.
constexpr Goal kGoals[] = {
    {"engine / raw SDL draw, rotated", GoalKind::RatioAtMost, "BM_EngineDraw/rotated", "BM_RawSdlDraw/rotated", 1.10},
    {"engine / raw SDL draw, upright", GoalKind::RatioAtMost, "BM_EngineDraw/upright", "BM_RawSdlDraw/upright", 1.10},
    {"engine / SDL rotated copy, rotated", GoalKind::Reference, "BM_EngineDraw/rotated",
     "BM_RawSdlDraw/rotated_copyex"},
    {"one tick of 10,000 actions (s)", GoalKind::SecondsAtMost, "BM_ActionTick/10000", nullptr, 1e-3},
    {"headless frames per second", GoalKind::RateAtLeast, "BM_HeadlessFrames", nullptr, 20000},
    {"window start / minimal SDL program", GoalKind::RatioAtMost, "BM_WindowStart/withExit:0/manual_time",
     "BM_RawSdlWindowStart/withExit:0/manual_time", 1.15, Measure::RealTime},
    {"game process / minimal SDL process", GoalKind::RatioAtMost, kDummyLaunches, nullptr, 1.15, Measure::Counter,
     "vs_minimal"},
    {"the same on X, software renderer", GoalKind::RatioAtMost, kX11SoftwareLaunches, nullptr, 1.15, Measure::Counter,
     "vs_minimal"},
    {"the same on X, OpenGL renderer", GoalKind::RatioAtMost, kX11GlLaunches, nullptr, 1.15, Measure::Counter,
     "vs_minimal"},
    {"the same, with the exit", GoalKind::Reference, "BM_WindowStart/withExit:1/manual_time",
     "BM_RawSdlWindowStart/withExit:1/manual_time", 0, Measure::RealTime},
    {"game process / minimal, menu's pictures", GoalKind::Reference, kDummyLaunches, nullptr, 0, Measure::Counter,
     "vs_pictures"},
    {"the same on X, software renderer", GoalKind::Reference, kX11SoftwareLaunches, nullptr, 0, Measure::Counter,
     "vs_pictures"},
    {"the same on X, OpenGL renderer", GoalKind::Reference, kX11GlLaunches, nullptr, 0, Measure::Counter,
     "vs_pictures"},
    {"menu-sized textures / minimal process", GoalKind::Reference, kDummyLaunches, nullptr, 0, Measure::Counter,
     "textures_vs_minimal"},
    {"the same on X, software renderer", GoalKind::Reference, kX11SoftwareLaunches, nullptr, 0, Measure::Counter,
     "textures_vs_minimal"},
    {"the same on X, OpenGL renderer", GoalKind::Reference, kX11GlLaunches, nullptr, 0, Measure::Counter,
     "textures_vs_minimal"},
    {"headless start / without audio", GoalKind::RatioAtMost, "BM_HeadlessStart/real_time",
     "BM_HeadlessStartWithoutAudio/real_time", 1.2, Measure::RealTime},
    {"selection build, pack / adaptive PNGs", GoalKind::RatioAtMost, "BM_SceneBuild/selection/process_time",
     "BM_SceneBuild/selection_adaptive/process_time", 0.6},
    {"garden build, pack / adaptive PNGs", GoalKind::RatioAtMost, "BM_SceneBuild/garden/process_time",
     "BM_SceneBuild/garden_adaptive/process_time", 0.6},
    {"bedroom build, pack / adaptive PNGs", GoalKind::RatioAtMost, "BM_SceneBuild/bedroom/process_time",
     "BM_SceneBuild/bedroom_adaptive/process_time", 0.6},
    {"PNG bytes, pack / adaptive", GoalKind::RatioAtMost, "BM_PackPictureBytes/pack/iterations:1",
     "BM_PackPictureBytes/adaptive/iterations:1", 0.8, Measure::Counter, "bytes"},
    {"RSS, every room / largest room", GoalKind::RatioAtMost, "BM_ResidentAfterVisit/every_room/iterations:1",
     "BM_ResidentAfterVisit/largest_room/iterations:1", 1.1, Measure::Counter, "rss_MB"},
    {"busiest frame of the replays (ms)", GoalKind::SecondsAtMost, "BM_BusiestFrame/iterations:1", nullptr, 4,
     Measure::Counter, "busiest_ms"},
    {"busiest scene change of the replays (ms)", GoalKind::SecondsAtMost, "BM_BusiestFrame/iterations:1", nullptr, 8,
     Measure::Counter, "change_ms"},
    {"RSS after ten rounds / after the first", GoalKind::SecondsAtMost, "BM_ResidentOverRounds/rounds:10/iterations:1",
     nullptr, 1.05, Measure::Counter, "growth"},
    {"tear-down of 8,000 nodes (s)", GoalKind::SecondsAtMost, "BM_TearDown/nodes:8000", nullptr, 2e-3},
    {"tear-down, 8,000 / 2,000 nodes", GoalKind::RatioAtMost, "BM_TearDown/nodes:8000", "BM_TearDown/nodes:2000", 4.4},
};

// Gives the key ending that ReportRuns used: the 8,000-node tear-down is looked up as
// BM_TearDown/nodes:8000#cpu, the pack's size as BM_PackPictureBytes/pack/iterations:1#bytes.
std::string suffix(const Goal& goal) {
    switch (goal.measure) {
        case Measure::CpuTime: return "#cpu";
        case Measure::RealTime: return "#real";
        case Measure::Counter: return std::string("#") + goal.counter;
    }
    return {};
}

// The goal's figure: a ratio of times, seconds per iteration, or iterations per second.
double figureOf(const Goal& goal, double seconds, double baseline) {
    switch (goal.kind) {
        case GoalKind::RatioAtMost:
        case GoalKind::Reference: return seconds / baseline;
        case GoalKind::SecondsAtMost: return seconds;
        // The value is seconds per iteration, so 0.00004 s a frame gives 25,000 frames per second.
        case GoalKind::RateAtLeast: return 1 / seconds;
    }
    return 0;
}

// Compares the unrounded figure with the limit but prints four significant digits: a ratio of
// 1.1004 against 1.10 is shown as 1.1 and is still MISSED.
std::string verdict(const Goal& goal, double seconds, double baseline) {
    const double figure = figureOf(goal, seconds, baseline);
    char line[160];
    if (goal.kind == GoalKind::Reference) {
        std::snprintf(line, sizeof line, "  %-40s %11.4g   for reference\n", goal.label, figure);
    } else {
        const bool atLeast = goal.kind == GoalKind::RateAtLeast;
        // Landing exactly on the limit counts as met in either direction.
        const bool met = atLeast ? figure >= goal.limit : figure <= goal.limit;
        std::snprintf(line, sizeof line, "  %-40s %11.4g   goal %s %-8g %s\n", goal.label, figure,
                      atLeast ? ">=" : "<=", goal.limit, met ? "met" : "MISSED");
    }
    return line;
}

std::string notMeasured(const Goal& goal) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-40s not measured in this run\n", goal.label);
    return line;
}

}  // namespace

// Sorts its own copy, so the stored repetitions keep their order. For 4, 1, 3, 2 it averages
// values[1] and values[2] of the sorted list and returns 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each run is kept under "NAME#cpu", "NAME#real" and "NAME#COUNTER".
void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // Adjusted times are per iteration in the run's own unit; dividing by the units in a
        // second makes them seconds: 50 microseconds become 50 / 1,000,000 = 0.00005.
        const double multiplier = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The run name lacks the aggregate's ending, so the repetitions of a benchmark and their
        // median aggregate land under one key.
        const std::string name = run.run_name.str();
        record(name + "#cpu", run, run.GetAdjustedCPUTime() / multiplier);
        record(name + "#real", run, run.GetAdjustedRealTime() / multiplier);
        for (const auto& [counter, value] : run.counters) record(name + "#" + counter, run, value.value);
    }
}

// Aggregates other than the median, such as the mean, store no value; if nothing else arrives
// under the key, valueOf() still gives -1 for it.
void GoalReporter::record(const std::string& key, const Run& run, double value) {
    Timings& timings = timings_[key];
    if (run.run_type == Run::RT_Iteration)
        timings.repetitions.push_back(value);
    else if (run.aggregate_name == "median")
        timings.median = value;
}

double GoalReporter::valueOf(const std::string& key) const {
    const auto it = timings_.find(key);
    if (it == timings_.end()) return -1;
    // The reported median aggregate goes first; without one it is worked out from the repetitions,
    // and a single run is its own median.
    if (it->second.median >= 0) return it->second.median;
    return it->second.repetitions.empty() ? -1 : median(it->second.repetitions);
}

void GoalReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nGoals (from CPU time unless marked; the median of repeated runs):\n";
    for (const Goal& goal : kGoals) {
        const double seconds = valueOf(goal.benchmark + suffix(goal));
        // A goal without a baseline divides by 1, which leaves its value unchanged and passes the
        // check below.
        const double baseline = goal.baseline ? valueOf(goal.baseline + suffix(goal)) : 1;
        // Missing values are -1; zero is turned away too, since a ratio or a rate would divide by
        // it.
        out << (seconds > 0 && baseline > 0 ? verdict(goal, seconds, baseline) : notMeasured(goal));
    }
}

}  // namespace bench
