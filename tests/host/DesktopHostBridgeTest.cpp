// The desktop host over the headless runtime: its ads as the director's overlay, touched
// at design points and drawn by the software renderer; its dialogues through a fake.
#include "app/host/DesktopHostBridge.h"
#include "app/host/desktop/ExitDialogue.h"
#include "app/host/desktop/GateDialogue.h"
#include "app/host/desktop/HostDrawing.h"
#include "engine/assets/AssetRoot.h"
#include "engine/scene/Scene.h"
#include "host/FakeDesktopPlatform.h"
#include "support/HeadlessFixture.h"

#include <SDL.h>

#include <cstdio>
#include <random>

using namespace engine;
using desktop::InterstitialAd;

namespace {

// One frame in seconds, for turning the close delay into a count of frames.
constexpr float kFrame = 1.0f / 60;

// Records what reaches the scene; like the menus, it asks for the exit dialogue when the
// back key is released.
class SceneProbe final : public Layer {
public:
    // The host must outlive the probe, which calls it when the back key is released.
    explicit SceneProbe(HostBridge* host) : host_(host) {
        auto touches = std::make_unique<EventListenerTouchOneByOne>();
        touches->onTouchBegan = [this](Touch*, Event*) {
            events.push_back("began");
            // True claims the touch, so its moves and its end come here as well.
            return true;
        };
        touches->onTouchMoved = [this](Touch*, Event*) { events.push_back("moved"); };
        touches->onTouchEnded = [this](Touch*, Event*) { events.push_back("ended"); };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(touches), this);
        setKeyboardEnabled(true);
        scheduleUpdate();
    }
    void onKeyReleased(KeyCode key, Event*) override {
        // Noted before the dialogue is asked for, so a back key that reaches the scene leaves a
        // trace even though it also opens the exit dialogue.
        events.push_back("key");
        if (key == KeyCode::Back) host_->showExitDialogue();
    }
    void update(float) override { ++ticks; }
    std::vector<std::string> events;
    int ticks = 0;

private:
    HostBridge* host_;
};

using desktop::centreOf;

const Vec2 kOnClose = centreOf(InterstitialAd::kCloseButton);
// The cases built on this point need it to lie outside kCloseButton.
const Vec2 kOffClose{300, 300};

}  // namespace

// The host as `--ads placeholder` makes it; FamilyDesktopHost below is the default.
class DesktopHost : public HeadlessFixture {
protected:
    // Read in SetUp, when the whole object exists, so an override in a derived fixture decides how
    // the host is built.
    virtual AdMode adMode() const { return AdMode::Placeholder; }

    void SetUp() override {
        HeadlessFixture::SetUp();
        setAssetRoot(TIDY_ASSET_DIR);
        auto fake = std::make_unique<FakeDesktopPlatform>();
        platform = fake.get();
        host = std::make_unique<DesktopHostBridge>(std::move(fake), adMode(), 7);
        // The director gets a bare pointer and this fixture keeps the ownership. The host is in
        // place before the scene starts, since the probe is built with a pointer to it.
        director().addOverlay(host.get(), engine::OverlayOrder::Dialogues);
        auto scene = Scene::create();
        // The scene owns the probe; scene_ merely points at it and is good until the director lets
        // the scene go.
        scene_ = scene->addChild(std::make_unique<SceneProbe>(host.get()));
        director().runWithScene(std::move(scene));
        frames();
    }
    void TearDown() override {
        // The host's labels hold textures of the runtime's renderer.
        director().reset();
        // The director knew the host as an overlay and the scene's probe pointed at it, so the
        // host goes after both.
        host.reset();
        HeadlessFixture::TearDown();
    }

    // The key helpers run a frame step after their event, so whatever the key set off has happened
    // when a test looks. A release can be sent without a press, which typeKey does not do.
    void releaseKey(KeyCode key) {
        runtime().keyReleased(key);
        frames();
    }
    void pressKey(KeyCode key) {
        runtime().keyPressed(key);
        frames();
    }
    void typeKey(KeyCode key) {
        pressKey(key);
        releaseKey(key);
    }
    void showLoadedInterstitial() {
        host->requestNewInterstitial();
        // The extra tenth of a second keeps rounding in the summed frame times from leaving the ad
        // still loading.
        seconds(InterstitialAd::kLoadSeconds + 0.1f);
        host->showAdmobInterstitial();
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(host->interstitial().isShown());
    }
    const std::vector<std::string>& sceneEvents() const { return scene_->events; }
    int sceneTicks() const { return scene_->ticks; }

