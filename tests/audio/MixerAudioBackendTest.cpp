/*
 * Plays real fixture files through the SDL_mixer backend on the dummy device, so the tests need no
 * sound hardware. Results are read from three sides: the ids and music state the backend returns,
 * SDL_mixer's own channels and chunks, and the engine log. Effects are mostly looped, because the
 * fixture tone is so short that a single play could end before it is inspected. Most tests also
 * require an empty log at the end, while the broken-file tests expect exactly one error for each
 * file.
 */
#include "engine/audio/AudioEngine.h"

#include "tests/audio/LogCapture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include <unistd.h>

namespace {

using engine::AudioBackend;
using engine::EffectParams;
using engine::LogKind;

std::string fixture(const std::string& name) { return std::string(TIDY_TEST_DATA) + "/audio/" + name; }

// The backend's channels are SDL_mixer's, so the tests read them back from there.
std::vector<int> playingChannels() {
    std::vector<int> channels;
    // Passing -1 asks for the number of channels without changing it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) channels.push_back(channel);
    }
    return channels;
}

// Polls every 5 ms and returns as soon as the music stops, so a generous limit costs no time when
// things go well. A false result after the full limit serves as proof that a loop is still
// running.
bool musicStopsWithin(const AudioBackend& backend, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (backend.isMusicPlaying()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class MixerAudioBackendTest : public ::testing::Test {
protected:
    // Declared before backend_ so that it catches what is logged while the device opens, and is
    // still there when the backend is destroyed.
    LogCapture log_;
    std::unique_ptr<AudioBackend> backend_ = engine::createMixerAudioBackend(engine::AudioDevice::Dummy);
};

TEST_F(MixerAudioBackendTest, OpensTheDummyDriverWithoutWarning) {
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_EQ(Mix_AllocateChannels(-1), 32);
}

// The effect is stopped in each round, so the count of one channel holds for the second format
// too.
TEST_F(MixerAudioBackendTest, WavAndMp3EffectsPlay) {
    for (const char* name : {"tone.wav", "tone.mp3"}) {
        SCOPED_TRACE(name);
        const unsigned id = backend_->playEffect(fixture(name), {.loop = true});
        EXPECT_NE(id, 0u);
        EXPECT_EQ(playingChannels().size(), 1u);
        backend_->stopEffect(id);
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(MixerAudioBackendTest, OneShotEffectsGetDistinctIdsAndOverlap) {
    const unsigned first = backend_->playEffect(fixture("tone.wav"), {});
    const unsigned second = backend_->playEffect(fixture("tone.wav"), {});
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
}

// Two of the three loops share one file, so stopping by file instead of by id would leave one
// channel and not two.
TEST_F(MixerAudioBackendTest, StopEffectStopsOnlyThatEffect) {
    const unsigned a = backend_->playEffect(fixture("tone.wav"), {.loop = true});
    const unsigned b = backend_->playEffect(fixture("tone.wav"), {.loop = true});
    const unsigned c = backend_->playEffect(fixture("tone.mp3"), {.loop = true});
    ASSERT_EQ(playingChannels().size(), 3u);
    backend_->stopEffect(b);
    EXPECT_EQ(playingChannels().size(), 2u);
    backend_->stopAllEffects();
    EXPECT_TRUE(playingChannels().empty());
    EXPECT_NE(a, c);
}

// An id names one play and not a channel. The second effect lands on the channel the first has
// freed, so the stale id must no longer match it. Id 0, which playEffect returns when nothing
// starts, must match nothing either.
TEST_F(MixerAudioBackendTest, StoppingAFinishedEffectLeavesItsChannelsNextEffectAlone) {
    const unsigned old = backend_->playEffect(fixture("tone.wav"), {.loop = true});
    const int channel = playingChannels().at(0);
    backend_->stopEffect(old);
    const unsigned next = backend_->playEffect(fixture("tone.wav"), {.loop = true});
    ASSERT_EQ(playingChannels(), std::vector<int>{channel});
    backend_->stopEffect(old);
    backend_->stopEffect(0);
    EXPECT_EQ(playingChannels(), std::vector<int>{channel});
    backend_->stopEffect(next);
    EXPECT_TRUE(playingChannels().empty());
}

// Pitch works by changing the chunk's length: at 2.0 the sound has half the bytes, at 0.5 twice as
// many. Gain shows in the channel's volume, and a gain of 0 still occupies a channel.
TEST_F(MixerAudioBackendTest, ParamsShapeTheChannelAndTheChunk) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        EffectParams params;
        double lengthRatio;  // of the chunk played, to the decoded one
        int volume;
    } cases[] = {
        {"defaults", {.loop = true}, 1.0, MIX_MAX_VOLUME},
        {"higher", {.loop = true, .pitch = 2.0f}, 0.5, MIX_MAX_VOLUME},
        {"lower", {.loop = true, .pitch = 0.5f}, 2.0, MIX_MAX_VOLUME},
        {"unusable pitch", {.loop = true, .pitch = nan}, 1.0, MIX_MAX_VOLUME},
        {"half gain", {.loop = true, .gain = 0.5f}, 1.0, MIX_MAX_VOLUME / 2},
        {"muted, panned left", {.loop = true, .pan = -1.0f, .gain = 0.0f}, 1.0, 0},
        {"panned right", {.loop = true, .pan = 1.0f}, 1.0, MIX_MAX_VOLUME},
    };
    // A play without pitch gives the decoded length that the ratios are measured against.
    ASSERT_NE(backend_->playEffect(fixture("tone.wav"), {.loop = true}), 0u);
    const double decodedLength = Mix_GetChunk(playingChannels().at(0))->alen;
    backend_->stopAllEffects();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(backend_->playEffect(fixture("tone.wav"), c.params), 0u);
        const std::vector<int> channels = playingChannels();
        ASSERT_EQ(channels.size(), 1u);
        // The 2 percent tolerance leaves room for rounding in the resampler; for a ratio of 0.5 it
        // allows 0.49 to 0.51.
        EXPECT_NEAR(Mix_GetChunk(channels[0])->alen / decodedLength, c.lengthRatio, c.lengthRatio * 0.02);
        EXPECT_EQ(Mix_Volume(channels[0], -1), c.volume);
        backend_->stopAllEffects();
    }
    EXPECT_TRUE(log_.lines().empty());
}

// The file is deleted after its first play, so the later plays can succeed just from memory, the
// pitched one included. The process id in the name keeps test processes running side by side from
// sharing the copy.
TEST_F(MixerAudioBackendTest, EffectsAreDecodedOnceAndPitchedFromTheDecodedCopy) {
    const auto copy = std::filesystem::temp_directory_path() / ("tidy-audio-" + std::to_string(getpid()) + ".wav");
    std::filesystem::copy_file(fixture("tone.wav"), copy, std::filesystem::copy_options::overwrite_existing);
    EXPECT_NE(backend_->playEffect(copy, {}), 0u);
    std::filesystem::remove(copy);
    EXPECT_NE(backend_->playEffect(copy, {}), 0u);
    EXPECT_NE(backend_->playEffect(copy, {.pitch = 1.25f}), 0u);
    EXPECT_TRUE(log_.lines().empty());
}

// Paused music counts as not playing, and resuming it makes it count again.
TEST_F(MixerAudioBackendTest, MusicLoopsPausesAndStops) {
    backend_->playMusic(fixture("tone.wav"), true);
    EXPECT_TRUE(backend_->isMusicPlaying());
    backend_->pauseMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());
    backend_->resumeMusic();
    EXPECT_TRUE(backend_->isMusicPlaying());
    // Six times the length of the tone: a loop is still going.
    EXPECT_FALSE(musicStopsWithin(*backend_, std::chrono::milliseconds(300)));
    backend_->stopMusic();
    EXPECT_FALSE(backend_->isMusicPlaying());
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(MixerAudioBackendTest, MusicPlayedOnceEnds) {
    for (const char* name : {"tone.wav", "tone.mp3"}) {
        SCOPED_TRACE(name);
        backend_->playMusic(fixture(name), false);
        EXPECT_TRUE(backend_->isMusicPlaying());
        EXPECT_TRUE(musicStopsWithin(*backend_, std::chrono::seconds(5)));
    }
    EXPECT_TRUE(log_.lines().empty());
}

// The old music is stopped even if the new file fails to load, so a missing file ends in silence
// and not in the previous tune.
TEST_F(MixerAudioBackendTest, NewMusicReplacesTheOldEvenWhenItCannotLoad) {
    backend_->playMusic(fixture("tone.wav"), true);
    backend_->playMusic(fixture("tone.mp3"), true);
    EXPECT_TRUE(backend_->isMusicPlaying());
    backend_->playMusic(fixture("missing.mp3"), true);
    EXPECT_FALSE(backend_->isMusicPlaying());
}

TEST_F(MixerAudioBackendTest, EndsSafelyWhileEverythingPlays) {
    backend_->playMusic(fixture("tone.mp3"), true);
    backend_->playEffect(fixture("tone.wav"), {.loop = true});
    backend_->playEffect(fixture("tone.wav"), {.loop = true, .pitch = 1.5f});
    // Reset first, because a plain assignment would open the new backend while the old one still
    // had the mixer open.
    backend_.reset();
    backend_ = engine::createMixerAudioBackend(engine::AudioDevice::Dummy);
    EXPECT_TRUE(playingChannels().empty());
    EXPECT_NE(backend_->playEffect(fixture("tone.wav"), {}), 0u);
}

enum class Use { Effect, Music };

// The use is part of the case because effects and music load by different calls and log different
// words.
struct BrokenFile {
    const char* name;
    Use use;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in failure
// messages.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.name << (file.use == Use::Effect ? " as effect" : " as music");
}

// Test names must be unique and may not hold dots or dashes. "cut-data.wav" as an effect becomes
// "effect_cut_data_wav", and the prefix keeps it apart from the same file as music.
std::string brokenFileName(const ::testing::TestParamInfo<BrokenFile>& info) {
    std::string name = std::string(info.param.use == Use::Effect ? "effect_" : "music_") + info.param.name;
    for (char& ch : name) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

class BrokenFileTest : public MixerAudioBackendTest, public ::testing::WithParamInterface<BrokenFile> {
protected:
    // Plays the file as it is meant to be used; true when something plays.
    bool play(const std::string& path) {
        // Effects report success by a non-zero id. playMusic returns nothing, so the music state
        // is asked instead.
        if (GetParam().use == Use::Effect) return backend_->playEffect(path, {}) != 0;
        backend_->playMusic(path, true);
        return backend_->isMusicPlaying();
    }
};

TEST_P(BrokenFileTest, LogsOneErrorNamingThePathOnceAndPlaysNothing) {
    const std::string path = fixture(GetParam().name);
    EXPECT_FALSE(play(path));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].kind, LogKind::Error);
    const std::string& text = log_.lines()[0].text;
    EXPECT_NE(text.find('"' + path + "\": "), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().use == Use::Effect ? "cannot load sound" : "cannot load music"), std::string::npos)
        << text;
    // The separator is three characters long, so the text must go on past its end for a reason to
    // be there.
    EXPECT_GT(text.size(), text.find("\": ") + 3) << "no reason given: " << text;

    // The second attempt fails as well but adds no line.
    EXPECT_FALSE(play(path));
    EXPECT_EQ(log_.lines().size(), 1u);
}

