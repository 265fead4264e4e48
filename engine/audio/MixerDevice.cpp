#include "engine/audio/MixerDevice.h"

#include "engine/audio/SdlError.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Closing a device waits for about two buffers to play out (46 ms at 1024 frames), so
// the buffers are kept small: 512 frames (12 ms) on the card, 256 on the dummy driver,
// which outputs nothing and has no latency to care about.
constexpr int kCardBufferFrames = 512;
constexpr int kDummyBufferFrames = 256;

// The dummy driver is hinted for this one start only, so a later open of the real device
// asks for the sound card again.
std::unique_ptr<AudioSubsystem> startSubsystem(AudioDevice device, std::string& failure) {
    if (device == AudioDevice::Real) return AudioSubsystem::start(failure);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::unique_ptr<AudioSubsystem> subsystem = AudioSubsystem::start(failure);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return subsystem;
}

bool openMixer(AudioDevice device, std::string& failure) {
    SDL_ClearError();
    const int bufferFrames = device == AudioDevice::Real ? kCardBufferFrames : kDummyBufferFrames;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, bufferFrames) == 0) return true;
    failure = lastSdlError();
    return false;
}

void warnSoundOff(AudioDevice device, const std::string& failure) {
    if (device == AudioDevice::Real)
        logWarning("sound is off: cannot open the audio device: %s", failure.c_str());
    else
        logWarning("sound is off: cannot open the dummy audio driver: %s", failure.c_str());
}

}  // namespace

std::unique_ptr<AudioSubsystem> AudioSubsystem::start(std::string& failure) {
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = lastSdlError();
        return nullptr;
    }
    return std::unique_ptr<AudioSubsystem>(new AudioSubsystem());
}

AudioSubsystem::~AudioSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

std::unique_ptr<MixerDevice> MixerDevice::open(AudioDevice device, std::unique_ptr<AudioSubsystem>& idle) {
    std::string failure;
    std::unique_ptr<AudioSubsystem> subsystem = startSubsystem(device, failure);
    if (subsystem && openMixer(device, failure))
        return std::unique_ptr<MixerDevice>(new MixerDevice(std::move(subsystem)));
    warnSoundOff(device, failure);
    idle = std::move(subsystem);
    return nullptr;
}

MixerDevice::MixerDevice(std::unique_ptr<AudioSubsystem> subsystem) : subsystem_(std::move(subsystem)) {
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

// The subsystem member quits after the mixer has closed.
MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    Mix_Quit();
}

}  // namespace engine
