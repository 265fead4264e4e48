// How an effect's pan, gain and pitch become SDL_mixer settings. Values that are not
// numbers fall back to the EffectParams defaults; the rest are clamped to their range.
#pragma once

#include <cstdint>

namespace engine {

// Per-side volumes for Mix_SetPanning (255 = full). The centre keeps both sides at
// full volume; panning to one side fades the other side out.
struct StereoPan {
    uint8_t left;
    uint8_t right;
};
StereoPan stereoPan(float pan);

// The Mix_Volume of a channel for a gain of 0..1 (MIX_MAX_VOLUME at 1).
int channelVolume(float gain);

// The resampling factor for a pitch: within [kMinPitch, kMaxPitch]; 1 for a pitch
// that is not a positive number.
inline constexpr float kMinPitch = 0.125f;
inline constexpr float kMaxPitch = 8.0f;
float usablePitch(float pitch);

}  // namespace engine
