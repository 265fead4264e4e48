// Scene transitions. While one runs, both scenes advance but no touch or key reaches
// either; the incoming scene is entered at the start and the outgoing one destroyed at
// the end, when the incoming one becomes the running scene.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace engine {

class Renderer;

class TransitionScene : public Scene {
public:
    using DrawTree = std::function<void(Renderer&, Scene&)>;

    TransitionScene(float duration, std::unique_ptr<Scene> inScene);
    ~TransitionScene() override;

    virtual const char* getKind() const = 0;  // as the trace names it
    float getDuration() const { return duration_; }
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }

    // Called by the director when the transition takes over from the running scene.
    void begin(std::unique_ptr<Scene> outScene);
    bool isFinished() const;
    // Ends the transition: the outgoing scene is destroyed and the incoming one handed back.
    std::unique_ptr<Scene> finish();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual void drawScenes(Renderer& renderer, const DrawTree& drawTree) = 0;
    // Uploads the incoming scene's pictures in steps, the ones on screen first, from the
    // frame that asks for the transition on, so that no single frame uploads them all when
    // the scene first shows.
    void prepareInScene(Renderer& renderer);

protected:
    // 0 at the start, 1 at the end.
    float progress() const;

private:
    float duration_;
    double elapsed_ = 0;
    bool firstUpdate_ = true;
    int preparedFrames_ = 0;
    bool inScenePrepared_ = false;
    std::unique_ptr<Scene> in_;
    std::unique_ptr<Scene> out_;
};

// The old scene fades out to a colour in the first half, the new one fades in from it in
// the second.
class TransitionFade final : public TransitionScene {
public:
    TransitionFade(float duration, std::unique_ptr<Scene> scene, Color3B color)
        : TransitionScene(duration, std::move(scene)), color_(color) {}
    static std::unique_ptr<TransitionFade> create(float duration, std::unique_ptr<Scene> scene,
                                                  Color3B color = colors::black) {
        return std::make_unique<TransitionFade>(duration, std::move(scene), color);
    }
    const char* getKind() const override { return "fade"; }
    void drawScenes(Renderer& renderer, const DrawTree& drawTree) override;

private:
    Color3B color_;
};

// The old scene is wiped away from left to right, uncovering the new one beneath.
class TransitionProgressHorizontal final : public TransitionScene {
public:
    using TransitionScene::TransitionScene;
    static std::unique_ptr<TransitionProgressHorizontal> create(float duration, std::unique_ptr<Scene> scene) {
        return std::make_unique<TransitionProgressHorizontal>(duration, std::move(scene));
    }
    const char* getKind() const override { return "progress-horizontal"; }
    void drawScenes(Renderer& renderer, const DrawTree& drawTree) override;
};

}  // namespace engine
