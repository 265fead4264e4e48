// The one finger an input aid puts on the screen for a player: its down, moves, up and
// cancel go to the other overlays (the buttons drawn above the scenes) and then the scene
// as ordinary touch events of a touch id no real finger uses.
//
// A finger belongs to the scene it was put down in: once another scene runs (or a
// transition starts) it is simply forgotten, as the director forgot its touches then.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/runtime/Director.h"

namespace engine {

class VirtualFinger {
public:
    static constexpr int kTouchId = 1000;

    explicit VirtualFinger(const Overlay* owner) : owner_(owner) {}

    bool isDown() const { return down_; }
    Vec2 position() const { return position_; }

    void down(Vec2 design);
    void moveTo(Vec2 design);
    void up();
    void cancel();
    // Forgets a finger whose scene is no longer the running one; true when it did.
    bool forgetIfSceneChanged();

private:
    void send(InputEvent::Type type);

    const Overlay* owner_;
    bool down_ = false;
    Vec2 position_;
    const Scene* scene_ = nullptr;  // compared only: the scene the finger went down in
};

}  // namespace engine
