#include "scenes/frontend/LoadingScene.h"

#include "engine/core/Random.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "host/HostBridge.h"
#include "scenes/common/Pulse.h"
#include "scenes/frontend/SelectionScene.h"

#include <string>

using namespace engine;

float LoadingScene::currentTime = 12.0f;
int LoadingScene::sceneNum = 1;

namespace {
constexpr int kBackdropCount = 6;
constexpr float kFadeSeconds = 1.0f;
}  // namespace

bool LoadingScene::init() {
    if (!beginInit({false, Keys::Listener})) return false;
    interstitialClosed = false;
    hostBridge().requestNewInterstitial();
    // One number picks both the backdrop and the bar's fill.
    buildLayout(randomInt(1, kBackdropCount));
    progress = 0;
    tickInterval = 0.01f;
    loadDuration = 10.0f;
    currentTime = loadDuration;
    schedule([this](float elapsed) { changeTime(elapsed); }, tickInterval, "changeTime");
    return true;
}

void LoadingScene::buildLayout(int backdrop) {
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    background = addSprite(numbered("LoadingScene/bg/%d.png", backdrop),
                           {visibleSize.width / 2 + origin.x, visibleSize.height / 2 + origin.y}, 0, "background");
    titleText = addSprite("Main menu/TEXT.png", {477.4689f, 347.9541f}, 1, "titleText");
    titleText->runAction(pulseForever(1.0f, 0.9f));
    barBackground = addSprite("LoadingScene/bar/bgBar.png", {visibleSize.width / 2, 131.3103f}, 1, "barBackground");
    // Grows to the right from its left edge.
    progressBar = addSprite(numbered("LoadingScene/bar/%d.png", backdrop), {274.1413f, 131.3103f}, 2, "progressBar");
    progressBar->setAnchorPoint({0, 0.5f});
    progressBar->setScaleX(0);
}

// Counts ticks, not time, in single precision: 1000 ticks take currentTime from 10.0
// to just below 0 and the 1001st leaves.
void LoadingScene::changeTime(float) {
    if (currentTime >= 0) {
        progressBar->setScaleX(progress);
        progress += (1 / loadDuration) * tickInterval;
        currentTime -= tickInterval;
        showAdmobInterstitial();
        if (const std::optional<bool> closed = hostBridge().isInterstialClosed()) interstitialClosed = *closed;
        if (interstitialClosed) leave();
    } else if (!interstitialClosed) {
        leave();
    }
}

void LoadingScene::leave() {
    unscheduleAllCallbacks();
    goToNextScene();
}

// Every sceneNum leads to the room selection: 1 is the only value the game sets.
void LoadingScene::goToNextScene() {
    std::unique_ptr<Scene> scene = SelectionScene::createScene();
    nextScene = scene.get();
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, std::move(scene), colors::black));
}
