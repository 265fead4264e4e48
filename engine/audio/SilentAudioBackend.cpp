#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/SdlError.h"
#include "engine/core/Log.h"

#include <SDL_rwops.h>

namespace engine {

void SilentAudioBackend::playMusic(const std::string& path, bool) {
    checkReadable(path, "music");
    music_ = Music::Playing;
}

void SilentAudioBackend::pauseMusic() {
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void SilentAudioBackend::resumeMusic() {
    if (music_ == Music::Paused) music_ = Music::Playing;
}

unsigned SilentAudioBackend::playEffect(const std::string& path, const EffectParams&) {
    checkReadable(path, "sound");
    return 0;
}

void SilentAudioBackend::checkReadable(const std::string& path, const char* what) {
    if (!checked_.insert(path).second) return;
    SDL_ClearError();
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWclose(file);
        return;
    }
    logError("cannot load %s \"%s\": %s", what, path.c_str(), lastSdlError().c_str());
}

std::unique_ptr<AudioBackend> createSilentAudioBackend() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace engine
