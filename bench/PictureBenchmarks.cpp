// Building a scene, which is almost all decoding its pictures: the pack as written
// against the same pictures with adaptive row filters; and the pack's size both ways.
#include "bench/PackFiles.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackManifest.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/runtime/Director.h"
#include "host/RecordingHostBridge.h"
#include "scenes/SceneRegistry.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {
namespace {

using namespace engine;

void BM_SceneBuild(benchmark::State& state, const char* scene, bool adaptive) {
    // The manifest of the pack built from (an earlier launch in this process loads the
    // other's, by which every re-encoded picture would be refused as damaged); the one
    // loaded before comes back after.
    std::vector<ManifestEntry> before;
    for (const auto& [path, entry] : PackManifest::current().entries()) before.push_back(entry);
    setAssetRoot(adaptive ? adaptivePackDirectory() : packDirectory());
    PackManifest::loadAndCheck();
    HeadlessRuntime runtime;
    setHostBridge(std::make_unique<RecordingHostBridge>());
    TextureCache& cache = Director::getInstance()->getTextureCache();
    for (auto _ : state) {
        cache.removeAll();
        auto built = createSceneByName(scene);
        // The pictures decode on worker threads (counted in the process's CPU time): the
        // build is over when they are there.
        cache.finishDecoding();
        benchmark::DoNotOptimize(built);
    }
    setHostBridge(nullptr);
    setAssetRoot(packDirectory());
    PackManifest::current().setEntries(std::move(before));
}

void BM_PackPictureBytes(benchmark::State& state, bool adaptive) {
    const std::string root = adaptive ? adaptivePackDirectory() : packDirectory();
    double bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = pictureBytes(root));
    state.counters["bytes"] = bytes;
}

BENCHMARK_CAPTURE(BM_SceneBuild, selection, "SelectionScene", false)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneBuild, selection_adaptive, "SelectionScene", true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneBuild, garden, "Garden", false)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneBuild, garden_adaptive, "Garden", true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneBuild, bedroom, "BedRoomScene", false)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneBuild, bedroom_adaptive, "BedRoomScene", true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PackPictureBytes, pack, false)->Iterations(1);
BENCHMARK_CAPTURE(BM_PackPictureBytes, adaptive, true)->Iterations(1);

}  // namespace
}  // namespace bench
