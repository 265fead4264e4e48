// The desktop host over the headless runtime: its ads as the director's overlay, touched
// at design points and drawn by the software renderer; its dialogues through a fake.
#include "app/host/DesktopHostBridge.h"
#include "engine/assets/AssetRoot.h"
#include "engine/scene/Scene.h"
#include "host/FakeDesktopPlatform.h"
#include "support/HeadlessFixture.h"

#include <SDL.h>

#include <cstdio>

using namespace engine;
using desktop::InterstitialAd;

namespace {

constexpr float kFrame = 1.0f / 60;

// Records what reaches the scene.
class SceneProbe final : public Layer {
public:
    SceneProbe() {
        auto touches = std::make_unique<EventListenerTouchOneByOne>();
        touches->onTouchBegan = [this](Touch*, Event*) {
            events.push_back("began");
            return true;
        };
        touches->onTouchMoved = [this](Touch*, Event*) { events.push_back("moved"); };
        touches->onTouchEnded = [this](Touch*, Event*) { events.push_back("ended"); };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(touches), this);
        setKeyboardEnabled(true);
    }
    void onKeyReleased(KeyCode, Event*) override { events.push_back("key"); }
    std::vector<std::string> events;
};

Vec2 centreOf(const Rect& r) { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }

const Vec2 kOnClose = centreOf(InterstitialAd::kCloseButton);
const Vec2 kOffClose{300, 300};

}  // namespace

class DesktopHost : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        setAssetRoot(TIDY_ASSET_DIR);
        auto fake = std::make_unique<FakeDesktopPlatform>();
        platform = fake.get();
        host = std::make_unique<DesktopHostBridge>(std::move(fake), 7);
        director().setOverlay(host.get());
        auto scene = Scene::create();
        scene_ = scene->addChild(std::make_unique<SceneProbe>());
        director().runWithScene(std::move(scene));
        frames();
    }
    void TearDown() override {
        // The host's labels hold textures of the runtime's renderer.
        director().reset();
        host.reset();
        HeadlessFixture::TearDown();
    }

    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    void tapAt(Vec2 p) { tap(p.x, p.y); }
    void releaseKey(KeyCode key) {
        runtime().keyReleased(key);
        frames();
    }
    void showLoadedInterstitial() {
        host->requestNewInterstitial();
        seconds(InterstitialAd::kLoadSeconds + 0.1f);
        host->showAdmobInterstitial();
        ASSERT_TRUE(host->interstitial().isShown());
    }
    const std::vector<std::string>& sceneEvents() const { return scene_->events; }

    // The colour the last render put at a design point.
    SDL_Color pixelAt(Vec2 design) {
        runtime().render();
        SDL_Surface* surface = runtime().surface();
        const Vec2 view = director().getOpenGLView()->designToView(design);
        const int x = std::min(static_cast<int>(view.x), surface->w - 1);
        const int y = std::min(static_cast<int>(view.y), surface->h - 1);
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c{};
        SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    FakeDesktopPlatform* platform = nullptr;
    std::unique_ptr<DesktopHostBridge> host;

private:
    SceneProbe* scene_ = nullptr;
};

// --- interstitial -------------------------------------------------------------------------

TEST_F(DesktopHost, InterstitialLoadsForASecondAfterTheRequestAndOnlyThenShows) {
    EXPECT_EQ(host->isInterstialClosed(), false) << "nothing requested yet";
    host->showAdmobInterstitial();
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::None);

    host->requestNewInterstitial();
    seconds(0.9f);
    host->showAdmobInterstitial();
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::Loading);
    // A second request while loading does not start the second over.
    host->requestNewInterstitial();
    seconds(0.2f);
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
    for (int i = 0; i < framesToClosable; ++i) {
        host->showAdmobInterstitial();
        frames();
    }
    EXPECT_TRUE(host->interstitial().canClose());
    EXPECT_LE(InterstitialAd::kCloseDelaySeconds, 5.0f) << "ads must be skippable within 5 s";
}

