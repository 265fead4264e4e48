/*
 * Keeps a pointer position and two sets of held keys, one for arrows and one for finger keys. Key
 * events change the sets, give the first step and press or lift the finger; the update adds the
 * glide and then brings the finger to the pointer, so a held finger follows a step at the next
 * update.
 */
#include "engine/input/KeyPointerAid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Arrow {
    KeyCode key;
    Vec2 direction;
};

constexpr Arrow kArrows[] = {{KeyCode::Left, {-1, 0}},
                             {KeyCode::Right, {1, 0}},
                             {KeyCode::Up, {0, 1}},
                             {KeyCode::Down, {0, -1}}};

const Arrow* arrowFor(KeyCode key) {
    for (const Arrow& arrow : kArrows)
        if (arrow.key == key) return &arrow;
    return nullptr;
}

bool isFingerKey(KeyCode key) { return key == KeyCode::Space || key == KeyCode::Enter; }

}  // namespace

KeyPointerAid::KeyPointerAid(VirtualFinger& finger) : finger_(finger) {
    const Size visible = Director::getInstance()->getVisibleSize();
    position_ = {visible.width / 2, visible.height / 2};
}

bool KeyPointerAid::handleKey(const InputEvent& event) {
    const bool pressed = event.type == InputEvent::Type::KeyPressed;
    if (const Arrow* arrow = arrowFor(event.key)) {
        // Whatever is not a press counts as a release, so only key events may be passed in.
        if (!pressed) {
            arrowsHeld_.erase(event.key);
        } else if (arrowsHeld_.insert(event.key).second) {
            // Only the first arrow restarts the delay; adding a second during a glide keeps the
            // speed.
            if (arrowsHeld_.size() == 1) arrowSeconds_ = 0;
            moveBy(arrow->direction * kStep);
        }
        return true;
    }
    if (!isFingerKey(event.key)) return false;
    if (pressed) {
        // Space and Enter share one finger: the first pressed puts it down, the last released
        // lifts it. A release after a reset finds its key gone and lifts nothing.
        if (fingerKeysHeld_.empty()) finger_.down(position_);
        fingerKeysHeld_.insert(event.key);
    } else if (fingerKeysHeld_.erase(event.key) && fingerKeysHeld_.empty()) {
        finger_.up();
    }
    return true;
}

void KeyPointerAid::update(float dt) {
    finger_.forgetIfSceneChanged();
    if (!arrowsHeld_.empty()) {
        arrowSeconds_ += dt;
        const double gliding = arrowSeconds_ - kRepeatDelay;
        if (gliding > 0) {
            // Held for 0.8 s, the glide has run 0.5 s and moves at 240 + 360 = 600 points a
            // second; the top speed comes at 1.3 s.
            const float speed = std::min(kTopSpeed, kStartSpeed + kSpeedUp * static_cast<float>(gliding));
            moveBy(heldDirection() * (speed * dt));
        }
    }
    finger_.moveTo(position_);
}

void KeyPointerAid::reset() {
    arrowsHeld_.clear();
    fingerKeysHeld_.clear();
}

void KeyPointerAid::moveBy(Vec2 offset) {
    const Size visible = Director::getInstance()->getVisibleSize();
    position_ = {std::clamp(position_.x + offset.x, 0.0f, visible.width),
                 std::clamp(position_.y + offset.y, 0.0f, visible.height)};
}

// The held arrows together, one point long (diagonals no faster than straight lines).
Vec2 KeyPointerAid::heldDirection() const {
    Vec2 sum;
    // Never null here, because only keys found in the arrow table enter the set.
    for (KeyCode key : arrowsHeld_) sum += arrowFor(key)->direction;
    const float length = std::hypot(sum.x, sum.y);
    // Opposite arrows cancel out to length 0, which must not be divided by.
    return length > 0 ? sum * (1 / length) : Vec2();
}

}  // namespace engine