    // The colour the last render put at a design point.
    SDL_Color pixelAt(Vec2 design) {
        runtime().render();
        SDL_Surface* surface = runtime().surface();
        const Vec2 view = director().getOpenGLView()->designToView(design);
        // A point on the far edge can map to the width or height itself, one past the last pixel,
        // so column and row are held to the last one.
        const int x = std::min(static_cast<int>(view.x), surface->w - 1);
        const int y = std::min(static_cast<int>(view.y), surface->h - 1);
        // The pitch counts bytes and the pointer steps by four, hence the division; this needs a
        // surface with 32-bit pixels.
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c{};
        SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    // Points at the fake the host owns, so it is good only until the host is reset.
    FakeDesktopPlatform* platform = nullptr;
    std::unique_ptr<DesktopHostBridge> host;

private:
    SceneProbe* scene_ = nullptr;
};

// --- interstitial -------------------------------------------------------------------------

TEST_F(DesktopHost, InterstitialLoadsForASecondAfterTheRequestAndOnlyThenShows) {
    // The answer is true only after a close: it is false with no ad, while loading, when loaded
    // and while shown.
    EXPECT_EQ(host->isInterstialClosed(), false) << "nothing requested yet";
    host->showAdmobInterstitial();
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::None);

    host->requestNewInterstitial();
    seconds(0.9f);
    host->showAdmobInterstitial();
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::Loading);
    // A second request while loading does not start the second over.
    host->requestNewInterstitial();
    // 0.9 s + 0.2 s = 1.1 s since the first request, enough to finish loading. Had the second
    // request started it over, just 0.2 s would have passed.
    seconds(0.2f);
    // Loaded, not shown: the show call made while loading was dropped, not kept for later.
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::Loaded);
    EXPECT_EQ(host->isInterstialClosed(), false);

    host->showAdmobInterstitial();
    EXPECT_TRUE(host->interstitial().isShown());
    EXPECT_EQ(host->isInterstialClosed(), false);
}

TEST_F(DesktopHost, RepeatedShowCallsWhileShownDoNotRestartTheCloseCountdown) {
    showLoadedInterstitial();
    // The loading scene asks a hundred times a second.
    const int framesToClosable = static_cast<int>(InterstitialAd::kCloseDelaySeconds / kFrame) + 2;
    // One show call per frame would hold the button back for good if a call restarted the
    // countdown. The 2 extra frames make up for the fraction the cast cuts off: a delay of 5 s
    // would give about 300 frames plus 2.
    for (int i = 0; i < framesToClosable; ++i) {
        host->showAdmobInterstitial();
        frames();
    }
    EXPECT_TRUE(host->interstitial().canClose());
    // A bound on the constant itself, apart from what happened in this run.
    EXPECT_LE(InterstitialAd::kCloseDelaySeconds, 5.0f) << "ads must be skippable within 5 s";
}

TEST_F(DesktopHost, AfterTheCloseShowsDoNothingUntilTheNextRequest) {
    showLoadedInterstitial();
    seconds(InterstitialAd::kCloseDelaySeconds + 0.1f);
    tap(kOnClose);
    ASSERT_TRUE(host->interstitial().isClosed());
    EXPECT_EQ(host->isInterstialClosed(), true);

    host->showAdmobInterstitial();
    // The pause is longer than loading takes, so an ad that reloaded by itself would be ready for
    // the next show call.
    seconds(2);
    host->showAdmobInterstitial();
    EXPECT_EQ(host->isInterstialClosed(), true) << "a closed ad is not shown again";

    host->requestNewInterstitial();
    // The request alone turns the answer back to false, before the new ad has loaded.
    EXPECT_EQ(host->isInterstialClosed(), false);
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::Loading);
    seconds(1.1f);
    host->showAdmobInterstitial();
    EXPECT_TRUE(host->interstitial().isShown());
}

