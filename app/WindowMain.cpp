#include "app/WindowMain.h"

#include "app/NativeEntry.h"
#include "app/host/DesktopHostBridge.h"
#include "app/host/desktop/SdlDesktopPlatform.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/sdl/WindowRuntime.h"
#include "engine/runtime/Director.h"

#include <SDL.h>

#include <cstdio>

using namespace engine;

namespace {

// Start-up as the platform side does it; false when there is nothing to play.
bool launch(const CommandLineOptions& options, const WindowRuntime& runtime) {
    launchApplication(options.scene, options.fit);
    if (!runtime.window()) {
        std::fprintf(stderr, "tidyhouse: the window could not be opened\n");
        return false;
    }
    if (!Director::getInstance()->getRunningScene()) {
        std::fprintf(stderr, "tidyhouse: the first scene could not be built\n");
        return false;
    }
    return true;
}

}  // namespace

int runWindow(const CommandLineOptions& options) {
    int status = 0;
    {
        WindowRuntime runtime(options.fullscreen ? WindowMode::Fullscreen : WindowMode::Windowed);
        if (!runtime.isReady()) {
            std::fprintf(stderr, "tidyhouse: %s\n", runtime.error().c_str());
            SDL_Quit();
            return 1;
        }
        AudioEngine::instance().setBackend(createMixerAudioBackend(AudioDevice::Real));
        installDesktopHost(std::make_unique<desktop::SdlDesktopPlatform>(),
                           options.placeholderAds ? AdMode::Placeholder : AdMode::None);
        if (launch(options, runtime))
            runtime.run();
        else
            status = 1;
        // The scenes, then the host's drawings: both hold textures of the window's renderer.
        Director::getInstance()->reset();
        setHostBridge(nullptr);
    }
    AudioEngine::instance().setBackend(nullptr);
    SDL_Quit();
    return status;
}
