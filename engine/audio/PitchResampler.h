// Pitch for SDL_mixer chunks, which have none: the samples are resampled so that they
// play `pitch` times faster, and so higher (or slower and lower below 1).
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The layout of the mixer's samples (what Mix_QuerySpec reports).
struct PcmFormat {
    SDL_AudioFormat sampleFormat;
    uint8_t channels;
    int frequency;
};

// Returns the resampled samples in the same format; empty when SDL cannot convert them.
std::vector<uint8_t> resampleForPitch(std::span<const uint8_t> samples, const PcmFormat& format, float pitch);

}  // namespace engine
