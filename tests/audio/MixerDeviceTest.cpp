/*
 * Checks how the mixer backend behaves when the real device cannot open, and that the dummy device
 * does not depend on the environment. The fixture names a driver SDL does not have and captures
 * the log. Each test then creates backends and looks at the warnings, at what still plays and at
 * whether SDL's audio subsystem is running.
 */
#include "engine/audio/AudioEngine.h"

#include "tests/audio/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using engine::AudioDevice;
using engine::LogKind;

const std::string kToneWav = std::string(TIDY_TEST_DATA) + "/audio/tone.wav";

// Points SDL at a driver that does not exist, so the real device cannot open.
class MixerDeviceTest : public ::testing::Test {
protected:
    MixerDeviceTest() {
        // Copied before setenv, which may invalidate the pointer. The optional tells an unset
        // variable from an empty one, so the destructor can restore either.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) previousDriver_ = driver;
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    ~MixerDeviceTest() override {
        if (previousDriver_) {
            setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    LogCapture log_;

private:
    std::optional<std::string> previousDriver_;
};

TEST_F(MixerDeviceTest, AFailingRealDeviceWarnsOnceAndTurnsSoundOffWithoutTryingAnotherDriver) {
    const auto backend = engine::createMixerAudioBackend(AudioDevice::Real);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].kind, LogKind::Warning);
    EXPECT_EQ(log_.lines()[0].text.rfind("sound is off: ", 0), 0u) << log_.lines()[0].text;
    EXPECT_NE(log_.lines()[0].text.find("no-such-driver"), std::string::npos) << log_.lines()[0].text;
    EXPECT_EQ(backend->playEffect(kToneWav, {}), 0u) << "nothing plays: no dummy driver was opened in its place";
    // The failed open must not leave the audio subsystem initialized.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    backend->playMusic(kToneWav, true);
    EXPECT_TRUE(backend->isMusicPlaying()) << "the music state is kept while sound is off";
}

TEST_F(MixerDeviceTest, TheDummyDeviceIgnoresTheDriverSettingWithoutWarning) {
    const auto backend = engine::createMixerAudioBackend(AudioDevice::Dummy);
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_NE(backend->playEffect(kToneWav, {}), 0u);
}

// Each backend is a temporary, destroyed before the next is made. Two warnings show that both real
// opens still saw the missing driver, so neither the dummy open nor the first failure changed the
// setting.
TEST_F(MixerDeviceTest, FallingBackLeavesTheDriverSettingForTheNextOpen) {
    for (const AudioDevice device : {AudioDevice::Dummy, AudioDevice::Real, AudioDevice::Real}) {
        engine::createMixerAudioBackend(device);
    }
    EXPECT_EQ(log_.count(LogKind::Warning), 2u);
}

// Covers both a backend that opened and one that did not.
TEST_F(MixerDeviceTest, TheAudioSubsystemIsQuitWhenTheBackendGoes) {
    for (const AudioDevice device : {AudioDevice::Dummy, AudioDevice::Real}) {
        engine::createMixerAudioBackend(device);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

}  // namespace
