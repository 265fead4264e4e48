// Frame logic without drawing: the action manager with many actions, and whole headless
// frames of a room-sized scene.
#include "bench/ActionMix.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {
namespace {

using namespace engine;

constexpr int kActionsPerNode = 20;
constexpr int kRoomSprites = 100;
constexpr Rect kDropZone{380, 220, 200, 200};

// Counts the actions of direct children only, not those of the parent itself or of deeper nodes;
// both benchmarks attach their actions at that level.
size_t runningActions(const Node& parent) {
    size_t count = 0;
    for (const auto& child : parent.getChildren()) count += child->getNumberOfRunningActions();
    return count;
}

// A layer that looks at its sprites every frame, as a room checks where its pieces are.
class RoomLayer : public Layer {
public:
    // Starts from zero each frame, so inZone() gives the count of the latest frame and not a
    // running total.
    void update(float) override {
        inZone_ = 0;
        for (const auto& child : getChildren()) inZone_ += child->getBoundingBox().intersectsRect(kDropZone);
    }
    int inZone() const { return inZone_; }

private:
    int inZone_ = 0;
};

// Spreads the actions over nodes of 20 each, 500 nodes for 10,000 actions, and times one frame per
// iteration.
void BM_ActionTick(benchmark::State& state) {
    const int actions = static_cast<int>(state.range(0));
    HeadlessRuntime runtime;
    long callbacks = 0;
    auto scene = Scene::create();
    for (int first = 0; first < actions; first += kActionsPerNode) {
        Node* node = scene->addChild(Node::create());
        node->setPosition(static_cast<float>(first % 960), static_cast<float>(first / 960 % 640));
        for (int i = first; i < first + kActionsPerNode && i < actions; ++i) runMixedAction(*node, i, callbacks);
    }
    // Kept because the owning pointer is given away in the next line, while the actions are
    // counted after the loop.
    Scene* running = scene.get();
    Director::getInstance()->runWithScene(std::move(scene));
    for (auto _ : state) runtime.runFrames(1);
    // Had any action run out, later frames would have had less to do and the time would look too
    // good, so the run is reported as an error.
    if (runningActions(*running) != static_cast<size_t>(actions))
        return state.SkipWithError("actions ended while the benchmark ran");
    state.SetItemsProcessed(state.iterations() * actions);
    state.counters["callbacks_per_frame"] =
        benchmark::Counter(static_cast<double>(callbacks) / static_cast<double>(state.iterations()));
}

void BM_HeadlessFrames(benchmark::State& state) {
    HeadlessRuntime runtime;
    long callbacks = 0;
    auto scene = Scene::create();
    auto layer = std::make_unique<RoomLayer>();
    for (int i = 0; i < kRoomSprites; ++i) {
        Sprite* sprite = layer->addChild(Sprite::create());
        sprite->setTextureRect(Rect(0, 0, 64, 64));
        // Steps of 97 and 61 scatter the sprites the same way in each run: sprite 10 sits at x =
        // 970 % 960 = 10, y = 610.
        sprite->setPosition(static_cast<float>(i * 97 % 960), static_cast<float>(i * 61 % 640));
        for (int k = 0; k < kActionKinds; ++k) runMixedAction(*sprite, i * kActionKinds + k, callbacks);
    }
    RoomLayer* room = scene->addChild(std::move(layer));
    room->scheduleUpdate();
    Director::getInstance()->runWithScene(std::move(scene));
    for (auto _ : state) runtime.runFrames(1);
    // Makes the zone count a used result, so the counting cannot be dropped as dead work.
    benchmark::DoNotOptimize(room->inZone());
    if (runningActions(*room) != static_cast<size_t>(kRoomSprites) * kActionKinds)
        return state.SkipWithError("actions ended while the benchmark ran");
    state.SetItemsProcessed(state.iterations());
}

// The goal table looks these two up as BM_ActionTick/10000 and BM_HeadlessFrames; another name or
// argument would leave their goals not measured.
BENCHMARK(BM_ActionTick)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
