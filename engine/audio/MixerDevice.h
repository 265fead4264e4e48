// The SDL audio subsystem and SDL_mixer opened on one driver, closed when destroyed.
//
// open(Real) tries the sound card and, when that fails, logs one warning and uses SDL's
// dummy driver; open(Dummy) uses the dummy driver directly. The dummy driver decodes and
// mixes in real time but outputs nothing. Owning the audio subsystem means nothing else
// in the process may have initialised it, or the driver could not be switched.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/PitchResampler.h"

#include <memory>

namespace engine {

class MixerDevice {
public:
    // Mixing channels: enough that overlapping effects do not cut each other off.
    static constexpr int kChannels = 32;

    // Null (after a warning) when not even the dummy driver opens.
    static std::unique_ptr<MixerDevice> open(AudioDevice device);
    ~MixerDevice();

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // The format every decoded chunk is converted to.
    const PcmFormat& format() const { return format_; }

private:
    MixerDevice();

    PcmFormat format_;
};

}  // namespace engine
