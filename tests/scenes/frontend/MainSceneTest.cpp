/*
 * Drives the main menu by touches and frames and checks its effects in the trace, the host calls,
 * the log and the nodes. Tests on MainMenu find the scene already started by SetUp, while the
 * lifecycle test starts it through GameApplication so that it can send the application to the
 * background and back. Delays and animations are checked as frame counts at 60 frames a second.
 */
#include "app/GameApplication.h"
#include "engine/scene/ParticleSystem.h"
#include "scenes/frontend/FrontendFixture.h"
#include "scenes/frontend/LoadingScene.h"
#include "scenes/frontend/MainScene.h"

using namespace engine;

namespace {
constexpr Vec2 kPlay{333.7472f, 258.9193f};
constexpr const char* kDetailsUrl = "https://play.google.com/store/apps/details?id=org.tidyhouse.game";
constexpr const char* kDeveloperUrl = "https://play.google.com/store/apps/developer?id=Tidy%20House%20Games";
}  // namespace

class MainMenu : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        start("MainScene");
    }
    void tapPlay() { tap(kPlay); }
};

TEST_F(MainMenu, InitShowsTheBannerAndStartsTheLoopedMusic) {
    EXPECT_EQ(host->count(HostMethod::ShowAddBanner), 1u);
    EXPECT_EQ(countTrace("music sound/bgmusic(Chillvolution).mp3 loop"), 1u);
    auto* sparkle = member<ParticleSystem>("starParticle");
    EXPECT_FALSE(sparkle->isActive());
    EXPECT_EQ(sparkle->getLocalZOrder(), 200);
}

TEST_F(MainMenu, PlayTwiceWithinTheDelayReplacesTheSceneOnceAndSetsTheSceneNumber) {
    // A value the scene must overwrite, so the 1 checked at the end comes from playing.
    LoadingScene::sceneNum = 5;
    frames(10);
    const uint64_t firstPlay = frame() + 1;
    tapPlay();
    auto* sparkle = member<ParticleSystem>("starParticle");
    EXPECT_TRUE(sparkle->isActive());
    // The touch point with its fractions cut off, not rounded: 333.7472 gives 333 and 258.9193
    // gives 258.
    EXPECT_EQ(sparkle->getPosition(), Vec2(333, 258));

    // Stop and move the sparkle so the second play's restart shows.
    sparkle->stopSystem();
    sparkle->setPosition(0, 0);
    frames(30);
    tapPlay();
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(sparkle->getPosition(), Vec2(333, 258));
    EXPECT_EQ(countTrace("sound sound/btnclick.wav"), 2u);
    EXPECT_EQ(countTrace("sound sound/sparkle.wav"), 2u);

    // Long enough for a second delay of 90 frames to run out too, so the counts of one show that
    // the second play added no replacement.
    frames(200);
    EXPECT_EQ(runningSceneName(), "LoadingScene");
    EXPECT_EQ(countTrace("transition none 0 LoadingScene"), 1u);
    EXPECT_EQ(host->count(HostMethod::RequestNewInterstitial), 1u);
    EXPECT_EQ(LoadingScene::sceneNum, 1);
    // The first step of the sequence counts no time; the 1.5 s delay is 90 frames and
    // the replacement shows at the start of the frame after its call-back.
    EXPECT_EQ(frameOf("scene LoadingScene"), firstPlay + 91);
}

TEST_F(MainMenu, StoreButtonsOpenTheirPagesForEveryBoxTheTouchIsIn) {
    struct Case {
        const char* where;
        Vec2 point;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"rate us only", {300, 110}, {kDetailsUrl}},
        {"more fun only", {430, 110}, {kDeveloperUrl}},
        {"where the two boxes overlap", {360, 110}, {kDetailsUrl, kDeveloperUrl}},
        {"play", kPlay, {}},
        {"the backdrop", {600, 600}, {}},
    };
    for (const Case& c : cases) {
        // Drops the calls of the scene's start and of earlier cases, so each list holds one tap's
        // pages.
        host->clearCalls();
        tap(c.point);
        EXPECT_EQ(hostArguments(HostMethod::OpenURL), c.urls) << c.where;
    }
}

TEST_F(MainMenu, DraggingShiftsTheClosedEyesByTheTouchDeltaAndEachReleaseLogsTheirPosition) {
    auto* eyes = member<Sprite>("closedEyes");
    down(100, 500);
    move(130, 480);
    move(150, 470);
    up(150, 470);
    // The moves add up: 100 to 130 to 150 gives +50, and 500 to 480 to 470 gives -30.
    EXPECT_EQ(eyes->getPosition(), Vec2(775.8370f + 50, 382.5518f - 30));

    down(600, 600);
    move(590, 620);
    up(590, 620);
    // The second drag goes on from where the first left them: 50 - 10 and -30 + 20.
    EXPECT_EQ(eyes->getPosition(), Vec2(775.8370f + 40, 382.5518f - 10));
    EXPECT_EQ(logs_, (std::vector<std::string>{"X: 825.836975, 352.551788  ", "X: 815.836975, 372.551788  "}));
    EXPECT_EQ(eyes->getNumberOfRunningActions(), 1u) << "still blinking";
}

TEST_F(MainMenu, ACancelledDragKeepsTheEyesWhereTheLastMoveLeftThemAndLogsNothing) {
    auto* eyes = member<Sprite>("closedEyes");
    down(100, 100);
    move(120, 100);
    cancel(140, 100);
    // Only the move counts: the cancel at 140 adds nothing to the 20.
    EXPECT_EQ(eyes->getPosition(), Vec2(775.8370f + 20, 382.5518f));
    EXPECT_TRUE(logs_.empty());
}

TEST_F(MainMenu, TheClosedEyesShowFor0_3sEvery2_3s) {
    auto* eyes = member<Sprite>("closedEyes");
    // Frame and opacity. Hidden for 2.0 s and shown for 0.3 s, the eyes appear near frame 120, go
    // near 138 and reappear near 258; the samples stand just to either side of these switches.
    const std::pair<int, uint8_t> samples[] = {{1, 0}, {119, 0}, {122, 255}, {137, 255}, {141, 0}, {260, 255}};
    int at = 0;
    for (const auto& [frameNumber, opacity] : samples) {
        frames(frameNumber - at);
        at = frameNumber;
        EXPECT_EQ(eyes->getOpacity(), opacity) << "frame " << frameNumber;
    }
}

class MainMenuLifecycle : public FrontendFixture {};

TEST_F(MainMenuLifecycle, BackgroundFreezesTheAnimationsAndForegroundGoesOnFromThere) {
    GameApplication app([] { return MainScene::createScene(); });
    app.applicationDidFinishLaunching();
    frames(15);
    auto* play = member<Sprite>("playButton");
    auto* title = member<Sprite>("titleText");
    const float scale = play->getScale();
    const float rotation = title->getRotation();

    app.applicationDidEnterBackground();
    // A pulse still running would change the scale in these frames, as it moves 0.2 in 30.
    frames(40);
    EXPECT_EQ(play->getScale(), scale);
    EXPECT_EQ(title->getRotation(), rotation);

    app.applicationWillEnterForeground();
    frames(1);
    // One frame on: 0.2 of scale over 30 frames of the pulse's rise.
    EXPECT_NEAR(play->getScale(), scale + 0.2f / 30, 1e-4);
}
