/*
 * Runs the loading scene frame by frame and checks when it leaves for the selection. On entry the
 * scene requests an interstitial; then ticks of 0.01 s ask the host to show it and whether it is
 * closed, until the answer is yes or the 10 s countdown runs out. The tests read the outcome from
 * the trace, the recorded host calls and the scene's static members, which outlive a scene.
 */
#include "app/GameApplication.h"
#include "scenes/frontend/FrontendFixture.h"
#include "scenes/frontend/LoadingScene.h"

#include <set>

using namespace engine;

namespace {
constexpr const char* kFade = "transition fade 1 SelectionScene";
}  // namespace

class Loading : public FrontendFixture {
protected:
    // sceneNum is static, so a value set by one test would otherwise reach the next.
    void TearDown() override {
        LoadingScene::sceneNum = 1;
        FrontendFixture::TearDown();
    }

    // Runs frames until the fade to the selection is traced (at most `limit` frames).
    void runUntilTheFade(int limit = 700) {
        for (int i = 0; i < limit && !frameOf(kFade); ++i) frames();
    }
};

struct LeavingCase {
    const char* what;
    int closesAtFrame;      // 0: from the start; -1: never
    bool hostCannotAnswer;  // isInterstialClosed missing
    size_t ticks;           // countdown ticks that asked the host
    uint64_t fadeFrame;
    float barScale;  // the bar when the scene leaves
};

// A tick every 0.01 s at 60 frames a second; the fade is traced the frame after the tick
// that leaves. 1001 ticks need 10.01 s: frame 601.
const LeavingCase kLeavingCases[] = {
    {"ClosedOnTheFirstTick", 0, false, 1, 2, 0.0f},
    {"ClosedAfter3s", 180, false, 301, 182, 0.3f},
    {"NeverClosed", -1, false, 1000, 602, 0.999f},
    {"HostCannotAnswer", 0, true, 0, 602, 0.999f},
};

class LoadingLeaves : public Loading, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LoadingLeaves, WhenTheInterstitialClosesOrTheCountdownRunsOut) {
    const LeavingCase& c = GetParam();
    // The host is set up before the start because the first ticks already ask it. The last case
    // also sets it closed, yet with the method missing the scene runs the whole countdown.
    if (c.hostCannotAnswer) host->setMissing(HostMethod::IsInterstialClosed);
    if (c.closesAtFrame == 0) host->setInterstitialClosed(true);
    start("LoadingScene");
    auto* bar = member<Sprite>("progressBar");
    if (c.closesAtFrame > 0) {
        frames(c.closesAtFrame);
        host->setInterstitialClosed(true);
    }
    // Closed after frame 180: 300 ticks have passed, tick 301 gets the yes in frame 181, and the
    // fade is traced in 182 with the bar at about 300/1000.
    runUntilTheFade();
    EXPECT_EQ(frameOf(kFade), c.fadeFrame);
    EXPECT_EQ(host->count(HostMethod::IsInterstialClosed), c.ticks);
    // The outgoing scene lives until the fade ends.
    EXPECT_NEAR(bar->getScaleX(), c.barScale, 5e-4);
    // The fade lasts 1 s, 60 frames; the count after it shows that no later tick started a second
    // one.
    frames(70);
    EXPECT_EQ(runningSceneName(), "SelectionScene");
    EXPECT_EQ(countTrace(kFade), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingLeaves, ::testing::ValuesIn(kLeavingCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Loading, EveryTickAsksTheHostToShowTheInterstitialThenWhetherItIsClosed) {
    start("LoadingScene");
    frames(3);
    std::vector<HostMethod> methods;
    for (const RecordingHostBridge::Call& call : host->calls()) methods.push_back(call.method);
    // 3 frames of 1/60 s hold 5 ticks of 0.01 s.
    std::vector<HostMethod> expected = {HostMethod::RequestNewInterstitial};
    for (int tick = 0; tick < 5; ++tick) {
        expected.push_back(HostMethod::ShowAdmobInterstitial);
        expected.push_back(HostMethod::IsInterstialClosed);
    }
    // Comparing the whole lists also pins the order and that no other host call slips in.
    EXPECT_EQ(methods, expected);
}

TEST_F(Loading, TheCountdownRestartsAt10sOnEveryEntryAndEndsJustBelowZero) {
    // A leftover value that entry must overwrite.
    LoadingScene::currentTime = 3;
    start("LoadingScene");
    EXPECT_EQ(LoadingScene::currentTime, 10.0f);
    runUntilTheFade();
    EXPECT_LT(LoadingScene::currentTime, 0.0f);
    // One tick takes off 0.01, so the countdown passes zero by less than that.
    EXPECT_GT(LoadingScene::currentTime, -0.01f);
}

TEST_F(Loading, TheBackdropAndTheBarFillAlwaysCarryTheSameNumber) {
    TextureCache& cache = director().getTextureCache();
    // Finds the number by comparing texture pointers, which relies on the cache giving the same
    // texture for the same path; 0 means no match.
    auto numberOf = [&cache](const Node* sprite, const std::string& folder) {
        for (int n = 1; n <= 6; ++n)
            if (static_cast<const Sprite*>(sprite)->getTexture() ==
                cache.addImage(folder + std::to_string(n) + ".png").get())
                return n;
        return 0;
    };
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        auto scene = LoadingScene::createScene();
        const Node* layer = scene->getChildren()[0].get();
        const int backdrop = numberOf(layer->getChildByName("background"), "LoadingScene/bg/");
        // Two failed lookups would both give 0 and compare equal, so the backdrop must be found
        // first.
        EXPECT_NE(backdrop, 0) << "seed " << seed;
        EXPECT_EQ(numberOf(layer->getChildByName("progressBar"), "LoadingScene/bar/"), backdrop) << "seed " << seed;
        seen.insert(backdrop);
    }
    EXPECT_GE(seen.size(), 4u) << "the seeds should reach several of the six backdrops";
}

class LoadingSceneNumber : public Loading, public ::testing::WithParamInterface<int> {};

TEST_P(LoadingSceneNumber, LeadsToTheSelection) {
    LoadingScene::sceneNum = GetParam();
    host->setInterstitialClosed(true);
    start("LoadingScene");
    frames(70);
    EXPECT_EQ(runningSceneName(), "SelectionScene");
}

INSTANTIATE_TEST_SUITE_P(Values, LoadingSceneNumber, ::testing::Values(1, 0, 2, -1));

TEST_F(Loading, TouchesDoNotShortenTheCountdownAndTheBackKeyLetsItGoOn) {
    start("LoadingScene");
    frames(60);
    tap(480, 131);
    runtime().keyReleased(KeyCode::Back);
    frames();
    EXPECT_EQ(host->count(HostMethod::ShowExitDialogue), 1u);
    runUntilTheFade();
    // The same frame as with no touch and no key.
    EXPECT_EQ(frameOf(kFade), 602u);
}

TEST_F(Loading, TheCountdownStandsStillInTheBackground) {
    GameApplication app([] { return LoadingScene::createScene(); });
    app.applicationDidFinishLaunching();
    frames(60);
    const size_t ticks = host->count(HostMethod::IsInterstialClosed);
    app.applicationDidEnterBackground();
    frames(600);
    EXPECT_EQ(host->count(HostMethod::IsInterstialClosed), ticks);
    app.applicationWillEnterForeground();
    runUntilTheFade();
    // The 602 frames of a countdown left alone plus the 600 spent in the background, during which
    // the frame count goes on.
    EXPECT_EQ(frameOf(kFade), 1202u);
}
