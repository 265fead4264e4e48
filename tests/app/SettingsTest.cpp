// The player's settings: their text form, the file they live in across runs, what a damaged
// file gives, and how a change reaches the audio engine, the input hook and the disk.
#include "app/settings/GameSettings.h"
#include "app/settings/HandedSettings.h"
#include "app/settings/SettingsFile.h"
#include "engine/audio/AudioEngine.h"
#include "support/HeadlessFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using engine::InputMode;

// The room check handed to readSettings, which drops a finished room it refuses and counts a
// problem. The match is exact, including upper and lower case.
bool isRoom(std::string_view name) {
    return name == "Garden" || name == "BedRoomScene" || name == "kitchenScene" || name == "HangingScene";
}

// Each field differs from its default, so a field lost in writing or reading shows up as a
// difference. A new setting needs a changed value here to be covered by the round trip.
Settings everythingChanged() {
    Settings settings;
    settings.music = false;
    settings.sounds = false;
    settings.input = InputMode::Keys;
    settings.finishedRooms = {"BedRoomScene", "Garden", "kitchenScene"};
    return settings;
}

// Binary mode keeps line ends as they are stored. A file that cannot be opened gives an empty
// string, not an error.
std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The parent folder must exist already, since ofstream creates none and a failed write goes
// unnoticed here. The temporary stream closes at the end of the statement, so the text can be read
// back at once.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

TEST(SettingsText, ReadsBackWhatWasWrittenAndIsReadable) {
    for (const Settings& settings : {Settings{}, everythingChanged()}) {
        const std::string text = writeSettings(settings);
        const SettingsReading reading = readSettings(text, isRoom);
        EXPECT_EQ(reading.settings, settings) << text;
        EXPECT_TRUE(reading.problems.empty()) << text;
    }
    // Pins the exact text. The rooms come out in the set's byte order, where capitals sort before
    // small letters, so kitchenScene is last.
    EXPECT_EQ(writeSettings(everythingChanged()), "# Tidy House settings\nmusic = off\nsounds = off\ninput = keys\n"
                                                  "finished = BedRoomScene, Garden, kitchenScene\n");
}

