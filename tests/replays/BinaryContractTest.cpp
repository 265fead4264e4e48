// The command line, replay, trace and dump of the game binary, end to end.
#include "replays/BinaryRun.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>

namespace {

// The temporary stream closes at the end of its statement, so the script is fully written before
// the binary opens it. Error messages quote the path, which is why tests look for "script.replay:"
// and a line number.
std::string replayFile(const std::string& text) {
    std::string path = testTempPath("script.replay");
    std::ofstream(path) << text;
    return path;
}

// The fixed seed keeps runs alike. `extra` goes into the shell command unquoted, so it can carry
// several options or even a redirection; paths inside it need their own quotes.
BinaryRun runReplay(const std::string& text, const std::string& extra = "--scene MainScene") {
    return runBinary("--headless --seed 3 --trace " + extra + " --replay '" + replayFile(text) + "'");
}

// Keeps the trace's order and matches plain text, not a pattern. Callers put spaces around a name,
// as in " node girl ", so that longer names do not match.
std::vector<std::string> linesWith(const BinaryRun& r, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : r.out)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace

TEST(Binary, WithoutAReplayRunsOneFrameAndEnds) {
    const BinaryRun r = runBinary("--headless --trace --scene SelectionScene");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.front(), "0 host showAdmobInterstitial");
    // Comparing the whole list also shows that the scene starts once only, before the first frame.
    EXPECT_EQ(linesWith(r, "scene SelectionScene"), std::vector<std::string>{"0 scene SelectionScene"});
}

