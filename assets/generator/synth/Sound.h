// A sound being built: float samples in [-1, 1], one vector per channel, made at 44.1 kHz
// and written at its own rate (lower for a sound with nothing up high).
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

struct Sound {
    std::vector<std::vector<float>> channels;
    int sampleRate = kSampleRate;

    static Sound silence(int channelCount, double seconds);
    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

inline double secondsOf(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }
inline std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// Scales the sound so that its loudest sample reaches `peak`.
void normalise(Sound& sound, float peak);

// Halves the sample rate, filtering away first what the lower rate cannot hold. For a sound
// with nothing audible above ~10 kHz (water, rumble): half the bytes, nothing lost.
void halveRate(Sound& sound);

// Ramps the first and last stretch with a raised-cosine so the sound starts and ends at rest.
void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);

}  // namespace synth