namespace {
// waitSeconds counts from the moment the ad is shown. down and up are the two ends of a drag,
// equal for a touch that stays in place.
struct CloseTapCase {
    const char* name;
    float waitSeconds;
    Vec2 down;
    Vec2 up;
    bool closes;
};
// gtest finds this by argument-dependent lookup and prints the case's name in a failure instead of
// its bytes.
void PrintTo(const CloseTapCase& c, std::ostream* os) { *os << c.name; }
class InterstitialCloseTap : public DesktopHost, public ::testing::WithParamInterface<CloseTapCase> {};
}  // namespace

TEST_P(InterstitialCloseTap, ClosesOnlyByAFullTapOnTheUsableButtonAndTheSceneHearsNothing) {
    const CloseTapCase& c = GetParam();
    showLoadedInterstitial();
    seconds(c.waitSeconds);
    drag(c.down, c.up);
    EXPECT_EQ(host->interstitial().isClosed(), c.closes);
    // Holds for the cases that leave the ad open too: a touch that misses the button is still
    // swallowed.
    EXPECT_TRUE(sceneEvents().empty());
}

// The two slides swap the ends of the drag, so neither a good start nor a good end is enough
// alone. The countdown case waits 1.0 s and needs kCloseDelaySeconds to be clearly longer.
INSTANTIATE_TEST_SUITE_P(
    Desktop, InterstitialCloseTap,
    ::testing::Values(
        CloseTapCase{"OnTheButtonOnceUsable", InterstitialAd::kCloseDelaySeconds + 0.1f, kOnClose, kOnClose, true},
        CloseTapCase{"OnTheButtonDuringTheCountdown", 1.0f, kOnClose, kOnClose, false},
        CloseTapCase{"ElsewhereOnceUsable", InterstitialAd::kCloseDelaySeconds + 0.1f, kOffClose, kOffClose, false},
        CloseTapCase{"SlidingOffTheButton", InterstitialAd::kCloseDelaySeconds + 0.1f, kOnClose, kOffClose, false},
        CloseTapCase{"SlidingOntoTheButton", InterstitialAd::kCloseDelaySeconds + 0.1f, kOffClose, kOnClose, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopHost, WhileShownTheInterstitialTakesTheKeysAndTheBackKeyClosesItOnceUsable) {
    showLoadedInterstitial();
    // During the countdown the back key is swallowed without closing the ad. Had it reached the
    // probe, it would have been noted and would have opened the exit dialogue.
    releaseKey(KeyCode::Back);
    releaseKey(KeyCode::Space);
    EXPECT_TRUE(host->interstitial().isShown());
    seconds(InterstitialAd::kCloseDelaySeconds + 0.1f);
    // The release that closes the ad must not also reach the scene, or the player would be asked
    // to leave.
    releaseKey(KeyCode::Back);
    EXPECT_TRUE(host->interstitial().isClosed());
    EXPECT_TRUE(sceneEvents().empty());
    releaseKey(KeyCode::Back);
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"key"})) << "closed, the keys are the scene's again";
}

TEST_F(DesktopHost, ATouchThatBeganInTheSceneEndsInTheSceneWhenTheInterstitialAppears) {
    host->requestNewInterstitial();
    seconds(1.1f);
    down(500, 300);
    // The ad appears while the finger is down. The scene must still get the end of that touch, or
    // it would be left with one that never finishes.
    host->showAdmobInterstitial();
    move(510, 300);
    up(510, 300);
    // A new tap under the ad adds nothing to the list.
    tap(kOffClose);
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"began", "moved", "ended"}));
}

// --- banner -------------------------------------------------------------------------------

namespace {
// sceneHears is the whole list in order. A drag reports "moved" even when both its ends are the
// same point, which a tap does not.
struct BannerTouchCase {
    const char* name;
    bool shown;
    Vec2 down;
    Vec2 up;
    std::vector<std::string> sceneHears;
};
void PrintTo(const BannerTouchCase& c, std::ostream* os) { *os << c.name; }
class BannerTouch : public DesktopHost, public ::testing::WithParamInterface<BannerTouchCase> {};
}  // namespace

TEST_P(BannerTouch, TouchesBegunOnTheShownBannerStayThere) {
    const BannerTouchCase& c = GetParam();
    if (c.shown) host->showAddBanner();
    drag(c.down, c.up);
    EXPECT_EQ(sceneEvents(), c.sceneHears);
}