TEST(Binary, BadCommandLinesAndReplaysExitWithTwoAndSayWhere) {
    EXPECT_EQ(runBinary("--headless --bogus").status, 2);
    EXPECT_EQ(runBinary("--headless --scene NoSuchRoom").status, 2);
    EXPECT_EQ(runBinary("--headless --replay '" + testTempPath("missing.replay") + "'").status, 2);
    const std::string script = replayFile("frames 2\n\ndown 10 10\nwiggle 3\n");
    const BinaryRun bad = runBinary("--headless --trace --replay '" + script + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find(script + ":4:"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty());  // nothing runs before the whole file is read
}

// The names --help gives are the ones --scene starts, and an unknown name is told the same list.
TEST(Binary, HelpListsEverySceneTheCommandLineStartsAndAnUnknownSceneIsToldThem) {
    const BinaryRun help = runBinary("--help");
    EXPECT_EQ(help.status, 0) << help.err;
    ASSERT_EQ(help.out.size(), 4u) << help.err;
    // rfind with position 0 tests for a prefix only.
    EXPECT_EQ(help.out[0].rfind("usage: tidyhouse [--assets DIR] ", 0), 0u) << help.out[0];
    EXPECT_EQ(help.out[3], "replays: a regular file of at most 16777216 bytes, running at most 216000 frames "
                           "(one hour of game time at 60 frames a second)");
    const std::string& scenes = help.out[2];
    EXPECT_EQ(scenes, "scenes: MainScene, LoadingScene, SelectionScene, Garden, BedRoomScene, kitchenScene, "
                      "washRoomScene, laundaryScene, HangingScene, TvLoungeScene");
    const std::regex name("[A-Za-z]+");
    // Starting at the first space skips the label "scenes:", which the pattern would otherwise
    // take for a name.
    const auto firstName = scenes.cbegin() + static_cast<std::ptrdiff_t>(scenes.find(' '));
    for (auto it = std::sregex_iterator(firstName, scenes.cend(), name); it != std::sregex_iterator(); ++it) {
        const BinaryRun run = runBinary("--headless --trace --scene " + it->str());
        EXPECT_EQ(run.status, 0) << it->str() << ": " << run.err;
        // Each name must lead straight to its own scene, with no other scene started in that one
        // frame.
        EXPECT_EQ(linesWith(run, " scene "), std::vector<std::string>{"0 scene " + it->str()});
    }

    const BinaryRun unknown = runBinary("--headless --scene NoSuchRoom");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown scene 'NoSuchRoom'\n"), std::string::npos) << unknown.err;
    // The line breaks on both sides require the list as a line of its own, word for word as in the
    // help.
    EXPECT_NE(unknown.err.find("\n" + scenes + "\n"), std::string::npos) << unknown.err;
}

TEST(Binary, EveryInputCommandRunsExactlyOneFrame) {
    // A trace line starts with the number of frames run so far, its own included. Ten frames, then
    // down 11, move 12, up 13; the drag takes 14 to 19.
    const BinaryRun r = runReplay(
        "frames 10\ndown 5 5\nmove 6 6\nup 6 6\ndrag 10 10 20 20 4\nkey a\nkeydown b\nkeyup b\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // 10 + down + move + up (the up logs) + drag (down, 4 moves, up) + key (logs) + keydown + keyup (logs)
    // + 30 frames.
    EXPECT_EQ(linesWith(r, " log X: ").front().substr(0, 3), "13 ");
    EXPECT_EQ(linesWith(r, " log X: ").back().substr(0, 3), "19 ");
    // The key press logs at frame 20 and the release at 22. Frame 21, where the key only goes
    // down, must log nothing.
    EXPECT_EQ(linesWith(r, "log You pressed back button"),
              (std::vector<std::string>{"20 log You pressed back button", "22 log You pressed back button"}));
    // Half a second is 30 frames, so 22 + 30 = 52; the dump itself takes no frame.
    EXPECT_EQ(linesWith(r, " node playButton ").front().substr(0, 3), "52 ");
}

TEST(Binary, DumpLinesFollowTheirFormat) {
    const BinaryRun r = runReplay("frames 3\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // regex_match needs the whole line to fit, so a field added, dropped or moved fails here.
    const std::regex line(
        R"(\d+ node \S+ parent=\S+ x=-?[\d.]+ y=-?[\d.]+ w=[\d.]+ h=[\d.]+ sx=-?[\d.]+ sy=-?[\d.]+ rot=-?[\d.]+ )"
        R"(opacity=\d+ visible=[01] z=-?\d+ gz=-?[\d.]+ tag=-?\d+ actions=\d+)");
    const auto nodes = linesWith(r, " node ");
    ASSERT_GE(nodes.size(), 8u);
    for (const std::string& node : nodes) EXPECT_TRUE(std::regex_match(node, line)) << node;
    // The scene itself comes first and has no parent, which is written as "-".
    EXPECT_EQ(nodes[0].substr(0, 33), "3 node MainScene parent=- x=0 y=0");
    EXPECT_EQ(linesWith(r, " node girl ").size(), 1u);
    // The spaces around the position pin the number of decimals: y=65.061 would not match.
    EXPECT_NE(linesWith(r, " node girl ")[0].find(" parent=MainScene x=718.25 y=65.06 "), std::string::npos);
}

TEST(Binary, ScreenshotWritesTheFrameAsPng) {
    const std::string shot = testTempPath("shot.png");
    // Removes a picture left by an earlier run, which would otherwise pass for this one's.
    std::remove(shot.c_str());
    const BinaryRun r = runReplay("frames 2\nscreenshot " + shot + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 960);
    EXPECT_EQ(picture->h, 640);
    SDL_FreeSurface(picture);
}

// A picture or a trace that cannot be written fails the run, also when only the write
// itself fails (a full disk: /dev/full).
TEST(Binary, APictureOrTraceThatCannotBeWrittenIsAnError) {
    // Two different failures: the first path cannot be opened at all, while /dev/full opens
    // normally and refuses the data.
    const std::pair<std::string, std::string> shots[] = {
        {"/no/such/folder/shot.png", "cannot write \"/no/such/folder/shot.png\": no such file"},
        {"/dev/full", "cannot write \"/dev/full\": No space left on device"},
    };
    for (const auto& [path, message] : shots) {
        // The screenshot is the script's second line, and the error has to name it.
        const BinaryRun r = runReplay("frames 1\nscreenshot " + path + "\nframes 1\n");
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_NE(r.err.find("script.replay:2: " + message), std::string::npos) << r.err;
    }
    // The redirection in `extra` sends the trace to the full device; the complaint arrives on
    // standard error, which stays readable.
    const BinaryRun trace = runReplay("frames 2\ndump\n", "--scene MainScene > /dev/full");
    EXPECT_EQ(trace.status, 2);
    EXPECT_NE(trace.err.find("cannot write the trace to standard output: No space left on device"), std::string::npos)
        << trace.err;
}

TEST(Binary, BackgroundFreezesTheSceneAndForegroundResumesIt) {
    // Frozen are the background command's own frame and the 60 after it. Going from 1 to 1.2 in 30
    // steps, the pulse stands at 1 + 0.2 * 14 / 30 = 1.093 and then at 1 + 0.2 * 20 / 30 = 1.133.
    const BinaryRun r = runReplay("frames 15\nbackground\nframes 60\ndump\nforeground\nframes 5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto pulses = linesWith(r, " node playButton ");
    ASSERT_EQ(pulses.size(), 2u);
    // The 0.5 s pulse to 1.2: 14 steps of time in 15 frames, frozen for 61 frames, then
    // 6 more steps (the foreground command runs one frame).
    EXPECT_NE(pulses[0].find(" sx=1.09 "), std::string::npos) << pulses[0];
    // Had time run on in the background, the pulse would be 61 steps further and show another
    // scale.
    EXPECT_NE(pulses[1].find(" sx=1.13 "), std::string::npos) << pulses[1];
}

TEST(Binary, AMissingHostMethodIsSkippedSilently) {
    // The command takes the method away from the host. The run must still succeed, and the trace
    // must not claim a call that was not made.
    const BinaryRun r = runReplay("host missing showAddBanner\nframes 1\n", "--scene SelectionScene");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(linesWith(r, "host showAddBanner").empty());
}

TEST(Binary, WaitRunsItsSecondsRoundedToTheNearestFrame) {
    // 4.2 has no exact binary form, so rounding rather than cutting off makes 4.2 * 60 come to 252
    // reliably. 0.175 * 60 is 10.5, taken as 11, which gives 263.
    const BinaryRun r = runReplay("wait 4.2\ndump\nwait 0.175\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> dumped = linesWith(r, " node MainScene ");
    ASSERT_EQ(dumped.size(), 2u);
    EXPECT_EQ(dumped[0].substr(0, 4), "252 ");
    EXPECT_EQ(dumped[1].substr(0, 4), "263 ");  // 10.5 frames round up
}

TEST(Binary, ReplayFilesThatAreNoTextFileOrTooLongAreRefusedUnread) {
    const std::string big = testTempPath("big.replay");
    // 17 MiB, just over the limit of 16. It starts with a valid command and goes on as one long
    // line, so an empty trace shows that nothing ran before the refusal.
    std::ofstream(big) << "frames 1\n" << std::string(17 * 1024 * 1024, '#') << "\n";
    // A folder, a device that never ends, and a regular file that is too large.
    const std::string cases[] = {testing::TempDir(), "/dev/zero", big};
    for (const std::string& path : cases) {
        const BinaryRun r = runBinary("--headless --trace --replay '" + path + "'");
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_NE(r.err.find(path + ": cannot read the replay file: "), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << path;
    }
    std::remove(big.c_str());
}

TEST(Binary, CoordinatesFarOutsideTheScreenAreABadLine) {
    // 3.4e38 still fits a float, so it reads as a proper number and only the range check can
    // refuse it.
    const BinaryRun r = runReplay("down 10 10\nmove 3.4e38 3.4e38\nup 10 10\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script.replay:2: coordinates must be numbers from -100000 to 100000"), std::string::npos)
        << r.err;
}

TEST(Binary, ControlCharactersInNamesNeverStartALineOfTheirOwn) {
    // Printed as it stands, this name would put "0 scene Garden" on a line of its own, just like a
    // real trace line.
    const std::string forged = "x\n0 scene Garden\ny";
    const BinaryRun scene = runBinary("--headless --scene '" + forged + "'");
    EXPECT_EQ(scene.status, 2);
    // The doubled backslash means that the message holds a backslash and an n in place of each
    // line break.
    EXPECT_NE(scene.err.find("unknown scene 'x\\n0 scene Garden\\ny'"), std::string::npos) << scene.err;
    const BinaryRun replay = runBinary("--headless --replay '" + testTempPath(forged) + "'");
    EXPECT_EQ(replay.status, 2);
    EXPECT_EQ(replay.err.find("\n0 scene"), std::string::npos) << replay.err;
    // A single line break, the one that ends the message, proves that the path added none.
    EXPECT_EQ(std::count(replay.err.begin(), replay.err.end(), '\n'), 1) << replay.err;
}

TEST(Binary, PictureAndSoundErrorsBothNameThePathInsideThePack) {
    namespace fs = std::filesystem;
    const std::string smallPack = testTempPath("small pack");
    fs::create_directories(smallPack + "/Main menu");
    // Just these two pictures are copied, so the pack can start the game while other pictures and
    // the music are missing. The space in its name also puts the quoting to use.
    for (const char* picture : {"Main menu/bg.png", "Main menu/play-button.png"})
        fs::copy_file(fs::path(TIDY_ASSET_DIR) / picture, fs::path(smallPack) / picture,
                      fs::copy_options::overwrite_existing);
    const BinaryRun r = runReplay("frames 1\n", "--scene MainScene --assets '" + smallPack + "'");
    // Missing pictures and sounds are reported in the trace but do not fail the run.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = linesWith(r, " error ");
    ASSERT_FALSE(linesWith(r, "error cannot load image \"Main menu/").empty());
    ASSERT_FALSE(linesWith(r, "error cannot load music \"sound/").empty());
    // Errors name files relative to the pack, so a trace does not depend on where the pack lies.
    for (const std::string& line : errors) EXPECT_EQ(line.find(smallPack), std::string::npos) << line;
}

// A pack that cannot be read, or holds nothing to start with, is refused before anything
// runs, with its real reason.
TEST(Binary, AnAssetPackThatCannotStartTheGameIsRefusedWithItsReason) {
    namespace fs = std::filesystem;
    const std::string base = testTempPath("packs");
    // Clears what an earlier run left; create_symlink, for one, fails if its name is already
    // taken.
    fs::remove_all(base);
    fs::create_directories(base + "/empty");
    fs::create_directories(base + "/strangers");
    std::ofstream(base + "/strangers/readme.txt") << "not a pack";
    std::ofstream(base + "/file") << "a file";
    // A link to itself can never be resolved, which gives the loop error.
    fs::create_symlink(base + "/loop", base + "/loop");
    const std::pair<std::string, std::string> cases[] = {
        {base + "/missing", "no such folder"},
        {base + "/file", "not a folder"},
        {base + "/file/below", "not a folder"},
        {base + "/empty", "the folder is empty"},
        {base + "/loop", "a loop of symbolic links"},
        {base + "/strangers", "it holds neither manifest.txt nor \"Main menu/bg.png\""},
    };
    for (const auto& [pack, reason] : cases) {
        // The refusal must be the same whether or not a trace was asked for.
        for (const char* mode : {"--headless --trace", "--headless"}) {
            const BinaryRun r = runBinary(std::string(mode) + " --assets '" + pack + "'");
            EXPECT_EQ(r.status, 2) << pack;
            // The whole of standard error is compared, so a second message or a different wording
            // fails.
            EXPECT_EQ(r.err, "tidyhouse: cannot read the asset pack at " + pack + ": " + reason + "\n");
            EXPECT_TRUE(r.out.empty()) << pack;
        }
    }
    if (geteuid() != 0) {  // the superuser reads every folder
        fs::create_directories(base + "/locked/Main menu");
        fs::permissions(base + "/locked", fs::perms::none);
        const BinaryRun r = runBinary("--headless --assets '" + base + "/locked'");
        // Access is given back before anything is checked, so that the next run's remove_all can
        // clear the folder whatever the result.
        fs::permissions(base + "/locked", fs::perms::owner_all);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("/locked: permission denied"), std::string::npos) << r.err;
    }
}

// A FIFO with no writer would block the open for ever; the bound on a replay's length
// counts every command.
TEST(Binary, AReplayThatIsNoRegularFileOrRunsTooLongIsRefusedUnrun) {
    const std::string fifo = testTempPath("fifo.replay");
    // mkfifo fails if the name exists, for instance after a run that was broken off.
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const BinaryRun r = runBinary("--headless --trace --replay '" + fifo + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(fifo + ": cannot read the replay file: not a regular file"), std::string::npos) << r.err;
    std::remove(fifo.c_str());

    const BinaryRun longer = runReplay("frames 216000\nframes 1\n");
    EXPECT_EQ(longer.status, 2);
    EXPECT_NE(longer.err.find("script.replay:2: the replay runs longer than 216000 frames"), std::string::npos)
        << longer.err;
    EXPECT_TRUE(longer.out.empty());
}

TEST(Binary, ABackgroundedGameTakesNoTouchesOrKeys) {
    // The play button and the back key, both pressed while the game is away.
    const BinaryRun r = runReplay("frames 3\nbackground\ndown 334 259\nup 334 259\nkey back\nforeground\nframes 90\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(linesWith(r, "log You pressed back button").empty());
    EXPECT_TRUE(linesWith(r, " transition ").empty());
    EXPECT_TRUE(linesWith(r, " sound ").empty());
}

namespace {

// The built pack as links, but for the given files: left out, or replaced by bytes.
std::string packWithout(const std::map<std::string, std::optional<std::string>>& changed) {
    namespace fs = std::filesystem;
    // Keys of `changed` are paths inside the pack, written with forward slashes. Links spare
    // copying the whole pack for each test.
    const fs::path root = testTempPath("pack");
    // This removes the links themselves, not the files they point to, so the built pack stays
    // whole.
    fs::remove_all(root);
    for (const auto& file : fs::recursive_directory_iterator(TIDY_ASSET_DIR)) {
        if (!file.is_regular_file()) continue;
        const fs::path path = fs::relative(file.path(), TIDY_ASSET_DIR);
        // Done before the file is looked up, so a file that is left out still leaves its folder
        // behind.
        fs::create_directories((root / path).parent_path());
        const auto found = changed.find(path.generic_string());
        // Three outcomes: a file not in the map is linked, one with bytes is written with them,
        // and one mapped to nullopt is not created at all.
        if (found == changed.end())
            fs::create_symlink(file.path(), root / path);
        else if (found->second)
            std::ofstream(root / path, std::ios::binary) << *found->second;
    }
    return root.string();
}

}  // namespace

TEST(Binary, AMissingPlayButtonIsAPlaceholderThatStillStartsTheGame) {
    const std::string pack = packWithout({{"Main menu/play-button.png", std::nullopt}});
    // Presses the place where the button would be, then leaves 120 frames for the next scene to
    // come.
    const BinaryRun r = runReplay("frames 3\ndump\ndown 334 259\nup 334 259\nframes 120\n",
                                  "--scene MainScene --assets '" + pack + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = linesWith(r, " error ");
    // Exactly one error: the missing picture is reported once and not again on each frame or use.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "0 error asset pack: \"Main menu/play-button.png\" is missing");
    const auto button = linesWith(r, " node playButton ");
    ASSERT_EQ(button.size(), 1u);
    // The placeholder must have a width, or there would be nothing to press.
    EXPECT_EQ(button[0].find(" w=0 "), std::string::npos) << button[0];
    EXPECT_EQ(linesWith(r, " scene LoadingScene").size(), 1u);
}

TEST(Binary, ADamagedGardenBackdropKeepsItsListedSize) {
    // The file exists but cannot be decoded, which is a different failure from a missing one and
    // has its own message.
    const std::string pack = packWithout({{"Garden/bg.png", std::string("not a picture")}});
    const BinaryRun r = runReplay("frames 2\ndump\n", "--scene Garden --assets '" + pack + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = linesWith(r, " error ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Garden/bg.png\" is damaged"), std::string::npos) << errors[0];
    // The damaged bytes hold no size, so 1920 x 640 has to be known from elsewhere, and the scene
    // keeps its layout without the picture.
    EXPECT_FALSE(linesWith(r, " w=1920 h=640 ").empty());
}
