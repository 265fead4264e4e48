// Resident memory after a visit of every room against the largest after a visit of one
// room, each visit in a fresh process (see RoomVisit.h). Iteration times mean nothing here.
#include "bench/RoomVisit.h"
#include "scenes/rooms/RoomTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>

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

BENCHMARK_CAPTURE(BM_ResidentAfterVisit, every_room, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResidentAfterVisit, largest_room, false)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
