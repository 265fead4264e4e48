// Resident memory after a visit of every room against the largest after a visit of one
// room, each visit in a fresh process (see RoomVisit.h). Iteration times mean nothing here.
#include "bench/RoomVisit.h"
#include "scenes/rooms/RoomTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {
namespace {

void BM_ResidentAfterVisit(benchmark::State& state, bool everyRoom) {
    double kilobytes = -1;
    for (auto _ : state) {
        if (everyRoom) {
            kilobytes = residentKilobytesAfterVisit(kEveryRoom);
            continue;
        }
        for (const RoomEntry& room : roomTable())
            kilobytes = std::max(kilobytes, residentKilobytesAfterVisit(std::string(room.className)));
    }
    if (kilobytes < 0) return state.SkipWithError("a visit failed");
    state.counters["rss_MB"] = kilobytes / 1024;
}

// Ten rounds of every room in one process: the resident set after the last round against
// that after the first (counter `growth`); flat when nothing accumulates over long play.
void BM_ResidentOverRounds(benchmark::State& state) {
    std::vector<double> rounds;
    for (auto _ : state) rounds = residentKilobytesAfterVisits(kRounds + std::to_string(state.range(0)));
    if (rounds.size() != static_cast<size_t>(state.range(0))) return state.SkipWithError("a visit failed");
    state.counters["first_MB"] = rounds.front() / 1024;
    state.counters["last_MB"] = rounds.back() / 1024;
    state.counters["growth"] = rounds.back() / rounds.front();
}

BENCHMARK_CAPTURE(BM_ResidentAfterVisit, every_room, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResidentAfterVisit, largest_room, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentOverRounds)->ArgName("rounds")->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
