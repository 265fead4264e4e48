#include "engine/audio/PitchResampler.h"

#include <cmath>
#include <cstring>

namespace engine {

std::vector<uint8_t> resampleForPitch(std::span<const uint8_t> samples, const PcmFormat& format, float pitch) {
    // Taking the samples as recorded at a rate `pitch` times higher and converting them
    // to the mixer's rate leaves 1/pitch as many frames.
    const int sourceRate = static_cast<int>(std::lround(format.frequency * static_cast<double>(pitch)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.sampleFormat, format.channels, sourceRate, format.sampleFormat, format.channels,
                          format.frequency) < 0) {
        return {};
    }
    std::vector<uint8_t> buffer(samples.size() * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), samples.data(), samples.size());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(samples.size());
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    buffer.resize(static_cast<size_t>(cvt.len_cvt));
    return buffer;
}

}  // namespace engine
