// The parents' settings, drawn by the game once the parental gate is passed: music on or
// off, sounds on or off, a way to play without dragging (off, taps, a keyboard pointer),
// clearing the finished rooms, and Close. Every change applies at once (the player's
// settings hear it); Close, Escape and Enter close the card.
#pragma once

#include "app/host/desktop/Dialogue.h"
#include "host/PlayerSettings.h"

namespace desktop {

class SettingsCard final : public Dialogue {
public:
    static constexpr const char* kTitle = "For grown-ups";
    static constexpr const char* kClear = "Clear the finished rooms";
    static constexpr const char* kClose = "Close";

    SettingsCard();

    static std::string musicText(bool on) { return on ? "Music: on" : "Music: off"; }
    static std::string soundsText(bool on) { return on ? "Sounds: on" : "Sounds: off"; }

private:
    void buttonTapped(int index) override;
    void keyTapped(engine::KeyCode key) override;
    bool isEnabled(int index) const override;
    // The buttons' words and colours follow the settings.
    void showSettings();

    int music_ = 0, sounds_ = 0, clear_ = 0, close_ = 0;
    struct InputChoice {
        engine::InputMode mode;
        int button;
    };
    std::vector<InputChoice> inputChoices_;
};

}  // namespace desktop
