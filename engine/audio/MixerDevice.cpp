#include "engine/audio/MixerDevice.h"

#include "engine/audio/SdlError.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// Opens the subsystem and the mixer on the driver SDL picks; on failure everything is
// closed again and the reason is returned.
std::optional<std::string> openOnCurrentDriver() {
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return lastSdlError();
    SDL_ClearError();
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        std::string reason = lastSdlError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    return std::nullopt;
}

// Overrides SDL_AUDIODRIVER (hint or environment) for this one initialisation only, so
// a later open of the real device asks for the sound card again.
std::optional<std::string> openOnDummyDriver() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::optional<std::string> failure = openOnCurrentDriver();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return failure;
}

// Returns whether a driver is open; logs the one warning when sound is off.
bool openDriver(AudioDevice device) {
    if (device == AudioDevice::Real) {
        const std::optional<std::string> realFailure = openOnCurrentDriver();
        if (!realFailure) return true;
        const std::optional<std::string> dummyFailure = openOnDummyDriver();
        if (dummyFailure) {
            logWarning("sound is off: cannot open the audio device (%s) nor the dummy driver (%s)",
                       realFailure->c_str(), dummyFailure->c_str());
            return false;
        }
        logWarning("sound is off: cannot open the audio device: %s", realFailure->c_str());
        return true;
    }
    const std::optional<std::string> failure = openOnDummyDriver();
    if (failure) logWarning("sound is off: cannot open the dummy audio driver: %s", failure->c_str());
    return !failure;
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(AudioDevice device) {
    if (!openDriver(device)) return nullptr;
    return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::MixerDevice() {
    SDL_ClearError();
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        logWarning("MP3 sounds are off: %s", lastSdlError().c_str());
    }
    Mix_AllocateChannels(kChannels);
    int frequency = kFrequency;
    Uint16 sampleFormat = AUDIO_S16SYS;
    int channels = kOutputChannels;
    Mix_QuerySpec(&frequency, &sampleFormat, &channels);
    format_ = {sampleFormat, static_cast<uint8_t>(channels), frequency};
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
