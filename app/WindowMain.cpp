/*
 * Opens the window runtime, plays one game session in it and turns the result into an exit status:
 * 0 after a played game, 1 when the runtime, window or first scene failed. The session lives
 * inside play(), so it ends before the runtime, and SDL is shut down last.
 */
#include "app/WindowMain.h"

#include "app/GameSession.h"
#include "app/host/DesktopHostBridge.h"
#include "app/host/desktop/SdlDesktopPlatform.h"
#include "app/install/WindowIcon.h"
#include "app/settings/GameSettings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/sdl/WindowRuntime.h"

#include <SDL.h>

#include <cstdio>

using namespace engine;

namespace {

// The game's run in the window; false when there was nothing to play.
bool play(const CommandLineOptions& options, WindowRuntime& runtime) {
    // The icon and the audio device come once the first frame shows; until then sounds are
    // traced only.
    runtime.afterFirstPresent([&runtime] {
        runtime.setWindowIcon(std::string(windowIconPng()));
        // Replaces the null backend that the session starts with; the session's destructor removes
        // this one again.
        AudioEngine::instance().setBackend(createMixerAudioBackend(AudioDevice::Real));
    });
    GameSession session({.audio = nullptr,
                         .host = std::make_unique<DesktopHostBridge>(std::make_unique<desktop::SdlDesktopPlatform>(),
                                                                     adModeOf(options)),
                         .firstScene = options.scene,
                         .fit = options.fit,
                         .settings = settingsStorageFor(options),
                         .input = options.input});
    // Tested before the scene, so a missing window is reported as such even when the scene failed
    // as well.
    if (!runtime.window()) {
        std::fprintf(stderr, "tidyhouse: the window could not be opened\n");
        return false;
    }
    if (!session.isRunning()) {
        std::fprintf(stderr, "tidyhouse: the first scene could not be built\n");
        return false;
    }
    // Returns when the game is over; the session is then destroyed on the way out, while the
    // runtime still exists.
    runtime.run();
    return true;
}

}  // namespace

int runWindow(const CommandLineOptions& options) {
    int status = 0;
    {
        WindowRuntime runtime(options.fullscreen ? WindowMode::Fullscreen : WindowMode::Windowed);
        if (!runtime.isReady()) {
            std::fprintf(stderr, "tidyhouse: %s\n", runtime.error().c_str());
            status = 1;
        } else if (!play(options, runtime)) {
            status = 1;
        }
    }
    // Comes after the block so that the runtime is destroyed first: SDL_Quit shuts down every SDL
    // subsystem, whoever still uses it.
    SDL_Quit();
    return status;
}
