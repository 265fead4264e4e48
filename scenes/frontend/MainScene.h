// The main menu: the title with the blinking girl, the pulsing play button and the two
// store buttons. Starts the background music for the whole run and shows the banner.
#pragma once

#include "scenes/common/SceneLayer.h"

class MainScene final : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<MainScene>("MainScene"); }

    bool init() override;

protected:
    // The play, rate-us and more-fun tests, each made for every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Shifts trackedSprite by the finger's movement.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Logs where trackedSprite stands.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void buildLayout();
    void startAnimations();
    // Sparkle over the play button, then after 1.5 s on to the loading scene.
    void play();

    engine::Sprite* background = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* titleText = nullptr;
    engine::Sprite* rateUsButton = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreFunButton = nullptr;
    engine::Sprite* closedEyes = nullptr;
    engine::Sprite* trackedSprite = nullptr;
};
