/*
 * Routes input to the helper of the current mode and draws what that helper's finger is doing.
 * Both helpers share one virtual finger, so at most one of them may be driving it; changing the
 * mode therefore cancels the finger and clears both.
 */
#include "engine/input/InputAid.h"

#include "engine/render/Shapes.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr Color4B kOutline{0x6b, 0x4a, 0x5a, 230};
constexpr Color4B kRing{255, 255, 255, 230};
constexpr Color4B kRingGlow{255, 214, 90, 110};
constexpr float kRingRadius = 24;
constexpr float kPulse = 4;            // points the ring grows and shrinks by
constexpr double kPulseSeconds = 1.2;  // one breath of the ring
constexpr float kPointerRadius = 18;

bool isTouch(const InputEvent& event) {
    return event.type != InputEvent::Type::KeyPressed && event.type != InputEvent::Type::KeyReleased;
}

// A white ring in the game's plum outline, readable over any picture.
void drawOutlinedRing(Renderer& renderer, Vec2 centre, float radius, float width) {
    // The plum ring goes first and shows 2 points on either side of the white one: radius 24 and
    // width 5 give plum from 19.5 to 28.5, white from 21.5 to 26.5.
    drawRing(renderer, centre, radius - width / 2 - 2, radius + width / 2 + 2, kOutline);
    drawRing(renderer, centre, radius - width / 2, radius + width / 2, kRing);
}

}  // namespace

void InputAid::setMode(InputMode mode) {
    // Setting the same mode again must not cancel a drag in progress.
    if (mode == mode_) return;
    // The helpers' resets only clear their own state, so the finger is cancelled here.
    finger_.cancel();
    taps_.reset();
    keys_.reset();
    mode_ = mode;
}

bool InputAid::handleInput(const InputEvent& event, Vec2 designPoint) {
    switch (mode_) {
        case InputMode::Direct: return false;
        case InputMode::Taps:
            // Touches are all taken in this mode, since the helper replays them through the
            // finger; a key is taken only if the helper wants it.
            if (!isTouch(event)) return taps_.handleKey(event);
            taps_.handleTouch(event, designPoint);
            return true;
        // Real touches still reach the scenes in this mode.
        case InputMode::Keys: return !isTouch(event) && keys_.handleKey(event);
    }
    return false;
}

void InputAid::update(float dt) {
    seconds_ += dt;
    if (mode_ == InputMode::Taps) taps_.update(dt);
    if (mode_ == InputMode::Keys) keys_.update(dt);
}

void InputAid::draw(Renderer& renderer) {
    if (mode_ == InputMode::Taps && finger_.isDown()) drawHeldRing(renderer);
    if (mode_ == InputMode::Keys) drawKeyPointer(renderer);
}

std::optional<Vec2> InputAid::finger() const {
    if (!finger_.isDown()) return std::nullopt;
    return finger_.position();
}

void InputAid::drawHeldRing(Renderer& renderer) const {
    // Swings between -1 and 1: at 0.3 s the radius is 28, at 0.9 s it is 20.
    const float breath = static_cast<float>(std::sin(2 * std::numbers::pi * seconds_ / kPulseSeconds));
    const float radius = kRingRadius + kPulse * breath;
    const Vec2 centre = finger_.position();
    drawRing(renderer, centre, 0, radius - 4, kRingGlow);
    drawOutlinedRing(renderer, centre, radius, 5);
}

void InputAid::drawKeyPointer(Renderer& renderer) const {
    const Vec2 centre = keys_.position();
    if (finger_.isDown()) drawRing(renderer, centre, 0, kPointerRadius, kRingGlow);
    drawOutlinedRing(renderer, centre, kPointerRadius, 5);
    // The dot marks the exact point a press lands on.
    drawRing(renderer, centre, 0, 3, kOutline);
}

}  // namespace engine
