// The game's run on a platform, started and ended in the one order every platform keeps:
// the audio backend, then the host (the scenes' bridge, and the director's overlay when it
// draws over the game), the input aid, the player's settings (applied to the audio engine and
// the aid), then the director (the application's launch, which runs the first
// scene). At the end the other way round: the director's scenes and their textures, the
// host, the audio backend. The platform's runtime (its window, page, surface or virtual
// clock) is made before the session and goes after it.
#pragma once

#include "app/settings/SettingsStorage.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/InputMode.h"
#include "engine/runtime/View.h"
#include "host/HostBridge.h"

#include <memory>
#include <optional>
#include <string>

class GameSession {
public:
    struct Start {
        std::unique_ptr<engine::AudioBackend> audio;
        // Null: the host that the entry point made from the platform's handle stays (a phone).
        std::unique_ptr<HostBridge> host;
        // The first scene instead of the main menu (empty: the main menu).
        std::string firstScene;
        // How the design space fits the platform's view (a phone's is the exact fit).
        engine::ResolutionPolicy fit = engine::ResolutionPolicy::ExactFit;
        // The platform side called the entry point itself (a phone): only the launch is left.
        bool entryPointCalled = false;
        // Where the player's settings are kept (null: the defaults, for this run only).
        std::unique_ptr<SettingsStorage> settings;
        // How the player's pointer reaches the scenes for this run, over the stored setting
        // (a parent's change later still applies); nothing: the stored setting.
        std::optional<engine::InputMode> input;
    };

    explicit GameSession(Start start);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The first scene runs; false when it could not be built.
    bool isRunning() const { return running_; }

private:
    bool ownsHost_ = false;
    bool running_ = false;
};
