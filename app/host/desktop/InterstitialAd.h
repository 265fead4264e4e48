// The placeholder full-screen advertisement and its life:
//
//   none --request--> loading --1 s--> loaded --show--> shown --close--> closed
//    closed --request--> loading (a new one)
//
// Any other call in any state changes nothing, so the bursts of show calls from the
// loading scene and the show on every entry to the room selection are harmless. While
// shown, the card covers the screen; its close button counts down and can be used after
// kCloseDelaySeconds (children's stores want ads skippable within 5 s): a touch that
// begins on it and ends on it then closes the card, as does the back key.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

#include <memory>
#include <set>
#include <vector>

namespace desktop {

class InterstitialAd {
public:
    enum class State { None, Loading, Loaded, Shown, Closed };

    static constexpr float kLoadSeconds = 1.0f;
    static constexpr float kCloseDelaySeconds = 3.0f;
    static constexpr engine::Rect kCloseButton{640, 498, 150, 56};

    void request();
    void show();
    void update(float dt);

    State state() const { return state_; }
    bool isShown() const { return state_ == State::Shown; }
    bool isClosed() const { return state_ == State::Closed; }
    bool canClose() const { return isShown() && shownFor_ >= kCloseDelaySeconds; }

    // Touches on the shown card.
    void touchBegan(int id, engine::Vec2 designPoint);
    void touchEnded(int id, engine::Vec2 designPoint);
    void touchCancelled(int id) { pressingClose_.erase(id); }
    void backPressed();

    void draw(engine::Renderer& renderer);

private:
    void close();
    std::string closeButtonText() const;
    void drawCloseButton(engine::Renderer& renderer);

    State state_ = State::None;
    float loadingFor_ = 0;
    float shownFor_ = 0;
    std::set<int> pressingClose_;  // touches that began on the close button
    std::unique_ptr<engine::Label> closeLabel_;
    std::vector<std::unique_ptr<engine::Label>> texts_;
};

}  // namespace desktop
