// The loading screen between the main menu and the room selection: one of six
// backdrops with a bar that fills over a 10 s countdown while the host preloads and
// shows an interstitial. Leaves with a fade as soon as the host reports the
// interstitial closed, or when the countdown has run out.
#pragma once

#include "scenes/common/SceneLayer.h"

class LoadingScene final : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<LoadingScene>("LoadingScene"); }

    // Time left on the countdown, in seconds; every initialisation resets it.
    static float currentTime;
    // Where goToNextScene leads; the main menu sets 1, the room selection.
    static int sceneNum;

    bool init() override;

    // One countdown tick (every tickInterval seconds); the elapsed time is not used.
    void changeTime(float elapsed);
    // Fades through black for 1.0 s to the next scene.
    void goToNextScene();

private:
    void buildLayout(int backdrop);
    void leave();

    engine::Sprite* background = nullptr;
    engine::Sprite* titleText = nullptr;
    engine::Sprite* barBackground = nullptr;
    engine::Sprite* progressBar = nullptr;
    // The bar's x-scale on the next tick.
    float progress = 0;
    float tickInterval = 0.01f;
    float loadDuration = 10.0f;
    // The host's last answer; kept when the host cannot answer.
    bool interstitialClosed = false;
    // Owned by the transition and then by the director.
    engine::Scene* nextScene = nullptr;
};
