// The way out of a room on purpose: a house button in the top-left corner, drawn by the
// game above the room (an overlay, not a node of the room). Holding it fills a ring round
// it for a second; let go earlier and the ring empties and nothing happens; held to the
// end, the click plays and the room goes back to the room selection through the rooms'
// horizontal wipe. A touch that begins on it never reaches the room.
//
// It also notes the room finished (the player's settings) once the room's next button
// shows: the end of every room.
//
// A room's layer owns it; it answers and draws only while its room is the running scene
// and no transition runs.
#pragma once

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class HomeButton final : public engine::Overlay {
public:
    static constexpr engine::Vec2 kCentre{44, 596};
    static constexpr float kSide = 72;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr const char* kPicture = "Home/home-button.png";
    static constexpr const char* kNextButtonName = "nextButton";

    // Joins the director's overlays; `roomLayer` is the room's layer, `room` its class name.
    HomeButton(engine::Node& roomLayer, std::string_view room);
    ~HomeButton() override;
    HomeButton(const HomeButton&) = delete;
    HomeButton& operator=(const HomeButton&) = delete;

    static engine::Rect area() { return {kCentre.x - kSide / 2, kCentre.y - kSide / 2, kSide, kSide}; }
    // How far the ring is filled, 0 to 1.
    float progress() const { return held_ / kHoldSeconds; }

    bool handleInput(const engine::InputEvent& event, engine::Vec2 designPoint) override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer) override;

private:
    bool isActive() const;
    void letGo();
    void leave();
    void noteFinished();
    void drawRing(engine::Renderer& renderer) const;

    engine::Node& roomLayer_;
    std::string room_;
    std::unique_ptr<engine::Sprite> icon_;
    std::optional<int> holdingTouch_;  // the touch that began on the button, until it ends
    bool pressed_ = false;             // and is still on it: the ring fills
    float held_ = 0;
    bool leaving_ = false;
    const engine::Node* nextButton_ = nullptr;
    bool finishedNoted_ = false;
};
