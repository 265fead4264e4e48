// The keyboard pointer: the arrow keys move a pointer over the game, kStep points a
// press, and while an arrow stays down (after kRepeatDelay) smoothly, faster the longer it
// is held; Space or Enter held down is the aid's finger down at the pointer, released is
// up, so holding Space while moving drags. Those keys never reach the scenes; every other
// key, the back key among them, goes on as ever.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/VirtualFinger.h"
#include "engine/runtime/Director.h"

#include <set>

namespace engine {

class KeyPointerAid {
public:
    static constexpr float kStep = 16;
    static constexpr double kRepeatDelay = 0.3;
    static constexpr float kStartSpeed = 240;  // points a second when the glide starts
    static constexpr float kTopSpeed = 960;
    static constexpr float kSpeedUp = 720;  // points a second, each second held

    explicit KeyPointerAid(VirtualFinger& finger);

    // True when the key is the pointer's (and taken).
    bool handleKey(const InputEvent& event);
    void update(float dt);
    // Forgets the keys held; the pointer stays where it is.
    void reset();

    Vec2 position() const { return position_; }

private:
    void moveBy(Vec2 offset);
    Vec2 heldDirection() const;

    VirtualFinger& finger_;
    Vec2 position_;
    std::set<KeyCode> arrowsHeld_;
    std::set<KeyCode> fingerKeysHeld_;
    double arrowSeconds_ = 0;  // since the first of the arrows held went down
};

}  // namespace engine
