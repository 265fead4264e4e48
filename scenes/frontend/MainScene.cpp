/*
 * Lays out the main menu, sets its animations going and turns touches into a move to the loading
 * scene or a store page. init() builds the sprites before it animates them, since both steps share
 * the member pointers that buildLayout() fills. A press on the play button runs a timed sequence
 * on that button, which ends by replacing the scene, while the store buttons open their page at
 * once. Touch moves and releases act on trackedSprite, whichever button was pressed.
 */
#include "scenes/frontend/MainScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "scenes/common/PackWait.h"
#include "scenes/common/Pulse.h"
#include "scenes/frontend/LoadingScene.h"
#include "scenes/frontend/StoreLinks.h"

using namespace engine;

namespace {
constexpr const char* kMusic = "sound/bgmusic(Chillvolution).mp3";
constexpr Vec2 kPlaySparkle{333, 258};
constexpr float kPlayDelay = 1.5f;
// What the loading scene and the room selection draw.
constexpr std::string_view kFrontEndFiles[] = {"LoadingScene", "Selection scene"};
}  // namespace

bool MainScene::init() {
    if (!beginInit({true, Keys::Listener})) return false;
    showAddBanner();
    buildLayout();
    startAnimations();
    AudioEngine::instance().playBackgroundMusic(kMusic, true);
    // play() later moves and restarts this sparkle, so it has to exist before a touch can start
    // the sequence.
    createStarParticals();
    return true;
}

// Every sprite at z-order 0: later ones draw over earlier ones.
void MainScene::buildLayout() {
    background = addSprite("Main menu/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    girl = addSprite("Main menu/girl.png", {718.2505f, 65.0574f}, 0, "girl");
    titleText = addSprite("Main menu/TEXT.png", {150, 350}, 0, "titleText");
    rateUsButton = addSprite("Main menu/RATE-US.png", {320.2483f, 110.0001f}, 0, "rateUsButton");
    playButton = addSprite("Main menu/play-button.png", {333.7472f, 258.9193f}, 0, "playButton");
    moreFunButton = addSprite("Main menu/MORE-FUN.png", {400, 110}, 0, "moreFunButton");
    closedEyes = addSprite("Main menu/close-eye.png", {775.8370f, 382.5518f}, 0, "closedEyes");
    // A drag anywhere on the screen therefore shifts the closed eyes; the blink changes only their
    // opacity, so the two do not compete.
    trackedSprite = closedEyes;
}

void MainScene::startAnimations() {
    // The title shrinks once while it wobbles between 0 and 15 degrees.
    titleText->runAction(ScaleTo::create(0.5f, 0.7f));
    // RotateTo is absolute and RotateBy relative: each 1 s round goes to 15 and then back by 15 to
    // 0, so no drift builds up.
    titleText->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(0.5f, 15), RotateBy::create(0.5f, -15))));
    playButton->runAction(pulseForever(1.2f));
    // The blink: closed eyes hidden for 2.0 s, shown for 0.3 s.
    closedEyes->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(0), DelayTime::create(2.0f), FadeIn::create(0), DelayTime::create(0.3f))));
}

bool MainScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    if (hits(playButton, point)) play();
    // The temporary string lives until the whole call ends, so c_str() stays valid inside openURL.
    if (hits(rateUsButton, point)) openURL(appDetailsUrl().c_str());
    if (hits(moreFunButton, point)) openURL(developerPageUrl().c_str());
    return true;
}

void MainScene::play() {
    playClick();
    // Runs beside the button's endless pulse; the sparkle comes first and has 1.5 s on screen
    // before the scene change is asked for.
    playButton->runAction(Sequence::create(CallFunc::create([this] { sparkleAt(kPlaySparkle); }),
                                           DelayTime::create(kPlayDelay), CallFunc::create([this] {
                                               PackWait::whenPresent(*this, kFrontEndFiles, [] {
                                                   LoadingScene::sceneNum = 1;
                                                   Director::getInstance()->replaceScene(LoadingScene::createScene());
                                               });
                                           })));
    playSparkle();
}

void MainScene::onTouchMoved(Touch* touch, Event*) {
    // Adding the delta keeps the sprite's distance from the finger: a move of (10, -5) takes it
    // from (775.8, 382.6) to (785.8, 377.6).
    if (trackedSprite) trackedSprite->setPosition(trackedSprite->getPosition() + touch->getDelta());
}

void MainScene::onTouchEnded(Touch*, Event*) {
    if (trackedSprite) log("X: %f, %f  ", trackedSprite->getPositionX(), trackedSprite->getPositionY());
}