TEST_F(DesktopHost, AfterTheCloseShowsDoNothingUntilTheNextRequest) {
    showLoadedInterstitial();
    seconds(InterstitialAd::kCloseDelaySeconds + 0.1f);
    tapAt(kOnClose);
    ASSERT_TRUE(host->interstitial().isClosed());
    EXPECT_EQ(host->isInterstialClosed(), true);

    host->showAdmobInterstitial();
    seconds(2);
    host->showAdmobInterstitial();
    EXPECT_EQ(host->isInterstialClosed(), true) << "a closed ad is not shown again";

    host->requestNewInterstitial();
    EXPECT_EQ(host->isInterstialClosed(), false);
    EXPECT_EQ(host->interstitial().state(), InterstitialAd::State::Loading);
    seconds(1.1f);
    host->showAdmobInterstitial();
    EXPECT_TRUE(host->interstitial().isShown());
}

namespace {
struct CloseTapCase {
    const char* name;
    float waitSeconds;
    Vec2 down;
    Vec2 up;
    bool closes;
};
void PrintTo(const CloseTapCase& c, std::ostream* os) { *os << c.name; }
class InterstitialCloseTap : public DesktopHost, public ::testing::WithParamInterface<CloseTapCase> {};
}  // namespace

TEST_P(InterstitialCloseTap, ClosesOnlyByAFullTapOnTheUsableButtonAndTheSceneHearsNothing) {
    const CloseTapCase& c = GetParam();
    showLoadedInterstitial();
    seconds(c.waitSeconds);
    down(c.down.x, c.down.y);
    move(c.up.x, c.up.y);
    up(c.up.x, c.up.y);
    EXPECT_EQ(host->interstitial().isClosed(), c.closes);
    EXPECT_TRUE(sceneEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, InterstitialCloseTap,
    ::testing::Values(CloseTapCase{"OnTheButtonOnceUsable", InterstitialAd::kCloseDelaySeconds + 0.1f, kOnClose,
                                   kOnClose, true},
                      CloseTapCase{"OnTheButtonDuringTheCountdown", 1.0f, kOnClose, kOnClose, false},
                      CloseTapCase{"ElsewhereOnceUsable", InterstitialAd::kCloseDelaySeconds + 0.1f, kOffClose,
                                   kOffClose, false},
                      CloseTapCase{"SlidingOffTheButton", InterstitialAd::kCloseDelaySeconds + 0.1f, kOnClose,
                                   kOffClose, false},
                      CloseTapCase{"SlidingOntoTheButton", InterstitialAd::kCloseDelaySeconds + 0.1f, kOffClose,
                                   kOnClose, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopHost, WhileShownTheInterstitialTakesTheKeysAndTheBackKeyClosesItOnceUsable) {
    showLoadedInterstitial();
    releaseKey(KeyCode::Back);
    releaseKey(KeyCode::Space);
    EXPECT_TRUE(host->interstitial().isShown());
    seconds(InterstitialAd::kCloseDelaySeconds + 0.1f);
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
    host->showAdmobInterstitial();
    move(510, 300);
    up(510, 300);
    tapAt(kOffClose);
    EXPECT_EQ(sceneEvents(), (std::vector<std::string>{"began", "moved", "ended"}));
}

// --- banner -------------------------------------------------------------------------------

namespace {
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
    down(c.down.x, c.down.y);
    move(c.up.x, c.up.y);
    up(c.up.x, c.up.y);
    EXPECT_EQ(sceneEvents(), c.sceneHears);
}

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
    host->showAddBanner();
    showLoadedInterstitial();
    const SDL_Color card = pixelAt({480, 120});
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
    const SDL_Color dimmedBanner = pixelAt({900, 5});
    EXPECT_LT(dimmedBanner.r, 200) << "the banner lies under the dimmed screen";

    // Sample the button's fill beside its label.
    const Vec2 buttonFill{InterstitialAd::kCloseButton.minX() + 6, InterstitialAd::kCloseButton.minY() + 6};
    const SDL_Color waiting = pixelAt(buttonFill);
    seconds(InterstitialAd::kCloseDelaySeconds + 0.1f);
    const SDL_Color ready = pixelAt(buttonFill);
    EXPECT_NE(waiting.r, ready.r);
    EXPECT_GT(ready.g, ready.r) << "a usable close button is green";

    tapAt(kOnClose);
    EXPECT_EQ(pixelAt({480, 120}).r, 0) << "closed, the scene shows again";
}

// --- dialogues ----------------------------------------------------------------------------

namespace {
struct ExitCase {
    const char* name;
    std::optional<int> answer;
    int quits;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
class ExitDialogue : public DesktopHost, public ::testing::WithParamInterface<ExitCase> {};
}  // namespace

TEST_P(ExitDialogue, OnlyYesEndsTheGame) {
    platform->chooser = [this](const desktop::MessageBox&) { return GetParam().answer; };
    host->showExitDialogue();
    ASSERT_EQ(platform->boxes.size(), 1u);
    const desktop::MessageBox& box = platform->boxes[0];
    EXPECT_EQ(box.message, "Leave Tidy House?");
    ASSERT_EQ(box.buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(box.escapeButton, 1) << "Escape stays in the game";
    EXPECT_EQ(platform->quitRequests, GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(Desktop, ExitDialogue,
                         ::testing::Values(ExitCase{"Yes", 0, 1}, ExitCase{"No", 1, 0},
                                           ExitCase{"ClosedWithoutAnswer", std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The sum the gate's question asks for, read from the box as a grown-up reads it.
int askedSum(const desktop::MessageBox& box) {
    const size_t at = box.message.find("What is ");
    int left = 0, right = 0;
    if (at == std::string::npos || std::sscanf(box.message.c_str() + at, "What is %d + %d?", &left, &right) != 2)
        ADD_FAILURE() << "no sum in: " << box.message;
    return left + right;
}

std::vector<int> buttonsShowing(const desktop::MessageBox& box, int value) {
    std::vector<int> found;
    for (size_t i = 0; i < box.buttons.size(); ++i)
        if (box.buttons[i] == std::to_string(value)) found.push_back(static_cast<int>(i));
    return found;
}

const std::string kStoreLink = "https://play.google.com/store/apps/details?id=org.tidyhouse.game";

}  // namespace

TEST_F(DesktopHost, AGrownUpWhoAnswersTheGateOpensTheLink) {
    platform->chooser = [](const desktop::MessageBox& box) -> std::optional<int> {
        const std::vector<int> right = buttonsShowing(box, askedSum(box));
        EXPECT_EQ(right.size(), 1u) << box.message;
        if (right.empty()) return std::nullopt;
        return right[0];
    };
    for (int i = 0; i < 20; ++i) host->openURL(kStoreLink);
    EXPECT_EQ(platform->opened, std::vector<std::string>(20, kStoreLink));
    ASSERT_EQ(platform->boxes.size(), 20u);
    EXPECT_EQ(platform->boxes[0].buttons.size(), 3u);
}

TEST_F(DesktopHost, AWrongAnswerOrNoAnswerOpensNothing) {
    // A child picks every wrong button in turn, then closes the box.
    int wrongPicks = 0;
    platform->chooser = [&wrongPicks](const desktop::MessageBox& box) -> std::optional<int> {
        const int sum = askedSum(box);
        for (size_t i = 0; i < box.buttons.size(); ++i)
            if (box.buttons[i] != std::to_string(sum)) {
                ++wrongPicks;
                return static_cast<int>(i);
            }
        return std::nullopt;
    };
    for (int i = 0; i < 10; ++i) host->openURL(kStoreLink);
    platform->chooser = nullptr;
    host->openURL(kStoreLink);
    EXPECT_EQ(wrongPicks, 10);
    EXPECT_EQ(platform->boxes.size(), 11u);
    EXPECT_TRUE(platform->opened.empty());
}

TEST_F(DesktopHost, OnlyWebLinksAreOfferedAndEachRefusalIsLogged) {
    platform->chooser = [](const desktop::MessageBox&) { return 0; };
    const std::vector<std::string> links = {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "",
                                            "https:/x"};
    for (const std::string& link : links) host->openURL(link);
    EXPECT_TRUE(platform->boxes.empty()) << "no gate for a link that would not open";
    EXPECT_TRUE(platform->opened.empty());
    EXPECT_EQ(logs_.size(), links.size());
}
