// The game's front end with the desktop host as a family build has it (no ads).
#include "app/host/DesktopHostBridge.h"
#include "host/FakeDesktopPlatform.h"
#include "support/SceneFixture.h"

#include <algorithm>

namespace {
constexpr engine::Vec2 kPlay{333.7472f, 258.9193f};

// The frame of the first trace line that is `event`, or 0.
uint64_t frameOf(const std::vector<std::string>& trace, const std::string& event) {
    // A trace line is a frame number, a space and the event, so "42 scene LoadingScene" is
    // compared as "scene LoadingScene" and gives 42, since stoull stops at the space. A repeated
    // event gives its first frame.
    for (const std::string& line : trace)
        if (line.substr(line.find(' ') + 1) == event) return std::stoull(line);
    return 0;
}
}  // namespace

class FamilyHostGame : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto bridge = std::make_unique<DesktopHostBridge>(std::make_unique<FakeDesktopPlatform>());
        // The bare pointer is taken before the bridge is moved away; the test and the director's
        // overlay go on using it.
        desktopHost = bridge.get();
        director().addOverlay(desktopHost, engine::OverlayOrder::Dialogues);
        setHostBridge(std::move(bridge));
        host = nullptr;  // the recording host is gone
    }
    void TearDown() override {
        // The director holds a bare pointer to the bridge as an overlay, so it is reset before the
        // base fixture tears down.
        director().reset();
        SceneFixture::TearDown();
    }
    DesktopHostBridge* desktopHost = nullptr;
};

TEST_F(FamilyHostGame, NoBannerAndTheLoadingSceneLeavesAtItsFirstTick) {
    start("MainScene");
    frames();
    EXPECT_FALSE(desktopHost->banner().isShown()) << "the main menu asked for the banner";
    tap(kPlay);
    // Runs at most 200 rounds and stops once the scene is traced, as frameOf answers 0 until then.
    for (int i = 0; i < 200 && !frameOf(trace_, "scene SelectionScene"); ++i) frames();

    const uint64_t loading = frameOf(trace_, "scene LoadingScene");
    ASSERT_GT(loading, 0u);
    EXPECT_EQ(frameOf(trace_, "transition fade 1 SelectionScene"), loading + 1)
        << "the interstitial counts as closed at the first tick, whose replace starts on the next frame";
    EXPECT_EQ(runningSceneName(), "SelectionScene");
    EXPECT_FALSE(desktopHost->interstitial().isShown());
    EXPECT_FALSE(desktopHost->banner().isShown());
}
