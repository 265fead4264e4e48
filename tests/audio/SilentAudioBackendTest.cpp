/*
 * Checks the backend that makes no sound: it must still follow the music state through start,
 * pause, resume and stop, and report unreadable files, so callers see the same state and errors
 * without a device.
 */
#include "engine/audio/AudioEngine.h"

#include "tests/audio/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::string kTonePath = std::string(TIDY_TEST_DATA) + "/audio/tone.wav";

using Step = std::function<void(engine::AudioBackend&)>;

struct MusicCase {
    const char* name;
    std::vector<Step> steps;
    bool playing;
};

// The path does not exist, and the music still counts as playing: the state follows the calls and
// not the file.
const Step kPlay = [](engine::AudioBackend& b) { b.playMusic("/missing/theme.mp3", false); };
const Step kStop = [](engine::AudioBackend& b) { b.stopMusic(); };
const Step kPause = [](engine::AudioBackend& b) { b.pauseMusic(); };
const Step kResume = [](engine::AudioBackend& b) { b.resumeMusic(); };

// Resuming works after a pause but does not bring back stopped music, and a new start clears an
// earlier pause.
TEST(SilentAudioBackend, KeepsTheMusicState) {
    const MusicCase cases[] = {
        {"nothing started", {}, false},
        {"started", {kPlay}, true},
        {"stopped", {kPlay, kStop}, false},
        {"paused", {kPlay, kPause}, false},
        {"resumed", {kPlay, kPause, kResume}, true},
        {"resumed after stop", {kPlay, kStop, kResume}, false},
        {"paused, then started anew", {kPlay, kPause, kPlay}, true},
    };
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh backend for each case keeps one sequence from affecting the next.
        const auto backend = engine::createSilentAudioBackend();
        for (const Step& step : c.steps) step(*backend);
        EXPECT_EQ(backend->isMusicPlaying(), c.playing);
    }
}

// As the mixer does: one error for each file that cannot be opened, none for a file that can.
TEST(SilentAudioBackend, ReportsEachUnreadableFileOnce) {
    LogCapture log;
    const auto backend = engine::createSilentAudioBackend();
    for (int round = 0; round < 2; ++round) {
        backend->playEffect("/missing/pop.wav", {});
        backend->playMusic("/missing/theme.mp3", true);
        backend->playEffect(kTonePath, {});
    }
    // Six plays give two errors: the second round repeats neither, and the readable tone adds
    // none. The effect's error comes first because it was asked for first.
    ASSERT_EQ(log.count(engine::LogKind::Error), 2u);
    EXPECT_EQ(log.lines()[0].text.rfind("cannot load sound \"/missing/pop.wav\": ", 0), 0u) << log.lines()[0].text;
    EXPECT_EQ(log.lines()[1].text.rfind("cannot load music \"/missing/theme.mp3\": ", 0), 0u) << log.lines()[1].text;
}

// Even a looping effect gets id 0, so there is nothing to stop later.
TEST(SilentAudioBackend, EffectsPlayNothing) {
    const auto backend = engine::createSilentAudioBackend();
    EXPECT_EQ(backend->playEffect("/missing/pop.wav", {.loop = true}), 0u);
}

}  // namespace
