/*
 * Runs tables of pan, gain and pitch values, with out-of-range and NaN ones among them, through
 * the functions that turn effect parameters into mixer levels and a usable pitch.
 */
#include "engine/audio/EffectLevels.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The side panned towards stays at 255 while the other falls in proportion: -0.5 leaves the right
// side 255 * 0.5 = 127.5, expected as 128. NaN counts as centre.
TEST(EffectLevels, PanFadesTheOppositeSide) {
    const struct {
        float pan;
        int left, right;
    } cases[] = {
        {-1.0f, 255, 0}, {-0.5f, 255, 128}, {0.0f, 255, 255}, {0.5f, 128, 255},
        {1.0f, 0, 255},  {-3.0f, 255, 0},   {3.0f, 0, 255},   {kNaN, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pan);
        const engine::StereoPan pan = engine::stereoPan(c.pan);
        EXPECT_EQ(pan.left, c.left);
        EXPECT_EQ(pan.right, c.right);
    }
}

TEST(EffectLevels, GainScalesTheChannelVolume) {
    const struct {
        float gain;
        int volume;
    } cases[] = {
        {0.0f, 0},  {0.5f, MIX_MAX_VOLUME / 2}, {1.0f, MIX_MAX_VOLUME},
        {-1.0f, 0}, {4.0f, MIX_MAX_VOLUME},     {kNaN, MIX_MAX_VOLUME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(engine::channelVolume(c.gain), c.volume);
    }
}

// Positive finite values are clamped to the limits, but zero, negatives, NaN and infinity give 1
// and not the nearest limit.
TEST(EffectLevels, PitchIsClampedAndUnusableValuesMeanNone) {
    const struct {
        float pitch, usable;
    } cases[] = {
        {1.0f, 1.0f}, {2.0f, 2.0f},  {0.5f, 0.5f}, {100.0f, engine::kMaxPitch}, {0.01f, engine::kMinPitch},
        {0.0f, 1.0f}, {-2.0f, 1.0f}, {kNaN, 1.0f}, {kInfinity, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(engine::usablePitch(c.pitch), c.usable);
    }
}

}  // namespace