// Where a touch begins decides who gets all of it: dragged from the scene onto the banner it stays
// the scene's, and the other way round the scene hears nothing. The edge case runs from corner to
// corner, {0, 0} to {960, 64}, so the borders belong to the banner.
INSTANTIATE_TEST_SUITE_P(
    Desktop, BannerTouch,
    ::testing::Values(
        BannerTouchCase{"OnTheBanner", true, {480, 30}, {480, 30}, {}},
        BannerTouchCase{"OnItsEdges", true, {0, 0}, {960, 64}, {}},
        BannerTouchCase{"AboveIt", true, {480, 70}, {480, 70}, {"began", "moved", "ended"}},
        BannerTouchCase{"DraggedFromTheSceneOntoIt", true, {480, 300}, {480, 30}, {"began", "moved", "ended"}},
        BannerTouchCase{"DraggedFromItIntoTheScene", true, {480, 30}, {480, 300}, {}},
        BannerTouchCase{"WhereItWouldBeWhenHidden", false, {480, 30}, {480, 30}, {"began", "moved", "ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopHost, HidingTheBannerGivesItsPlaceBackToTheScene) {
    host->showAddBanner();
    tap(480, 30);
    host->hideAddBanner();
    tap(480, 30);
    // One pair of events for two taps: the first went to the banner, the second to the scene.
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"began", "ended"}));
}

// --- drawing ------------------------------------------------------------------------------

TEST_F(DesktopHost, TheBannerIsDrawnAlongTheBottomOnlyWhileShown) {
    const Vec2 bannerSpot{900, 5};
    EXPECT_EQ(pixelAt(bannerSpot).r, 0) << "the scene is black";
    host->showAddBanner();
    const SDL_Color banner = pixelAt(bannerSpot);
    EXPECT_GT(banner.r, 200);
    EXPECT_GT(banner.g, 150);
    EXPECT_EQ(pixelAt({900, 200}).r, 0) << "the banner stays at the bottom";
    host->hideAddBanner();
    EXPECT_EQ(pixelAt(bannerSpot).r, 0);
}

TEST_F(DesktopHost, TheInterstitialCoversTheScreenAndItsButtonShowsWhenItCanBeUsed) {
    // The banner is put up first so that its spot can tell which of the two lies on top:
    // uncovered, its red is above 200.
    host->showAddBanner();
    showLoadedInterstitial();
    const SDL_Color card = pixelAt({480, 120});
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
    const SDL_Color dimmedBanner = pixelAt({900, 5});
    EXPECT_LT(dimmedBanner.r, 200) << "the banner lies under the dimmed screen";

    // Sample the button's fill beside its label.
    const Vec2 buttonFill{InterstitialAd::kCloseButton.minX() + 6, InterstitialAd::kCloseButton.minY() + 6};
    // Taken before the countdown ends and compared below with the same spot after it, so the two
    // samples must stay on either side of the wait.
    const SDL_Color waiting = pixelAt(buttonFill);
    seconds(InterstitialAd::kCloseDelaySeconds + 0.1f);
    const SDL_Color ready = pixelAt(buttonFill);
    EXPECT_NE(waiting.r, ready.r);
    EXPECT_GT(ready.g, ready.r) << "a usable close button is green";

    tap(kOnClose);
    EXPECT_EQ(pixelAt({480, 120}).r, 0) << "closed, the scene shows again";
}

// --- without ads (the default) ------------------------------------------------------------

namespace {
class FamilyDesktopHost : public DesktopHost {
protected:
    AdMode adMode() const override { return AdMode::None; }
};
}  // namespace

TEST_F(FamilyDesktopHost, TheBannerIsNeverShownAndItsPlaceIsTheScenes) {
    host->showAddBanner();
    EXPECT_FALSE(host->banner().isShown());
    EXPECT_EQ(pixelAt({900, 5}).r, 0);
    tap(480, 20);
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"began", "ended"}));
}

TEST_F(FamilyDesktopHost, ARequestedInterstitialCountsAsClosedAtOnceAndNothingShows) {
    EXPECT_EQ(host->isInterstialClosed(), false) << "nothing requested yet";
    host->requestNewInterstitial();
    // Without ads a request is answered as closed at once, so code that waits for the close is not
    // held up by an ad that will never show.
    EXPECT_EQ(host->isInterstialClosed(), true);
    for (int i = 0; i < 100; ++i) host->showAdmobInterstitial();
    seconds(2);
    host->showAdmobInterstitial();
    EXPECT_FALSE(host->interstitial().isShown());
    EXPECT_EQ(host->isInterstialClosed(), true);
    tap(kOffClose);
    releaseKey(KeyCode::Space);
    // Touches and keys both pass through, so no invisible ad is left taking input.
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"began", "ended", "key"}));
}

