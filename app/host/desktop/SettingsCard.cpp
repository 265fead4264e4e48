/*
 * Lays out the parents' card and ties its buttons to the player's settings. The constructor keeps
 * the index that addButton() gives for each button, and buttonTapped() compares against those
 * indices to find the setting to change. No copy of the settings is held here: showSettings()
 * reads them again after each tap and updates words and colours.
 */
#include "app/host/desktop/SettingsCard.h"

#include "app/host/desktop/HostDrawing.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Rect kSettingsCard{170, 60, 620, 520};
constexpr Rect kMusicButton{230, 430, 240, 72};
constexpr Rect kSoundsButton{490, 430, 240, 72};
constexpr Vec2 kInputCaption{480, 392};
constexpr Rect kClearButton{230, 180, 500, 72};
constexpr Rect kCloseButton{380, 84, 200, 72};
constexpr Color4B kChosenButton = kGreenButton;
constexpr Color4B kOtherButton = kBlueButton;

struct InputOption {
    InputMode mode;
    const char* text;
    Rect area;
};
// One row inside the card, with gaps of 15 points: 190 to 320, 335 to 485 and 500 to 770. Each
// entry becomes one button and one entry of inputChoices_, so a further mode needs only a line
// here and room in the row.
constexpr InputOption kInputOptions[] = {
    {InputMode::Direct, "Off", {190, 284, 130, 72}},
    {InputMode::Taps, "Taps", {335, 284, 150, 72}},
    {InputMode::Keys, "Keyboard pointer", {500, 284, 270, 72}},
};

}  // namespace

SettingsCard::SettingsCard() : Dialogue(kSettingsCard) {
    addText(kTitle, 40, {480, 540});
    addText("Play without dragging", 28, kInputCaption);
    const Settings& settings = playerSettings().current();
    music_ = addButton(musicText(settings.music), kMusicButton, kOtherButton);
    sounds_ = addButton(soundsText(settings.sounds), kSoundsButton, kOtherButton);
    for (const InputOption& option : kInputOptions)
        inputChoices_.push_back({option.mode, addButton(option.text, option.area, kOtherButton)});
    clear_ = addButton(kClear, kClearButton, kCoralButton);
    close_ = addButton(kClose, kCloseButton, kGreenButton);
    // The input buttons were all added in the unchosen colour; this marks the one in use before
    // the card is first drawn.
    showSettings();
}

void SettingsCard::buttonTapped(int index) {
    PlayerSettings& settings = playerSettings();
    // The new value is the opposite of the stored one, not of the button's text, so the settings
    // stay the only source.
    if (index == music_) settings.setMusic(!settings.current().music);
    if (index == sounds_) settings.setSounds(!settings.current().sounds);
    for (const InputChoice& choice : inputChoices_)
        if (index == choice.button) settings.setInput(choice.mode);
    if (index == clear_) settings.clearFinished();
    if (index == close_) finish(Outcome::Cancelled);
    showSettings();
}

void SettingsCard::keyTapped(KeyCode key) {
    if (key == KeyCode::Back || key == KeyCode::Enter) finish(Outcome::Cancelled);
}

// Clearing is offered only while some room is finished.
bool SettingsCard::isEnabled(int index) const {
    // Only the clear button depends on the settings; the answer changes as soon as finishedRooms
    // is empty, with no flag to keep in step.
    return index != clear_ || !playerSettings().current().finishedRooms.empty();
}

void SettingsCard::showSettings() {
    const Settings& settings = playerSettings().current();
    setButtonText(music_, musicText(settings.music));
    setButtonText(sounds_, soundsText(settings.sounds));
    for (const InputChoice& choice : inputChoices_)
        setButtonFill(choice.button, choice.mode == settings.input ? kChosenButton : kOtherButton);
}

}  // namespace desktop
