// The grown-ups' button of the main menu, in its top-left corner (where nothing of the menu
// is), drawn above the scene. A tap on it (down and up on the button) opens the parental
// gate and, past it, the parents' settings. It shows and answers only while the main menu
// is the running scene and no transition runs; a touch that begins on it stays here.
#pragma once

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <set>

namespace desktop {

class ParentsButton final : public engine::Overlay {
public:
    static constexpr engine::Vec2 kCentre{40, 600};
    static constexpr float kSide = 64;
    static constexpr const char* kPicture = "Main menu/parents-button.png";
    static constexpr const char* kMenuScene = "MainScene";

    explicit ParentsButton(std::function<void()> onTapped) : onTapped_(std::move(onTapped)) {}
    ~ParentsButton() override { engine::Director::getInstance()->removeOverlay(this); }
    ParentsButton(const ParentsButton&) = delete;
    ParentsButton& operator=(const ParentsButton&) = delete;

    static engine::Rect area() { return {kCentre.x - kSide / 2, kCentre.y - kSide / 2, kSide, kSide}; }
    bool isShown() const;

    bool handleInput(const engine::InputEvent& event, engine::Vec2 designPoint) override;
    void update(float) override {}
    void draw(engine::Renderer& renderer) override;

private:
    std::function<void()> onTapped_;
    std::set<int> pressing_;                // touches that began on the button
    std::unique_ptr<engine::Sprite> icon_;  // made when first drawn
};

}  // namespace desktop