// --- dialogues ----------------------------------------------------------------------------

namespace {

const std::string kStoreLink = "https://play.google.com/store/apps/details?id=org.tidyhouse.game";

// Null when no dialogue is open and also when another kind is, because a dynamic_cast of a null
// pointer gives null.
const desktop::GateDialogue* openGate(const DesktopHostBridge& host) {
    return dynamic_cast<const desktop::GateDialogue*>(host.dialogue());
}
bool exitDialogueIsOpen(const DesktopHostBridge& host) {
    return dynamic_cast<const desktop::ExitDialogue*>(host.dialogue()) != nullptr;
}

}  // namespace

class Dialogues : public FamilyDesktopHost {
protected:
    // Taps the open dialogue's button as a user would, at its centre.
    void tapButton(const std::string& text) {
        // A failed ASSERT ends the helper and not the test, so the tap is skipped and the test
        // goes on.
        ASSERT_NE(host->dialogue(), nullptr) << "no dialogue to tap " << text;
        const std::optional<Rect> area = host->dialogue()->buttonArea(text);
        ASSERT_TRUE(area) << "no button " << text;
        tap(centreOf(*area));
    }
    // Digits of the open gate's pad, then OK.
    void answerGate(int number) {
        // Typed from the left: 42 becomes "4", "2" and OK. The number needs two digits, since OK
        // does nothing before both are there.
        const std::string digits = std::to_string(number);
        for (char digit : digits) tapButton(std::string(1, digit));
        tapButton(desktop::GateDialogue::kOk);
    }
    int gateAnswer() const {
        const desktop::GateDialogue* gate = openGate(*host);
        // ASSERT cannot be used in a function that returns a value, so a missing gate is recorded
        // here and 0 is returned.
        EXPECT_NE(gate, nullptr);
        return gate ? gate->question().answer : 0;
    }
};

