// Scene tests: the headless runtime with the built asset pack, a recording host and the
// trace, and helpers to start a scene and find its members by name.
#pragma once

#include "engine/assets/AssetRoot.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "host/PlayerSettings.h"
#include "host/RecordingHostBridge.h"
#include "scenes/SceneRegistry.h"
#include "support/HeadlessFixture.h"
#include "support/PointChecks.h"

#include <string>

class SceneFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setAssetRoot(TIDY_ASSET_DIR);
        engine::seedRandom(1);
        playerSettings() = PlayerSettings();  // no room finished, nothing heard from an earlier test
        auto bridge = std::make_unique<RecordingHostBridge>();
        host = bridge.get();
        setHostBridge(std::move(bridge));
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        setHostBridge(nullptr);
    }

    // Runs the named scene as the first scene, without a frame.
    void start(const std::string& name) {
        director().runWithScene(createSceneByName(name));
        ASSERT_NE(director().getRunningScene(), nullptr) << name;
    }
    // The running scene's layer (the scene class).
    engine::Node* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren()[0].get() : nullptr;
    }
    template <class T>
    T* layerAs() const {
        return dynamic_cast<T*>(layer());
    }
    // The first node of that name in the running scene, depth first.
    engine::Node* node(const std::string& name) const {
        engine::Node* root = layer();
        return root ? root->findByName(name) : nullptr;
    }
    engine::Vec2 at(const std::string& name) const { return node(name)->getPosition(); }
    // Where a node stands on the screen (the layer's space), whatever its parent.
    engine::Vec2 onScreen(const engine::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    engine::Vec2 onScreen(const std::string& name) const { return onScreen(node(name)); }
    engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(node(name)); }
    engine::ParticleSystem* particles(const std::string& name) const {
        return dynamic_cast<engine::ParticleSystem*>(node(name));
    }
    // The name of a member list's entry, "items[0]" for the first of `items`.
    static std::string entry(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }
    size_t clicks() const { return countTrace("sound sound/btnclick.wav"); }
    size_t sparkles() const { return countTrace("sound sound/sparkle.wav"); }
    std::string runningSceneName() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getName() : "";
    }

    // Moves the held touch over a point `times` times, as a finger rubbing with a tool.
    void rub(engine::Vec2 spot, int times) {
        for (int i = 0; i < times; ++i) move(spot);
    }

    RecordingHostBridge* host = nullptr;
};
