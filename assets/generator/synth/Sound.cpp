/*
 * Makes silent buffers and changes finished sounds in place: their level, rate and edges. The
 * length is taken from the first channel, so all channels should be equally long. Fades count
 * frames at kSampleRate, so they belong before halveRate: afterwards a 0.01 s fade would last 0.02
 * s.
 */
#include "Sound.h"

#include "Biquad.h"

#include <algorithm>
#include <cmath>

namespace synth {

Sound Sound::silence(int channelCount, double seconds) {
    Sound sound;
    sound.channels.assign(static_cast<std::size_t>(channelCount), std::vector<float>(framesOf(seconds), 0.0f));
    return sound;
}

void normalise(Sound& sound, float peak) {
    float loudest = 0.0f;
    for (const auto& channel : sound.channels)
        for (float sample : channel) loudest = std::max(loudest, std::fabs(sample));
    // Silence has no peak to scale from and would divide by zero.
    if (loudest == 0.0f) return;
    const float gain = peak / loudest;
    for (auto& channel : sound.channels)
        for (float& sample : channel) sample *= gain;
}

void halveRate(Sound& sound) {
    // Two low-pass sections below the new Nyquist frequency, then every other sample.
    constexpr double kCutoffHz = 0.4 * kSampleRate / 2;
    for (auto& channel : sound.channels) {
        // New filters for each channel, so the end of one does not ring into the start of the
        // next.
        Biquad first = Biquad::lowPass(kCutoffHz), second = Biquad::lowPass(kCutoffHz);
        std::vector<float> halved;
        halved.reserve(channel.size() / 2 + 1);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            // Dropped samples are filtered too, because the filters' memory depends on them. Five
            // samples keep indexes 0, 2 and 4.
            const float filtered = second.process(first.process(channel[i]));
            if (i % 2 == 0) halved.push_back(filtered);
        }
        channel = std::move(halved);
    }
    sound.sampleRate /= 2;
}

void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = sound.frames();
    const std::size_t in = std::min(framesOf(fadeInSeconds), frames);
    const std::size_t out = std::min(framesOf(fadeOutSeconds), frames);
    auto ramp = [](std::size_t step, std::size_t length) {
        return static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(step) / length));
    };
    for (auto& channel : sound.channels) {
        for (std::size_t i = 0; i < in; ++i) channel[i] *= ramp(i, in);
        // Counts back from the last frame, which becomes zero. Where the two fades overlap in a
        // short sound, both apply.
        for (std::size_t i = 0; i < out; ++i) channel[frames - 1 - i] *= ramp(i, out);
    }
}

}  // namespace synth