namespace {
enum class ExitAnswer { Yes, No, Escape, Enter };
struct ExitCase {
    const char* name;
    ExitAnswer answer;
    int quits;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
class ExitDialogueAnswer : public Dialogues, public ::testing::WithParamInterface<ExitCase> {};
}  // namespace

TEST_P(ExitDialogueAnswer, OnlyYesEndsTheGameAndTheSceneHearsNothingOfTheAnswer) {
    const ExitCase& c = GetParam();
    host->showExitDialogue();
    ASSERT_TRUE(exitDialogueIsOpen(*host));
    switch (c.answer) {
        case ExitAnswer::Yes: tapButton("Yes"); break;
        case ExitAnswer::No: tapButton("No"); break;
        // A full press and release: a release whose press came before the dialogue does not answer
        // it.
        case ExitAnswer::Escape: typeKey(KeyCode::Back); break;
        case ExitAnswer::Enter: typeKey(KeyCode::Enter); break;
    }
    // All four answers close the dialogue; the quit requests are what tells Yes from the others,
    // and Enter counts as no consent.
    EXPECT_EQ(host->dialogue(), nullptr);
    EXPECT_EQ(platform->quitRequests, c.quits);
    EXPECT_TRUE(sceneEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Desktop, ExitDialogueAnswer,
                         ::testing::Values(ExitCase{"Yes", ExitAnswer::Yes, 1}, ExitCase{"No", ExitAnswer::No, 0},
                                           ExitCase{"Escape", ExitAnswer::Escape, 0},
                                           ExitCase{"Enter", ExitAnswer::Enter, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dialogues, TheExitDialogueSaysWhatYesDoesOnItsPlatform) {
    host->showExitDialogue();
    ASSERT_TRUE(exitDialogueIsOpen(*host));
    EXPECT_EQ(host->dialogue()->texts(), std::vector<std::string>{"Leave Tidy House?"});
    typeKey(KeyCode::Back);

    // Changed between two openings: the new dialogue must show the platform's current wording, not
    // the one used before.
    platform->wording = desktop::ExitWording{"Back to the start?", "Yes goes back to the main menu."};
    host->showExitDialogue();
    ASSERT_TRUE(exitDialogueIsOpen(*host));
    EXPECT_EQ(host->dialogue()->texts(),
              (std::vector<std::string>{"Back to the start?", "Yes goes back to the main menu."}));
    tapButton("Yes");
    // The wording changes nothing about the call: Yes still makes one quit request, and what that
    // means is left to the platform.
    EXPECT_EQ(platform->quitRequests, 1);
}

TEST_F(Dialogues, OneEscapeClosesTheExitDialogueWithoutOpeningItAgain) {
    typeKey(KeyCode::Back);
    ASSERT_TRUE(exitDialogueIsOpen(*host)) << "the scene asked for it";
    // Both halves of this key press must stay with the dialogue. If the release got through after
    // the close, the probe would open the dialogue again.
    typeKey(KeyCode::Back);
    EXPECT_EQ(host->dialogue(), nullptr);
    // A few more frames give a late second opening time to show itself.
    frames(3);
    EXPECT_EQ(host->dialogue(), nullptr);
    // The single entry comes from the first key press, the one that opened the dialogue.
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"key"}));
}

TEST_F(Dialogues, EscapeAtTheGateCancelsItAndDoesNotAskToLeaveAfterwards) {
    host->openURL(kStoreLink);
    ASSERT_NE(openGate(*host), nullptr);
    typeKey(KeyCode::Back);
    EXPECT_EQ(host->dialogue(), nullptr);
    frames(3);
    EXPECT_EQ(host->dialogue(), nullptr) << "no exit dialogue from the gate's Escape";
    // A cancelled gate must not open the link it was guarding.
    EXPECT_TRUE(platform->opened.empty());
    EXPECT_TRUE(sceneEvents().empty());
}

TEST_F(Dialogues, InputMadeWhileADialogueIsOpenNeverReachesTheGame) {
    host->openURL(kStoreLink);
    // A finger comes down on the gate, a key goes down; the gate is then cancelled by
    // another finger, and only afterwards do the first finger and the key come up.
    runtime().touchBegan({480, 320}, 5);
    frames();
    pressKey(KeyCode::Space);
    // Goes down at the gate and comes up after it has closed, so the release has to be held back
    // although no dialogue is open any more.
    pressKey(KeyCode::Back);
    tapButton(desktop::GateDialogue::kCancel);
    ASSERT_EQ(host->dialogue(), nullptr);
    // Looking for an open dialogue is not enough here: the host has to remember which fingers and
    // keys went down under one and swallow the rest of their events.
    runtime().touchMoved({490, 320}, 5);
    runtime().touchEnded({490, 320}, 5);
    frames();
    releaseKey(KeyCode::Space);
    releaseKey(KeyCode::Back);
    EXPECT_TRUE(sceneEvents().empty());
    EXPECT_EQ(host->dialogue(), nullptr) << "the Escape pressed at the gate asks nothing";

    tap(480, 320);
    // The same Space key as before: once its swallowed release is over, the next press counts as
    // new.
    typeKey(KeyCode::Space);
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"began", "ended", "key"})) << "new input is the game's";
}

TEST_F(Dialogues, AKeyHeldFromBeforeTheDialogueDoesNotAnswerIt) {
    pressKey(KeyCode::Enter);
    host->showExitDialogue();
    // The press came before the dialogue, so its release answers nothing; it is kept from the
    // scene as well.
    releaseKey(KeyCode::Enter);
    EXPECT_TRUE(exitDialogueIsOpen(*host));
    EXPECT_TRUE(sceneEvents().empty());
}

TEST_F(Dialogues, TheGameKeepsRunningWhileADialogueIsOpenAndAfterItCloses) {
    const int before = sceneTicks();
    host->showExitDialogue();
    frames(10);
    EXPECT_EQ(sceneTicks(), before + 10);
    tapButton("No");
    frames(10);
    // The 2 in the middle are the frames the tap on "No" takes; the scene ticks once in each
    // frame, dialogue or not.
    EXPECT_EQ(sceneTicks(), before + 10 + 2 + 10);
    EXPECT_TRUE(director().isAnimating());
}

TEST_F(Dialogues, ADialogueIsDrawnOverEverythingUntilItCloses) {
    const Vec2 cardSpot{600, 300};  // on the gate's card, beside its pad
    host->openURL(kStoreLink);
    const SDL_Color card = pixelAt(cardSpot);
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
    EXPECT_LT(pixelAt({20, 20}).r, 60) << "the screen around the card is dimmed";
    tapButton(desktop::GateDialogue::kCancel);
    EXPECT_EQ(pixelAt(cardSpot).r, 0);
}