const BrokenFile kBrokenFiles[] = {
    {"missing.wav", Use::Effect},
    {"empty.wav", Use::Effect},
    {"empty.mp3", Use::Effect},
    {"truncated.wav", Use::Effect},
    {"garbage.mp3", Use::Effect},
    {"missing.mp3", Use::Music},
    {"empty.wav", Use::Music},
    {"empty.mp3", Use::Music},
    {"truncated.wav", Use::Music},
    {"garbage.mp3", Use::Music},
    // Headers intact, samples cut short or claimed beyond the file.
    {"cut-data.wav", Use::Effect},
    {"huge-claim.wav", Use::Effect},
    {"cut.mp3", Use::Effect},
    {"cut-data.wav", Use::Music},
    {"huge-claim.wav", Use::Music},
    {"cut.mp3", Use::Music},
};
INSTANTIATE_TEST_SUITE_P(MixerAudioBackend, BrokenFileTest, ::testing::ValuesIn(kBrokenFiles), brokenFileName);

// A failed load must not leave the channels or the music state unusable. The two errors are those
// of the garbage effect and the truncated music.
TEST_F(MixerAudioBackendTest, ABrokenFileDoesNotStopOthersFromPlaying) {
    EXPECT_EQ(backend_->playEffect(fixture("garbage.mp3"), {}), 0u);
    EXPECT_NE(backend_->playEffect(fixture("tone.wav"), {}), 0u);
    backend_->playMusic(fixture("truncated.wav"), true);
    backend_->playMusic(fixture("tone.mp3"), true);
    EXPECT_TRUE(backend_->isMusicPlaying());
    EXPECT_EQ(log_.count(LogKind::Error), 2u);
}

}  // namespace
