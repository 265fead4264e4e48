/*
 * Each effect start passes through these stateless conversions: pan and gain become SDL_mixer's
 * integer levels, while pitch stays a float, used as both resampling factor and cache key.
 */
#include "engine/audio/EffectLevels.h"

#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullSide = 255.0f;

// NaN is caught first, since clamp would let it through; infinities clamp to an end.
float clampedOr(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

uint8_t sideVolume(float fade) { return static_cast<uint8_t>(std::lround(kFullSide * (1.0f - fade))); }

}  // namespace

// Pan 0.5 gives left 128 (127.5 rounded up), right 255.
StereoPan stereoPan(float pan) {
    const float p = clampedOr(pan, -1.0f, 1.0f, EffectParams{}.pan);
    return {sideVolume(std::max(p, 0.0f)), sideVolume(std::max(-p, 0.0f))};
}

int channelVolume(float gain) {
    const float g = clampedOr(gain, 0.0f, 1.0f, EffectParams{}.gain);
    return static_cast<int>(std::lround(g * MIX_MAX_VOLUME));
}

float usablePitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) return EffectParams{}.pitch;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

}  // namespace engine
