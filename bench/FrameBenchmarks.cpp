// The busiest frame of all the rooms' playthrough replays (see FrameProbe.h), outside and at
// scene changes, in milliseconds (the first frame of a launch is the start-up's). One iteration plays every replay
// once, each in a child process; iteration times mean nothing here.
#include "bench/FrameProbe.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace bench {
namespace {

void BM_BusiestFrame(benchmark::State& state) {
    double busiest = 0, change = 0;
    for (auto _ : state) {
        const auto replays = probeEveryReplay(1);
        if (replays.empty()) return state.SkipWithError("a replay could not be played");
        for (const auto& frames : replays)
            for (const FrameTime& frame : frames) {
                if (frame.kind == FrameKind::First) continue;
                double& figure = frame.kind == FrameKind::SceneChange ? change : busiest;
                figure = std::max(figure, frame.seconds);
            }
    }
    state.counters["busiest_ms"] = busiest * 1e3;
    state.counters["change_ms"] = change * 1e3;
}

BENCHMARK(BM_BusiestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