TEST(SettingsText, DamagedLinesLeaveTheirDefaultAndEveryOtherLineCounts) {
    struct Case {
        // A view carries its own length, so a case can hold a zero byte in the middle of its text.
        std::string_view text;
        bool music, sounds;
        InputMode input;
        std::set<std::string, std::less<>> finished;
        size_t problems;
    };
    // An unknown key, a bad value and an unknown room each cost one problem, while spaces, CRLF,
    // comments, blank lines and a trailing comma cost none. In the last case the explicit 26 bytes
    // reach past the zero byte: it spoils the music line, which stays on, and the sounds line
    // after it is still read.
    const Case cases[] = {
        {"", true, true, InputMode::Direct, {}, 0},
        {"music=off\r\nsounds =  off  \r\n", false, false, InputMode::Direct, {}, 0},
        {"colour = pink\nmusic = off\n", false, true, InputMode::Direct, {}, 1},
        {"music = loud\nsounds = off\ninput = feet\n", true, false, InputMode::Direct, {}, 2},
        {"finished = Garden, Attic, HangingScene,\n", true, true, InputMode::Direct, {"Garden", "HangingScene"}, 1},
        {"\x01\xff\xfe garbage \x7f\nsounds = off\n", true, false, InputMode::Direct, {}, 1},
        {"# a note\n\n   \ninput = taps\n", true, true, InputMode::Taps, {}, 0},
        {std::string_view("music = off\0\nsounds = off\n", 26), true, false, InputMode::Direct, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const SettingsReading reading = readSettings(c.text, isRoom);
        EXPECT_EQ(reading.settings.music, c.music);
        EXPECT_EQ(reading.settings.sounds, c.sounds);
        EXPECT_EQ(reading.settings.input, c.input);
        EXPECT_EQ(reading.settings.finishedRooms, c.finished);
        EXPECT_EQ(reading.problems.size(), c.problems);
    }
}

TEST(SettingsPath, FollowsTheDesktopsRulesForTheConfigFolder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::string> path;
    };
    // XDG_CONFIG_HOME counts when it is an absolute path; empty or relative, it gives way to HOME
    // with .config added. When HOME is not absolute either, there is no path at all.
    const Case cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/ann"}}, "/cfg/tidyhouse/settings"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.config/tidyhouse/settings"},
        {{{"XDG_CONFIG_HOME", "relative/cfg"}, {"HOME", "/home/ann"}}, "/home/ann/.config/tidyhouse/settings"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.config/tidyhouse/settings"},
        {{{"HOME", "not/absolute"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The lookup stands in for getenv, so the process's real environment plays no part. The
        // returned pointer looks into the case's map, which outlives the call.
        const auto path = desktopSettingsPath([&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(path, c.path);
    }
}

// Gives each test a folder of its own and plays a restart by installing a new SettingsFile on the
// same path. The folder does not exist at the start: a save or the test itself has to create it.
class SettingsFileTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = testing::TempDir() + "settings-" + test->name();
        // Clears what an interrupted earlier run may have left, so that a test can count on
        // finding no file.
        std::filesystem::remove_all(folder);
        path = folder + "/tidyhouse/settings";
    }
    void TearDown() override {
        setInputModeHook(nullptr);  // its test's locals are gone
        installSettings(nullptr);
        std::filesystem::remove_all(folder);
        HeadlessFixture::TearDown();
    }
    // A run of the game: its settings come from the file.
    void restart() { installSettings(std::make_unique<SettingsFile>(path)); }
    // The files in the settings' folder, apart from the settings themselves.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> found;
        // Throws when the tidyhouse folder is missing, so call it only after a save or after the
        // test has made the folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/tidyhouse"))
            if (entry.path() != path) found.push_back(entry.path().filename());
        return found;
    }

    std::string folder, path;
};

TEST_F(SettingsFileTest, AChangeSurvivesARestartAndReachesTheAudioAndTheInputHook) {
    std::vector<InputMode> modes;
    setInputModeHook([&](InputMode mode) { modes.push_back(mode); });
    EXPECT_EQ(modes, std::vector<InputMode>{InputMode::Direct}) << "heard at once";
    restart();  // a first run: no file yet, the defaults, nothing said
    EXPECT_EQ(playerSettings().current(), Settings{});
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written until something changes";

    playerSettings().setMusic(false);
    playerSettings().setSounds(false);
    playerSettings().setInput(InputMode::Keys);
    playerSettings().markFinished("Garden");
    EXPECT_FALSE(engine::AudioEngine::instance().isMusicEnabled());
    EXPECT_FALSE(engine::AudioEngine::instance().isEffectsEnabled());
    EXPECT_EQ(modes.back(), InputMode::Keys);
    EXPECT_TRUE(leftovers().empty()) << "the temporary file is renamed over the old one";

    installSettings(nullptr);  // the game ends: the defaults again in memory
    EXPECT_TRUE(engine::AudioEngine::instance().isMusicEnabled());
    // Forgets the modes heard so far, so that the check below sees just what the restart
    // announces.
    modes.clear();
    restart();
    Settings expected;
    expected.music = expected.sounds = false;
    expected.input = InputMode::Keys;
    expected.finishedRooms = {"Garden"};
    EXPECT_EQ(playerSettings().current(), expected);
    EXPECT_FALSE(engine::AudioEngine::instance().isMusicEnabled());
    EXPECT_EQ(modes, std::vector<InputMode>{InputMode::Keys}) << "applied at start-up";
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(readText(path), writeSettings(expected));
}

// Each cut of a full file reads back as the defaults plus every setting whose line (or,
// of the finished rooms, whose name) was whole, with at most one error line, and no crash.
TEST_F(SettingsFileTest, AFileCutAtEveryByteGivesTheDefaultsPlusWhatWasWhole) {
    Settings full = everythingChanged();
    full.finishedRooms = {"Garden", "HangingScene", "kitchenScene"};
    const std::string text = writeSettings(full);
    std::filesystem::create_directories(folder + "/tidyhouse");
    // Runs from the empty file up to and including the full text.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        const std::string kept = text.substr(0, cut);
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes: " + kept);
        // What was whole: a key's line through its value, a room's name to its end.
        const auto whole = [&](const std::string& piece) {
            // The line end is not needed: "music = off" starts at byte 22 and is 11 long, so it
            // counts from cut 33 on. At cut 32 the value reads "of" and music keeps its default.
            const size_t at = text.find(piece);
            return at != std::string::npos && at + piece.size() <= cut;
        };
        Settings expected;
        if (whole("music = off")) expected.music = false;
        if (whole("sounds = off")) expected.sounds = false;
        if (whole("input = keys")) expected.input = InputMode::Keys;
        for (const std::string& room : full.finishedRooms)
            if (whole(room)) expected.finishedRooms.insert(room);

        writeText(path, kept);
        errors_.clear();
        restart();
        EXPECT_EQ(playerSettings().current(), expected);
        // A cut damages no more than the last line kept, so one error line is the limit.
        EXPECT_LE(errors_.size(), 1u);
    }
}

