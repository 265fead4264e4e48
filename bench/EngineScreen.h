// The sprite field as an engine scene: one Sprite per pose in a running Scene, drawn by
// the director into the headless runtime's 960 × 640 software renderer.
#pragma once

#include "bench/SpriteField.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace bench {

class EngineScreen {
public:
    explicit EngineScreen(const std::vector<SpritePose>& sprites);

    // Clears the screen, draws the running scene and presents the frame.
    void draw() { runtime_.render(); }
    SDL_Surface* surface() const { return runtime_.surface(); }

private:
    engine::HeadlessRuntime runtime_;
    // After the runtime: released first, while their renderer still exists.
    std::vector<std::shared_ptr<engine::Texture>> pictures_;
};

}  // namespace bench
