// The garden room headless while its backdrop scrolls: frames with and without drawing,
// and the 1920 x 640 backdrop drawn as the opaque picture it is against the same picture
// forced through blending (opacity 254).
#include "engine/assets/AssetRoot.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/runtime/Director.h"
#include "scenes/SceneRegistry.h"
#include "scenes/rooms/garden/GardenLayout.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Holds one scroll button, then the other, a full scroll each.
class Scroller {
public:
    explicit Scroller(HeadlessRuntime& runtime) : runtime_(runtime) { press(); }
    void frame() {
        runtime_.runFrames(1);
        if (++frames_ % kFullScroll) return;
        runtime_.touchEnded(button());
        toRight_ = !toRight_;
        press();
    }

private:
    static constexpr int kFullScroll = 64;
    Vec2 button() const { return toRight_ ? garden::kScrollRightButton : garden::kScrollLeftButton; }
    void press() { runtime_.touchBegan(button()); }

    HeadlessRuntime& runtime_;
    bool toRight_ = true;
    int frames_ = 0;
};

void runGarden(benchmark::State& state, bool draw, uint8_t backdropOpacity) {
    HeadlessRuntime runtime;
    setAssetRoot(TIDY_ASSET_DIR);
    Director::getInstance()->runWithScene(createSceneByName("Garden"));
    runtime.runFrames(1);
    Director::getInstance()->getRunningScene()->findByName("background")->setOpacity(backdropOpacity);
    Scroller scroller(runtime);
    for (auto _ : state) {
        scroller.frame();
        if (draw) runtime.render();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GardenScrollFrame(benchmark::State& state) { runGarden(state, false, 255); }
void BM_GardenScrollFrameDrawn(benchmark::State& state) {
    runGarden(state, true, static_cast<uint8_t>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_GardenScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GardenScrollFrameDrawn)->ArgName("backdropOpacity")->Arg(255)->Arg(254)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