TEST_F(SettingsFileTest, AnUnreadableFileGivesTheDefaultsAndOneErrorLine) {
    std::filesystem::create_directories(path);  // a folder where the file should be
    restart();
    EXPECT_EQ(playerSettings().current(), Settings{});
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];

    // Works because the folder is empty; its parent stays, so the file can be written in its
    // place.
    std::filesystem::remove(path);
    // One byte over the limit, which must be refused with a single error line as well.
    writeText(path, std::string(SettingsFile::kMaxBytes + 1, 'x'));
    errors_.clear();
    restart();
    EXPECT_EQ(playerSettings().current(), Settings{});
    EXPECT_EQ(errors_.size(), 1u);
}

// A save that fails says so once, leaves no temporary file and keeps the change for the run.
TEST_F(SettingsFileTest, ASaveThatFailsSaysSoOnceAndLeavesNothingBehind) {
    std::filesystem::create_directories(path + "/in-the-way");  // rename cannot replace a full folder
    restart();
    // Reading a folder as the file has already logged an error during the restart; dropping it
    // leaves just the save's own.
    errors_.clear();
    playerSettings().setMusic(false);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("cannot be saved"), std::string::npos) << errors_[0];
    EXPECT_TRUE(leftovers().empty());
    EXPECT_TRUE(std::filesystem::exists(path + "/in-the-way"));
    EXPECT_FALSE(playerSettings().current().music) << "the change holds for this run";

    // Now the save fails earlier: with a plain file at this name, the tidyhouse folder cannot be
    // made inside it. The error is reported again, as this is a second save.
    std::filesystem::remove_all(folder);
    writeText(folder, "a file where the folder would be");
    errors_.clear();
    playerSettings().setSounds(false);
    EXPECT_EQ(errors_.size(), 1u);
}

// The phone's host hands its stored text over and stores what comes back.
TEST_F(SettingsFileTest, SettingsKeptByTheHostAreReadAndHandedBack) {
    std::vector<std::string> kept;
    installSettings(std::make_unique<HandedSettings>("music = off\nfinished = Garden\n", [&](const std::string& text) {
        kept.push_back(text);
        return std::string();
    }));
    EXPECT_FALSE(playerSettings().current().music);
    EXPECT_TRUE(playerSettings().isFinished("Garden"));
    playerSettings().markFinished("HangingScene");
    // Reading the handed text stores nothing; the one change does, and hands back the complete
    // settings, not just the new room.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readSettings(kept[0], isRoom).settings, playerSettings().current());
    // The store callback refers to the local kept, so the settings must go before this function
    // returns; TearDown would be too late.
    installSettings(nullptr);
}
