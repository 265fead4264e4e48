/*
 * Drives the process-wide AudioEngine through its public calls and compares what it writes to the
 * trace with what it passes to its backend. The fixture installs a recorder in place of a sound
 * device, and the recorder appends to a list owned by the fixture, so tests can read it after
 * giving the backend away. Scene paths go in relative to the asset root, are traced in that form,
 * and reach the backend joined to the root. The engine outlives each test, so tests that switch
 * music or effects off switch them on again.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackManifest.h"
#include "engine/core/Trace.h"
#include "tests/audio/LogCapture.h"
#include "tests/audio/TraceCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

// Records what reaches the backend and how many trace lines were written by then.
class RecordingBackend final : public engine::AudioBackend {
public:
    // The trace length is stored with the call because the order of tracing and playing cannot be
    // told afterwards from two separate lists.
    struct Call {
        std::string what;
        size_t traceLinesBefore;
    };

    // Both arguments are kept by reference, so they must outlive the backend; the fixture's
    // destructor removes the backend before its members go.
    explicit RecordingBackend(const TraceCapture& trace, std::vector<Call>& calls) : trace_(trace), calls_(calls) {}

    void playMusic(const std::string& path, bool loop) override {
        record("music " + path + (loop ? " loop" : " once"));
    }
    void stopMusic() override { record("stop music"); }
    void pauseMusic() override { record("pause music"); }
    void resumeMusic() override { record("resume music"); }
    // Always true, so a false answer from the engine while no backend is set must come from the
    // engine itself.
    bool isMusicPlaying() const override { return true; }
    // The fixed id 7 lets a test see that the engine hands back the backend's id and passes it on
    // to stopEffect.
    unsigned playEffect(const std::string& path, const engine::EffectParams& params) override {
        record("sound " + path + (params.loop ? " loop" : ""));
        return 7;
    }
    void stopEffect(unsigned id) override { record("stop sound " + std::to_string(id)); }
    void stopAllEffects() override { record("stop all sounds"); }

private:
    void record(std::string what) { calls_.push_back({std::move(what), trace_.lines().size()}); }

    const TraceCapture& trace_;
    std::vector<Call>& calls_;
};

class AudioEngineTest : public ::testing::Test {
protected:
    // The old root is read in the initializer, before the body replaces it. Frame 12 is why the
    // expected trace lines begin with "12".
    AudioEngineTest() : previousRoot_(engine::assetRoot()) {
        engine::setAssetRoot("/game data/assets");
        engine::trace::setFrame(12);
    }
    // The backend goes first, since it refers to trace_ and calls_, which are destroyed after this
    // body has run.
    ~AudioEngineTest() override {
        AudioEngine::instance().setBackend(nullptr);
        engine::setAssetRoot(previousRoot_);
        engine::trace::setFrame(0);
    }

    // The engine takes ownership of the recorder. Calling this again installs a fresh recorder
    // that goes on appending to the same calls_.
    void useRecordingBackend() {
        AudioEngine::instance().setBackend(std::make_unique<RecordingBackend>(trace_, calls_));
    }

    TraceCapture trace_;
    std::vector<RecordingBackend::Call> calls_;

private:
    std::string previousRoot_;
};

struct StartCase {
    const char* name;
    std::function<void(AudioEngine&)> start;
    const char* traceLine;
    const char* backendCall;
};

// The two expected texts differ on purpose: the trace has the scene path after the frame number,
// the backend call has the full path. Looping shows in both for music, but for effects just in the
// backend call, so "sound/hum.mp3" is traced without "loop".
const StartCase kStarts[] = {
    {"looping music", [](AudioEngine& a) { a.playBackgroundMusic("Music/Garden Theme.mp3", true); },
     "12 music Music/Garden Theme.mp3 loop", "music /game data/assets/Music/Garden Theme.mp3 loop"},
    {"music once", [](AudioEngine& a) { a.playBackgroundMusic("Music/jingle.mp3", false); },
     "12 music Music/jingle.mp3 once", "music /game data/assets/Music/jingle.mp3 once"},
    {"sound", [](AudioEngine& a) { a.playEffect("sound/pop.wav"); }, "12 sound sound/pop.wav",
     "sound /game data/assets/sound/pop.wav"},
    {"looping sound", [](AudioEngine& a) { a.playEffect("sound/hum.mp3", {.loop = true}); }, "12 sound sound/hum.mp3",
     "sound /game data/assets/sound/hum.mp3 loop"},
};

// No backend is installed here, yet each start must add exactly one trace line.
TEST_F(AudioEngineTest, StartsAreTracedWithTheScenePathEvenWithoutBackend) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.name);
        const size_t before = trace_.lines().size();
        c.start(AudioEngine::instance());
        ASSERT_EQ(trace_.lines().size(), before + 1);
        EXPECT_EQ(trace_.lines().back(), c.traceLine);
    }
}

TEST_F(AudioEngineTest, StartsAreTracedFirstThenReachTheBackendWithTheFilePath) {
    useRecordingBackend();
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.name);
        const size_t before = trace_.lines().size();
        c.start(AudioEngine::instance());
        ASSERT_EQ(trace_.lines().size(), before + 1);
        EXPECT_EQ(trace_.lines().back(), c.traceLine);
        ASSERT_FALSE(calls_.empty());
        EXPECT_EQ(calls_.back().what, c.backendCall);
        // The recorder must already have seen the new line: with 2 lines before the start, the
        // backend call has to carry 3. A call made before tracing would carry 2.
        EXPECT_EQ(calls_.back().traceLinesBefore, before + 1);
    }
}

// An effect gets id 0, meaning nothing was started. The control calls at the end have no
// expectation of their own; they must simply be harmless without a backend.
TEST_F(AudioEngineTest, WithoutBackendNothingPlays) {
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Music/theme.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.playEffect("sound/pop.wav"), 0u);
    audio.stopEffect(1);
    audio.stopAllEffects();
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
}

TEST_F(AudioEngineTest, ControlsReachTheBackendUntraced) {
    useRecordingBackend();
    AudioEngine& audio = AudioEngine::instance();
    EXPECT_EQ(audio.playEffect("sound/pop.wav"), 7u);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    const size_t traced = trace_.lines().size();
    // Drops the start of the effect so that the list holds just the five control calls, which are
    // then compared in order.
    calls_.clear();
    audio.stopEffect(7);
    audio.stopAllEffects();
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
    std::vector<std::string> what;
    for (const auto& call : calls_) what.push_back(call.what);
    EXPECT_EQ(what, (std::vector<std::string>{"stop sound 7", "stop all sounds", "pause music", "resume music",
                                              "stop music"}));
    EXPECT_EQ(trace_.lines().size(), traced);
}

}  // namespace

// Paths that climb out of the asset root or start at the file system's root are refused. In
// "sound/../../secret.mp3" the first ".." returns to the root and the second leaves it, although
// the path begins inside.
TEST_F(AudioEngineTest, PathsOutsideThePackNeverReachTheBackendAndAreReportedOnce) {
    useRecordingBackend();
    LogCapture log;
    for (int round = 0; round < 2; ++round) {
        AudioEngine::instance().playEffect("../../../../etc/passwd");
        AudioEngine::instance().playEffect("/etc/passwd");
        AudioEngine::instance().playBackgroundMusic("sound/../../secret.mp3", true);
    }
    for (const auto& call : calls_) {
        EXPECT_EQ(call.what.find("passwd"), std::string::npos) << call.what;
        EXPECT_EQ(call.what.find("secret"), std::string::npos) << call.what;
    }
    // Two rounds of three paths make six requests but three log lines, because a repeated path is
    // not reported again.
    ASSERT_EQ(log.lines().size(), 3u);
    for (const auto& line : log.lines()) EXPECT_NE(line.text.find("outside the asset pack"), std::string::npos);
    // A good path still plays after the refusals.
    AudioEngine::instance().playEffect("sound/pop.wav");
    EXPECT_EQ(calls_.back().what, "sound /game data/assets/sound/pop.wav");
}

// Switching off stops what is playing. While off, an effect request is lost, but the latest
// looping music is kept and starts, with its trace line, when music is switched on.
TEST_F(AudioEngineTest, MusicAndEffectsOffStartNothingAndMusicOnResumesTheLoop) {
    useRecordingBackend();
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Music/theme.mp3", true);
    calls_.clear();
    const size_t traced = trace_.lines().size();

    audio.setMusicEnabled(false);
    audio.setEffectsEnabled(false);
    audio.playBackgroundMusic("Music/menu.mp3", true);  // asked for while off: remembered only
    EXPECT_EQ(audio.playEffect("sound/pop.wav"), 0u);
    EXPECT_EQ(trace_.lines().size(), traced);
    audio.setMusicEnabled(true);
    audio.setEffectsEnabled(true);
    std::vector<std::string> what;
    for (const auto& call : calls_) what.push_back(call.what);
    // The kept music is the menu's and not the earlier theme. Switching effects on adds no call,
    // since the refused pop sound is not made up for.
    EXPECT_EQ(what, (std::vector<std::string>{"stop music", "stop all sounds",
                                              "music /game data/assets/Music/menu.mp3 loop"}));
    EXPECT_EQ(trace_.lines().back(), "12 music Music/menu.mp3 loop");

    // Stopped music stays stopped when the music is turned off and on again.
    audio.stopBackgroundMusic();
    audio.setMusicEnabled(false);
    audio.setMusicEnabled(true);
    // A restart would have put a "music" call at the end of the list.
    EXPECT_EQ(calls_.back().what, "stop music");
}

// A window opens its audio device after its first frame: the menu's looping music, asked
// for before then, starts on the device once, and is not traced again.
TEST_F(AudioEngineTest, LoopingMusicAskedForBeforeTheBackendStartsOnItWithoutASecondTraceLine) {
    // Makes sure that the request below finds no backend and can just be remembered.
    AudioEngine::instance().setBackend(nullptr);
    AudioEngine::instance().playBackgroundMusic("Music/Garden Theme.mp3", true);
    const size_t traced = trace_.lines().size();
    useRecordingBackend();
    EXPECT_EQ(trace_.lines().size(), traced);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].what, "music /game data/assets/Music/Garden Theme.mp3 loop");
    AudioEngine::instance().stopBackgroundMusic();
    calls_.clear();
    useRecordingBackend();
    EXPECT_TRUE(calls_.empty()) << "stopped music does not come back with a new backend";
}

// In a browser page the music's file may come after the menu asked for it.
TEST_F(AudioEngineTest, MusicWhoseFileIsOnItsWayStartsOnceTheFileIsIn) {
    namespace fs = std::filesystem;
    // The folder is emptied first, so a file left by an earlier run cannot pass for one that has
    // arrived.
    const fs::path root = fs::path(testing::TempDir()) / "tidy-music-on-its-way";
    fs::remove_all(root);
    fs::create_directories(root / "sound");
    engine::setAssetRoot(root.string());
    engine::PackManifest& manifest = engine::PackManifest::current();
    // The manifest names the file although it is not on disk yet, which is what sets a file still
    // to come apart from one that does not exist.
    manifest.setEntries({{"sound/theme.mp3", 5}});
    manifest.setFilesArriveLater(true);
    // Writes five bytes, the number in the manifest entry. The temporary stream closes at the end
    // of the statement, so the file is complete before the next engine call.
    const auto arrive = [&root] { std::ofstream(root / "sound/theme.mp3") << "12345"; };
    const std::string playing = "music " + (root / "sound/theme.mp3").string() + " loop";
    useRecordingBackend();
    AudioEngine& audio = AudioEngine::instance();

    audio.playBackgroundMusic("sound/theme.mp3", true);
    // The request is traced at once, while the file is still absent.
    ASSERT_EQ(trace_.lines().size(), 1u);
    // Called once before the file exists and twice after: the first call must start nothing, the
    // second starts the music and the third must not start it again. The "stop music" in the
    // expected list comes ahead of that start.
    audio.startArrivedMusic();
    arrive();
    audio.startArrivedMusic();
    audio.startArrivedMusic();
    std::vector<std::string> heard;
    for (const auto& call : calls_) heard.push_back(call.what);
    EXPECT_EQ(heard, (std::vector<std::string>{"stop music", playing}));

    // Switched off while it waits, it stays silent when the file comes.
    fs::remove(root / "sound/theme.mp3");
    audio.playBackgroundMusic("sound/theme.mp3", true);
    audio.setMusicEnabled(false);
    calls_.clear();
    arrive();
    audio.startArrivedMusic();
    EXPECT_TRUE(calls_.empty());

    // The fixture does not restore the music switch or the manifest, so this is done here.
    // Stopping the music also keeps the engine from starting it on the next backend it is given.
    audio.setMusicEnabled(true);
    audio.stopBackgroundMusic();
    manifest.setEntries({});
    manifest.setFilesArriveLater(false);
    fs::remove_all(root);
}
