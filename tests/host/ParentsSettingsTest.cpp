// The parents' button of the main menu, the gate before the settings and the card itself,
// with the desktop host a family build installs.
#include "app/host/DesktopHostBridge.h"
#include "app/host/desktop/GateDialogue.h"
#include "app/host/desktop/HostDrawing.h"
#include "app/host/desktop/SettingsCard.h"
#include "app/settings/GameSettings.h"
#include "engine/audio/AudioEngine.h"
#include "host/FakeDesktopPlatform.h"
#include "support/SceneFixture.h"

using desktop::GateDialogue;
using desktop::ParentsButton;
using desktop::SettingsCard;

// Runs the scenes with a DesktopHostBridge in place of the fixture's recording host. Tests act
// through taps and keys, then look at the open dialogue, the player settings, the audio engine and
// the recorded input modes.
class ParentsSettings : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto bridge = std::make_unique<DesktopHostBridge>(std::make_unique<FakeDesktopPlatform>(), AdMode::None);
        // The raw pointer is taken while the bridge is still held here: setHostBridge() below
        // receives the ownership, and the overlays and the tests go on using the object through
        // this pointer.
        desktopHost = bridge.get();
        director().addOverlay(desktopHost, engine::OverlayOrder::Dialogues);
        director().addOverlay(&desktopHost->parentsButton(), engine::OverlayOrder::Controls);
        setHostBridge(std::move(bridge));
        host = nullptr;  // the recording host is gone
        setInputModeHook([this](engine::InputMode mode) { inputModes.push_back(mode); });
        installSettings(nullptr);
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is removed before the fixture goes away.
        setInputModeHook(nullptr);
        installSettings(nullptr);
        director().reset();
        SceneFixture::TearDown();
    }

    // Finds a button by its exact label in the dialogue open at that moment. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void tapButton(const std::string& text) {
        ASSERT_NE(desktopHost->dialogue(), nullptr) << text;
        const auto area = desktopHost->dialogue()->buttonArea(text);
        ASSERT_TRUE(area) << "no button \"" << text << "\"";
        tap(desktop::centreOf(*area));
    }
    // Opens the gate from the main menu and answers it.
    void openWithAnswer(bool right) {
        tap(ParentsButton::kCentre);
        const auto* gate = dynamic_cast<const GateDialogue*>(desktopHost->dialogue());
        ASSERT_NE(gate, nullptr) << "the parents' button opens the gate";
        // The wrong answer is one too many: for 42 it types "4", "3" and then presses kOk.
        const int answer = gate->question().answer + (right ? 0 : 1);
        for (char digit : std::to_string(answer)) tapButton(std::string(1, digit));
        tapButton(GateDialogue::kOk);
    }
    // The cast gives null both when no dialogue is open and when the open one is of another kind,
    // such as the gate.
    bool cardIsOpen() const { return dynamic_cast<const SettingsCard*>(desktopHost->dialogue()) != nullptr; }
    // MainScene logs where its tracked sprite stands at every touch's end it hears.
    size_t touchesTheMenuHeard() const {
        size_t heard = 0;
        // rfind from position 0 tests for a prefix, and the resulting bool adds 0 or 1.
        for (const std::string& line : logs_) heard += line.rfind("X: ", 0) == 0;
        return heard;
    }

    DesktopHostBridge* desktopHost = nullptr;
    std::vector<engine::InputMode> inputModes;
};

TEST_F(ParentsSettings, PastTheGateEveryChangeAppliesAtOnceAndTheMenuHearsNothing) {
    // Gives the clear button something to remove; without it the later check for an empty list
    // would prove nothing.
    playerSettings().markFinished("Garden");
    start("MainScene");
    frames();
    openWithAnswer(true);
    ASSERT_TRUE(cardIsOpen());
    engine::AudioEngine& audio = engine::AudioEngine::instance();

    // The argument is the state the label shows, not the one wanted: the button reading "on" is
    // pressed to turn music off, and is then found under the "off" label.
    tapButton(SettingsCard::musicText(true));
    EXPECT_FALSE(playerSettings().current().music);
    EXPECT_FALSE(audio.isMusicEnabled());
    tapButton(SettingsCard::soundsText(true));
    EXPECT_FALSE(audio.isEffectsEnabled());
    tapButton(SettingsCard::musicText(false));  // the button now says what is set
    EXPECT_TRUE(audio.isMusicEnabled());

    // Drops modes reported earlier, so the list compared below holds just those the three taps
    // chose, in their order.
    inputModes.clear();
    tapButton("Keyboard pointer");
    tapButton("Taps");
    tapButton("Off");
    EXPECT_EQ(inputModes, (std::vector<engine::InputMode>{engine::InputMode::Keys, engine::InputMode::Taps,
                                                          engine::InputMode::Direct}));

    tapButton(SettingsCard::kClear);
    EXPECT_TRUE(playerSettings().current().finishedRooms.empty());
    tapButton(SettingsCard::kClose);
    EXPECT_EQ(desktopHost->dialogue(), nullptr);
    EXPECT_EQ(touchesTheMenuHeard(), 0u);
    EXPECT_EQ(clicks(), 0u) << "nothing of the menu was pressed";
}

TEST_F(ParentsSettings, AWrongAnswerOrEscapeClosesWithoutAChange) {
    start("MainScene");
    frames();
    openWithAnswer(false);
    EXPECT_EQ(desktopHost->dialogue(), nullptr);
    // Opening the gate again also shows that a wrong answer doesn't lock it.
    openWithAnswer(true);
    ASSERT_TRUE(cardIsOpen());
    runtime().keyPressed(engine::KeyCode::Back);
    runtime().keyReleased(engine::KeyCode::Back);
    frames();
    EXPECT_EQ(desktopHost->dialogue(), nullptr);
    EXPECT_EQ(playerSettings().current(), Settings{});
}

TEST_F(ParentsSettings, TheButtonIsOnlyOnTheMainMenu) {
    for (const char* scene : {"SelectionScene", "Garden", "LoadingScene"}) {
        SCOPED_TRACE(scene);
        start(scene);
        frames();
        EXPECT_FALSE(desktopHost->parentsButton().isShown());
        // A hidden button must not react either, so its place is tapped as well as its visibility
        // checked.
        tap(ParentsButton::kCentre.x, ParentsButton::kCentre.y - 10);
        EXPECT_EQ(desktopHost->dialogue(), nullptr);
    }
}
