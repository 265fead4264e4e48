/*
 * Keeps the set of touches in progress and uses it to decide which SDL events become input events.
 * A press or finger down opens a touch, motion updates its last point, and a release closes it;
 * motion or a release with no open touch yields nothing. cancelAll closes everything at once from
 * the remembered points. Key events pass through without any state.
 */
#include "engine/platform/sdl/InputTranslator.h"

#include "engine/platform/sdl/KeyMapping.h"

#include <set>

namespace engine {
namespace {

InputEvent touchEvent(InputEvent::Type type, int id, Vec2 point) { return {type, id, point}; }

InputEvent keyEvent(InputEvent::Type type, const SDL_Keysym& key) { return {type, 0, {}, keyCodeFor(key)}; }

}  // namespace

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event, Size frameSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return mouseButton(event.button);
        case SDL_MOUSEMOTION: return mouseMotion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return finger(event.tfinger, event.type, frameSize);
        case SDL_KEYDOWN:
            // A held key repeats; the game hears one press.
            if (event.key.repeat) return std::nullopt;
            return keyEvent(InputEvent::Type::KeyPressed, event.key.keysym);
        case SDL_KEYUP: return keyEvent(InputEvent::Type::KeyReleased, event.key.keysym);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::mouseButton(const SDL_MouseButtonEvent& button) {
    // Other buttons are dropped for presses and releases alike, so letting go of the right button
    // cannot end a touch held by the left.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Vec2 point(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.state == SDL_PRESSED) {
        // A second press without a release between them would begin touch 0 twice.
        if (heldMouse_) return std::nullopt;
        heldMouse_ = point;
        return touchEvent(InputEvent::Type::TouchBegan, kMouseTouchId, point);
    }
    if (!heldMouse_) return std::nullopt;  // pressed outside the window, or already cancelled
    heldMouse_.reset();
    return touchEvent(InputEvent::Type::TouchEnded, kMouseTouchId, point);
}

std::optional<InputEvent> InputTranslator::mouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID || !heldMouse_) return std::nullopt;
    // Remembered so that cancelAll can report where the pointer last was.
    heldMouse_ = Vec2(static_cast<float>(motion.x), static_cast<float>(motion.y));
    return touchEvent(InputEvent::Type::TouchMoved, kMouseTouchId, *heldMouse_);
}

std::optional<InputEvent> InputTranslator::finger(const SDL_TouchFingerEvent& finger, Uint32 type, Size frameSize) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL gives finger positions as fractions: (0.5, 0.25) in a 960 by 640 frame becomes (480,
    // 160).
    const Vec2 point(finger.x * frameSize.width, finger.y * frameSize.height);
    auto it = fingers_.find(finger.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A repeated down for a finger already tracked keeps its first id and sends no second
        // began.
        if (it != fingers_.end()) return std::nullopt;
        const int id = freeFingerId();
        fingers_.emplace(finger.fingerId, ActiveTouch{id, point});
        return touchEvent(InputEvent::Type::TouchBegan, id, point);
    }
    if (it == fingers_.end()) return std::nullopt;
    // Copied out because the erase below invalidates the iterator; the erase also frees the id for
    // the next finger.
    const int id = it->second.id;
    if (type == SDL_FINGERUP) {
        fingers_.erase(it);
        return touchEvent(InputEvent::Type::TouchEnded, id, point);
    }
    it->second.lastPoint = point;
    return touchEvent(InputEvent::Type::TouchMoved, id, point);
}

// Scans upwards from 1, since 0 belongs to the mouse: with 1 and 3 taken the answer is 2, with no
// fingers down it is 1. A touch keeps its id while others come and go.
int InputTranslator::freeFingerId() const {
    std::set<int> taken;
    for (const auto& [sdlId, touch] : fingers_) taken.insert(touch.id);
    int id = kMouseTouchId + 1;
    while (taken.count(id)) ++id;
    return id;
}

// The events are built before the state is cleared, as they need its ids and points. Afterwards
// the real release or further motion of a cancelled touch finds nothing open and is ignored, so no
// touch ends twice.
std::vector<InputEvent> InputTranslator::cancelAll() {
    std::vector<InputEvent> cancelled;
    if (heldMouse_) cancelled.push_back(touchEvent(InputEvent::Type::TouchCancelled, kMouseTouchId, *heldMouse_));
    for (const auto& [sdlId, touch] : fingers_)
        cancelled.push_back(touchEvent(InputEvent::Type::TouchCancelled, touch.id, touch.lastPoint));
    heldMouse_.reset();
    fingers_.clear();
    return cancelled;
}

}  // namespace engine
