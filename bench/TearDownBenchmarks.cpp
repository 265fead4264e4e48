// Tearing down a layer of nodes, each with 20 running actions and a touch listener, as a
// scene goes when it is replaced. Linear means 4 times the nodes cost 4 times as much.
#include "bench/ActionMix.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneArena.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace engine;

constexpr int kActionsPerNode = 20;

Node* addLayerOfNodes(Scene& scene, int nodes, long& callbacks) {
    Node* layer = scene.addChild(std::make_unique<Layer>());
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    for (int n = 0; n < nodes; ++n) {
        Node* node = layer->addChild(Node::create());
        for (int i = 0; i < kActionsPerNode; ++i) runMixedAction(*node, n * kActionsPerNode + i, callbacks);
        auto listener = std::make_unique<EventListenerTouchOneByOne>();
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        dispatcher.addEventListenerWithSceneGraphPriority(std::move(listener), node);
    }
    return layer;
}

void BM_TearDown(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    HeadlessRuntime runtime;
    long callbacks = 0;
    auto owned = Scene::create();
    Scene* scene = owned.get();
    Director::getInstance()->runWithScene(std::move(owned));
    const size_t blocksBefore = SceneArena::blocksHeld();
    size_t layerBlocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Node* layer = addLayerOfNodes(*scene, nodes, callbacks);
        // Emptied blocks stay with the open scene, so the first layer shows what one takes.
        if (layerBlocks == 0) layerBlocks = SceneArena::blocksHeld() - blocksBefore;
        runtime.runFrames(1);
        state.ResumeTiming();
        layer->removeFromParent().reset();
    }
    if (Director::getInstance()->getActionManager().getNumberOfTargets() != 0)
        state.SkipWithError("actions outlived their nodes");
    state.SetItemsProcessed(state.iterations() * nodes);
    state.counters["arena_KB_per_node"] = static_cast<double>(layerBlocks * SceneArena::kBlockBytes) / 1024 / nodes;
}

BENCHMARK(BM_TearDown)->ArgName("nodes")->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