TEST_F(Dialogues, AGrownUpWhoAnswersTheGateOpensTheLink) {
    for (int i = 0; i < 10; ++i) {
        host->openURL(kStoreLink);
        // The answer is read from the gate now open, since a new question comes with each opening.
        answerGate(gateAnswer());
        EXPECT_EQ(host->dialogue(), nullptr);
    }
    // Ten entries for ten rounds: a right answer opens the link once, not twice.
    EXPECT_EQ(platform->opened, std::vector<std::string>(10, kStoreLink));
    EXPECT_TRUE(sceneEvents().empty());
}

TEST_F(Dialogues, AWrongAnswerClosesTheGateAndTheNextTryAsksANewQuestion) {
    host->openURL(kStoreLink);
    // A copy, because the gate is gone by the time the text is compared with the next question.
    const desktop::GateQuestion first = openGate(*host)->question();
    // One off the right answer but still two digits: 99 turns into 98, because 100 has a third
    // digit the pad would not take.
    answerGate(first.answer == 99 ? 98 : first.answer + 1);
    EXPECT_EQ(host->dialogue(), nullptr) << "no second guess";
    EXPECT_TRUE(platform->opened.empty());

    host->openURL(kStoreLink);
    EXPECT_NE(openGate(*host)->question().text, first.text);
    tapButton(desktop::GateDialogue::kCancel);
    EXPECT_TRUE(platform->opened.empty());
}

TEST_F(Dialogues, TheGatePadTakesTwoDigitsAndOkWaitsForBoth) {
    host->openURL(kStoreLink);
    const int answer = gateAnswer();
    const std::string digits = std::to_string(answer);
    tapButton(std::string(1, digits[0]));
    tapButton(desktop::GateDialogue::kOk);
    // Enter is held to the same rule as OK: with one digit typed, neither sends the answer.
    typeKey(KeyCode::Enter);
    ASSERT_NE(openGate(*host), nullptr) << "one digit is no answer yet";
    // A wrong second digit on purpose, 9 unless the answer ends in 9. For 42 the entry goes 4, 49,
    // still 49 after the 7, 4 after the delete key and then 42.
    tapButton(digits[1] == '9' ? "8" : "9");
    tapButton("7");  // a third digit is not taken
    EXPECT_EQ(openGate(*host)->entry().size(), 2u);
    tapButton(desktop::GateDialogue::kDelete);
    tapButton(std::string(1, digits[1]));
    EXPECT_EQ(openGate(*host)->entry(), digits);
    // At the gate a complete entry can be sent with Enter, unlike the exit dialogue, where Enter
    // just closes.
    typeKey(KeyCode::Enter);
    EXPECT_EQ(platform->opened, std::vector<std::string>{kStoreLink});
}

TEST_F(Dialogues, EveryDigitKeyOfTheGateTypesItsOwnDigit) {
    for (int digit = 0; digit <= 9; ++digit) {
        // A fresh gate for each digit, so the entry holds that digit alone; a leading 0 is taken
        // like the rest.
        host->openURL(kStoreLink);
        tapButton(std::to_string(digit));
        EXPECT_EQ(openGate(*host)->entry(), std::to_string(digit));
        tapButton(desktop::GateDialogue::kCancel);
        ASSERT_EQ(host->dialogue(), nullptr);
    }
}

// A button is used only by a touch that begins and ends on it: a finger slid off it, or
// onto it from elsewhere, does nothing.
TEST_F(Dialogues, AnExitButtonTouchedAndSlidOffDoesNothing) {
    host->showExitDialogue();
    const Vec2 yes = centreOf(*host->dialogue()->buttonArea("Yes")), no = centreOf(*host->dialogue()->buttonArea("No"));
    // Four slides: off "Yes" to a point away from the buttons, from "Yes" to "No", back the other
    // way, and onto "Yes" from outside. Any of them taken as a tap would close the dialogue or
    // request a quit.
    drag(yes, {480, 600});
    drag(yes, no);
    drag(no, yes);
    drag({480, 600}, yes);
    EXPECT_TRUE(exitDialogueIsOpen(*host));
    EXPECT_EQ(platform->quitRequests, 0);
    EXPECT_TRUE(sceneEvents().empty());
}

