// The SDL audio subsystem and SDL_mixer opened on one driver, closed when destroyed.
//
// open(Real) starts the subsystem once and tries the sound card; when there is none it
// logs one warning and opens nothing, and sound is off (the silent backend). open(Dummy)
// uses SDL's dummy driver, which decodes and mixes in real time but outputs nothing.
// Owning the audio subsystem means nothing else in the process may have initialised it,
// or the driver could not be chosen.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/PitchResampler.h"

#include <memory>
#include <string>

namespace engine {

// SDL's audio subsystem, started on the driver SDL picks (or the one hinted) and quit
// when destroyed. Quitting it can take a tenth of a second (the driver's device watcher
// finishing its sleep), so a failed open keeps it until the game ends.
class AudioSubsystem {
public:
    // Null, with the reason in `failure`, when it cannot start.
    static std::unique_ptr<AudioSubsystem> start(std::string& failure);
    ~AudioSubsystem();
    AudioSubsystem(const AudioSubsystem&) = delete;
    AudioSubsystem& operator=(const AudioSubsystem&) = delete;

private:
    AudioSubsystem() = default;
};

class MixerDevice {
public:
    // Mixing channels: enough that overlapping effects do not cut each other off.
    static constexpr int kChannels = 32;

    // Null (after a warning) when no device opens. A subsystem that started but had no
    // device to open is handed to `idle`, for the caller to keep while sound is off.
    static std::unique_ptr<MixerDevice> open(AudioDevice device, std::unique_ptr<AudioSubsystem>& idle);
    ~MixerDevice();

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // The format every decoded chunk is converted to.
    const PcmFormat& format() const { return format_; }

private:
    explicit MixerDevice(std::unique_ptr<AudioSubsystem> subsystem);

    std::unique_ptr<AudioSubsystem> subsystem_;
    PcmFormat format_;
};

}  // namespace engine
