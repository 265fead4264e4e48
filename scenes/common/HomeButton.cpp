#include "scenes/common/HomeButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Transition.h"
#include "host/PlayerSettings.h"
#include "scenes/SceneRegistry.h"
#include "scenes/common/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

constexpr float kRingInner = 39, kRingOuter = 47;
constexpr int kRingSegments = 48;
constexpr Color4B kRingTrack{255, 255, 255, 140};
constexpr Color4B kRingFill{255, 196, 64, 255};
constexpr float kWipeSeconds = 0.5f;  // the rooms' way back to the selection
constexpr const char* kDestination = "SelectionScene";

// The part of the ring from twelve o'clock clockwise to `fraction` of a turn.
void addArc(std::vector<Vertex>& vertices, std::vector<int>& indices, float fraction, Color4B color) {
    const int segments = std::max(1, static_cast<int>(std::ceil(kRingSegments * fraction)));
    for (int i = 0; i <= segments; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * fraction * i / segments;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({HomeButton::kCentre + direction * kRingInner, color, {}});
        vertices.push_back({HomeButton::kCentre + direction * kRingOuter, color, {}});
        if (i == 0) continue;
        indices.insert(indices.end(), {base - 2, base - 1, base, base, base - 1, base + 1});
    }
}

}  // namespace

HomeButton::HomeButton(Node& roomLayer, std::string_view room)
    : roomLayer_(roomLayer), room_(room), icon_(Sprite::create(kPicture)) {
    icon_->setPosition(kCentre);
    Director::getInstance()->addOverlay(this, OverlayOrder::Controls);
}

HomeButton::~HomeButton() { Director::getInstance()->removeOverlay(this); }

bool HomeButton::isActive() const {
    const Director* director = Director::getInstance();
    return !leaving_ && roomLayer_.getParent() && director->getRunningScene() == roomLayer_.getParent();
}

bool HomeButton::handleInput(const InputEvent& event, Vec2 designPoint) {
    using Type = InputEvent::Type;
    if (event.type == Type::KeyPressed || event.type == Type::KeyReleased) return false;
    if (event.type == Type::TouchBegan) {
        if (holdingTouch_ || !isActive() || !area().containsPoint(designPoint)) return false;
        holdingTouch_ = event.touchId;
        pressed_ = true;
        held_ = 0;
        return true;
    }
    if (holdingTouch_ != event.touchId) return false;
    // A finger sliding off lets go, but its touch stays here: the room never sees half of it.
    if (event.type != Type::TouchMoved || !area().containsPoint(designPoint)) letGo();
    if (event.type != Type::TouchMoved) holdingTouch_.reset();
    return true;
}

void HomeButton::letGo() {
    pressed_ = false;
    held_ = 0;
}

void HomeButton::update(float dt) {
    if (!isActive()) {
        letGo();
        return;
    }
    noteFinished();
    if (!pressed_) return;
    held_ = std::min(kHoldSeconds, held_ + dt);
    // A second at 60 frames a second sums to a hair under one: the last frame counts.
    if (held_ >= kHoldSeconds - 1e-4f) leave();
}

void HomeButton::leave() {
    std::unique_ptr<Scene> selection = createSceneByName(kDestination);
    if (!selection) {  // the registry has said why; the child may hold again
        letGo();
        return;
    }
    leaving_ = true;
    AudioEngine::instance().playEffect(SceneLayer::kClickSound, EffectParams{});
    Director::getInstance()->replaceScene(TransitionProgressHorizontal::create(kWipeSeconds, std::move(selection)));
}

// The room is built by its first frame; its next button lives as long as the room.
void HomeButton::noteFinished() {
    if (finishedNoted_) return;
    if (!nextButton_) nextButton_ = roomLayer_.findByName(kNextButtonName);
    if (!nextButton_ || !nextButton_->isVisible()) return;
    finishedNoted_ = true;
    playerSettings().markFinished(room_);
}

void HomeButton::draw(Renderer& renderer) {
    if (!isActive()) return;
    icon_->draw(renderer, icon_->getNodeToParentTransform(), icon_->getOpacity());
    if (pressed_) drawRing(renderer);
}

void HomeButton::drawRing(Renderer& renderer) const {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    addArc(vertices, indices, 1.0f, kRingTrack);
    if (held_ > 0) addArc(vertices, indices, progress(), kRingFill);
    renderer.drawTriangles(nullptr, vertices, indices, BlendMode::Normal);
}