TEST_F(Dialogues, AGateKeyTouchedAndSlidOffTypesNothing) {
    host->openURL(kStoreLink);
    // Looks the button up in the dialogue open at the time of the call. The label must exist, as
    // the optional area is used unchecked.
    const auto key = [this](const char* text) { return centreOf(*host->dialogue()->buttonArea(text)); };
    drag(key("5"), {600, 300});  // off the pad, onto the card
    drag(key("5"), key("6"));
    EXPECT_EQ(openGate(*host)->entry(), "");
    // Ends on a digit after starting on Cancel, so neither the cancel nor the digit may count.
    drag(key(desktop::GateDialogue::kCancel), key("2"));
    ASSERT_NE(openGate(*host), nullptr) << "Cancel slid off cancels nothing";
    EXPECT_EQ(openGate(*host)->entry(), "");
    EXPECT_TRUE(sceneEvents().empty());
}

TEST_F(Dialogues, OnlyWebLinksAreOfferedAndEachRefusalIsLogged) {
    // "https:/x" has one slash too few and the empty link has no scheme at all; both are refused
    // like the foreign schemes.
    const std::vector<std::string> links = {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "",
                                            "https:/x"};
    for (const std::string& link : links) host->openURL(link);
    EXPECT_EQ(host->dialogue(), nullptr) << "no gate for a link that would not open";
    EXPECT_TRUE(platform->opened.empty());
    // One log line for each link, the empty one included.
    EXPECT_EQ(logs_.size(), links.size());
}

namespace {
// Where a child's random taps land: anywhere on the screen, or only on buttons.
enum class Aim { Screen, Buttons };
}  // namespace

TEST_F(Dialogues, RandomTapsPassTheGateAboutOneTimeInAHundredAtMost) {
    const std::vector<std::string> buttons = {"0",
                                              "1",
                                              "2",
                                              "3",
                                              "4",
                                              "5",
                                              "6",
                                              "7",
                                              "8",
                                              "9",
                                              desktop::GateDialogue::kDelete,
                                              desktop::GateDialogue::kOk,
                                              desktop::GateDialogue::kCancel};
    // Fixed seeds make the run repeat, though the standard leaves the algorithms of the
    // distributions open, so the counts may differ between standard libraries.
    std::mt19937 random(11);
    desktop::ParentalGate questions(5);
    for (Aim aim : {Aim::Screen, Aim::Buttons}) {
        constexpr int kTries = 20000;
        int passed = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            // The gate is driven directly, without host, director or frames, which keeps 20000
            // tries for each aim affordable.
            desktop::GateDialogue gate(questions.next());
            // The cap keeps a gate that never closes from hanging the test; the ASSERT after the
            // loop then reports it.
            for (int tapCount = 0; gate.isOpen() && tapCount < 1000; ++tapCount) {
                Vec2 point;
                if (aim == Aim::Screen) {
                    point = {std::uniform_real_distribution<float>(0, 960)(random),
                             std::uniform_real_distribution<float>(0, 640)(random)};
                } else {
                    // Digits are 10 of the 13 buttons, so most taps type. The gate ends with OK on
                    // two digits or with Cancel.
                    const size_t which = std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random);
                    point = centreOf(*gate.buttonArea(buttons[which]));
                }
                // Down and up at the same point, so a tap on a button counts as a full one.
                gate.touchBegan(0, point);
                gate.touchEnded(0, point);
            }
            ASSERT_FALSE(gate.isOpen()) << "random taps end the gate";
            // The comparison adds 1 for a right answer; a wrong answer or a cancel adds 0.
            passed += gate.outcome() == desktop::Dialogue::Outcome::Confirmed;
        }
        const double rate = static_cast<double>(passed) / kTries;
        std::printf("random taps %s: %d of %d gates passed (%.2f %%)\n", aim == Aim::Screen ? "anywhere" : "on buttons",
                    passed, kTries, 100 * rate);
        // 0.015 of 20000 tries is 300 passes. Two random digits match an answer in 1 of 100 pairs,
        // and Cancel ends some gates before that.
        EXPECT_LT(rate, 0.015);
        // Without this bound, a gate that nobody can pass would satisfy the limit above.
        EXPECT_GT(passed, 0) << "the right number can be typed";
    }
}
