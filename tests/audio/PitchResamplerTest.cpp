/*
 * Generates sine waves, passes them through the resampler and measures the result by length and
 * frequency instead of comparing it with stored samples.
 */
#include "engine/audio/PitchResampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

const engine::PcmFormat kStereo16{AUDIO_S16SYS, 2, 44100};
// One frame is a 16-bit sample for each of two channels, 4 bytes.
constexpr size_t kFrameBytes = 2 * sizeof(int16_t);

// A sine of `hertz` on both channels.
std::vector<uint8_t> sine(double hertz, size_t frames) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kStereo16.frequency;
        // The peak of 12000 stays well inside the 16-bit range, so the cast cannot overflow.
        const auto value = static_cast<int16_t>(std::lround(12000.0 * std::sin(phase)));
        samples.insert(samples.end(), {value, value});
    }
    std::vector<uint8_t> bytes(samples.size() * sizeof(int16_t));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

// Samples alternate left and right, so every second one is taken. Measuring both together would
// not give a plain sine.
std::vector<int16_t> leftChannel(const std::vector<uint8_t>& bytes) {
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    std::vector<int16_t> left;
    for (size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    return left;
}

// Upward zero crossings per second, which for a sine is its frequency.
double measuredHertz(const std::vector<int16_t>& samples) {
    // For half a second at 440 Hz there are about 220 crossings in 22050 samples, and 220 * 44100
    // / 22050 = 440.
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings * static_cast<double>(kStereo16.frequency) / static_cast<double>(samples.size());
}

TEST(PitchResampler, RaisesThePitchAndShortensBySameFactor) {
    constexpr size_t kFrames = 44100 / 2;
    const std::vector<uint8_t> input = sine(440.0, kFrames);
    for (const float pitch : {2.0f, 0.5f, 1.5f, 0.8f}) {
        SCOPED_TRACE(pitch);
        const std::vector<uint8_t> output = engine::resampleForPitch(input, kStereo16, pitch);
        // A partial frame at the end would shift the channels for whatever follows.
        ASSERT_EQ(output.size() % kFrameBytes, 0u);
        const size_t wholeFrames = output.size() / kFrameBytes;
        const auto frames = static_cast<double>(wholeFrames);
        // At pitch 2.0, 22050 frames should become about 11025 and the tone 880 Hz. The tolerances
        // are 1 percent for length and 2 for frequency.
        EXPECT_NEAR(frames, kFrames / pitch, kFrames / pitch * 0.01);
        EXPECT_NEAR(measuredHertz(leftChannel(output)), 440.0 * pitch, 440.0 * pitch * 0.02);
    }
}

// Compared byte for byte: a pitch of 1 must not even bring in rounding.
TEST(PitchResampler, PitchOneKeepsTheSamples) {
    const std::vector<uint8_t> input = sine(440.0, 1000);
    EXPECT_EQ(engine::resampleForPitch(input, kStereo16, 1.0f), input);
}

}  // namespace
