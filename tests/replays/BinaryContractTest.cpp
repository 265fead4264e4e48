// The command line, replay, trace and dump of the game binary, end to end.
#include "replays/BinaryRun.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>

namespace {

std::string replayFile(const std::string& text) {
    std::string path = testTempPath("script.replay");
    std::ofstream(path) << text;
    return path;
}

BinaryRun runReplay(const std::string& text, const std::string& extra = "--scene MainScene") {
    return runBinary("--headless --seed 3 --trace " + extra + " --replay '" + replayFile(text) + "'");
}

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
    ASSERT_EQ(help.out.size(), 3u) << help.err;
    EXPECT_EQ(help.out[0].rfind("usage: tidyhouse [--assets DIR] ", 0), 0u) << help.out[0];
    const std::string& scenes = help.out[2];
    EXPECT_EQ(scenes, "scenes: MainScene, LoadingScene, SelectionScene, Garden, BedRoomScene, kitchenScene, "
                      "washRoomScene, laundaryScene, HangingScene, TvLoungeScene");
    const std::regex name("[A-Za-z]+");
    const auto firstName = scenes.cbegin() + static_cast<std::ptrdiff_t>(scenes.find(' '));
    for (auto it = std::sregex_iterator(firstName, scenes.cend(), name);
         it != std::sregex_iterator(); ++it) {
        const BinaryRun run = runBinary("--headless --trace --scene " + it->str());
        EXPECT_EQ(run.status, 0) << it->str() << ": " << run.err;
        EXPECT_EQ(linesWith(run, " scene "), std::vector<std::string>{"0 scene " + it->str()});
    }

    const BinaryRun unknown = runBinary("--headless --scene NoSuchRoom");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown scene 'NoSuchRoom'\n"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("\n" + scenes + "\n"), std::string::npos) << unknown.err;
}

TEST(Binary, EveryInputCommandRunsExactlyOneFrame) {
    const BinaryRun r = runReplay("frames 10\ndown 5 5\nmove 6 6\nup 6 6\ndrag 10 10 20 20 4\nkey a\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // 10 + down + move + up (the up logs) + drag (down, 4 moves, up) + key (logs) + 30 frames.
    EXPECT_EQ(linesWith(r, " log X: ").front().substr(0, 3), "13 ");
    EXPECT_EQ(linesWith(r, " log X: ").back().substr(0, 3), "19 ");
    EXPECT_EQ(linesWith(r, "log You pressed back button"), std::vector<std::string>{"20 log You pressed back button"});
    EXPECT_EQ(linesWith(r, " node playButton ").front().substr(0, 3), "50 ");
}

TEST(Binary, DumpLinesFollowTheirFormat) {
    const BinaryRun r = runReplay("frames 3\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::regex line(
        R"(\d+ node \S+ parent=\S+ x=-?[\d.]+ y=-?[\d.]+ w=[\d.]+ h=[\d.]+ sx=-?[\d.]+ sy=-?[\d.]+ rot=-?[\d.]+ )"
        R"(opacity=\d+ visible=[01] z=-?\d+ gz=-?[\d.]+ tag=-?\d+ actions=\d+)");
    const auto nodes = linesWith(r, " node ");
    ASSERT_GE(nodes.size(), 8u);
    for (const std::string& node : nodes) EXPECT_TRUE(std::regex_match(node, line)) << node;
    EXPECT_EQ(nodes[0].substr(0, 33), "3 node MainScene parent=- x=0 y=0");
    EXPECT_EQ(linesWith(r, " node girl ").size(), 1u);
    EXPECT_NE(linesWith(r, " node girl ")[0].find(" parent=MainScene x=718.25 y=65.06 "), std::string::npos);
}

TEST(Binary, ScreenshotWritesTheFrameAsPng) {
    const std::string shot = testTempPath("shot.png");
    std::remove(shot.c_str());
    const BinaryRun r = runReplay("frames 2\nscreenshot " + shot + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 960);
    EXPECT_EQ(picture->h, 640);
    SDL_FreeSurface(picture);
    EXPECT_EQ(runReplay("screenshot /no/such/folder/shot.png\n").status, 1);
}

TEST(Binary, BackgroundFreezesTheSceneAndForegroundResumesIt) {
    const BinaryRun r = runReplay("frames 15\nbackground\nframes 60\ndump\nforeground\nframes 5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto pulses = linesWith(r, " node playButton ");
    ASSERT_EQ(pulses.size(), 2u);
    // The 0.5 s pulse to 1.2: 14 steps of time in 15 frames, frozen for 61 frames, then
    // 6 more steps (the foreground command runs one frame).
    EXPECT_NE(pulses[0].find(" sx=1.09 "), std::string::npos) << pulses[0];
    EXPECT_NE(pulses[1].find(" sx=1.13 "), std::string::npos) << pulses[1];
}

TEST(Binary, AMissingHostMethodIsSkippedSilently) {
    const BinaryRun r = runReplay("host missing showAddBanner\nframes 1\n", "--scene SelectionScene");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(linesWith(r, "host showAddBanner").empty());
}

TEST(Binary, WaitRunsItsSecondsRoundedToTheNearestFrame) {
    const BinaryRun r = runReplay("wait 4.2\ndump\nwait 0.175\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> dumped = linesWith(r, " node MainScene ");
    ASSERT_EQ(dumped.size(), 2u);
    EXPECT_EQ(dumped[0].substr(0, 4), "252 ");
    EXPECT_EQ(dumped[1].substr(0, 4), "263 ");  // 10.5 frames round up
}

TEST(Binary, ReplayFilesThatAreNoTextFileOrTooLongAreRefusedUnread) {
    const std::string big = testTempPath("big.replay");
    std::ofstream(big) << "frames 1\n" << std::string(17 * 1024 * 1024, '#') << "\n";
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
    const BinaryRun r = runReplay("down 10 10\nmove 3.4e38 3.4e38\nup 10 10\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script.replay:2: coordinates must be numbers from -100000 to 100000"), std::string::npos)
        << r.err;
}

TEST(Binary, ControlCharactersInNamesNeverStartALineOfTheirOwn) {
    const std::string forged = "x\n0 scene Garden\ny";
    const BinaryRun scene = runBinary("--headless --scene '" + forged + "'");
    EXPECT_EQ(scene.status, 2);
    EXPECT_NE(scene.err.find("unknown scene 'x\\n0 scene Garden\\ny'"), std::string::npos) << scene.err;
    const BinaryRun replay = runBinary("--headless --replay '" + testTempPath(forged) + "'");
    EXPECT_EQ(replay.status, 2);
    EXPECT_EQ(replay.err.find("\n0 scene"), std::string::npos) << replay.err;
    EXPECT_EQ(std::count(replay.err.begin(), replay.err.end(), '\n'), 1) << replay.err;
}

TEST(Binary, PictureAndSoundErrorsBothNameThePathInsideThePack) {
    const std::string emptyPack = testTempPath("empty pack");
    std::filesystem::create_directories(emptyPack);
    const BinaryRun r = runReplay("frames 1\n", "--scene MainScene --assets '" + emptyPack + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = linesWith(r, " error ");
    ASSERT_FALSE(linesWith(r, "error cannot load image \"Main menu/").empty());
    ASSERT_FALSE(linesWith(r, "error cannot load music \"sound/").empty());
    for (const std::string& line : errors) EXPECT_EQ(line.find(emptyPack), std::string::npos) << line;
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
    const fs::path root = testTempPath("pack");
    fs::remove_all(root);
    for (const auto& file : fs::recursive_directory_iterator(TIDY_ASSET_DIR)) {
        if (!file.is_regular_file()) continue;
        const fs::path path = fs::relative(file.path(), TIDY_ASSET_DIR);
        fs::create_directories((root / path).parent_path());
        const auto found = changed.find(path.generic_string());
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
    const BinaryRun r = runReplay("frames 3\ndump\ndown 334 259\nup 334 259\nframes 120\n",
                                  "--scene MainScene --assets '" + pack + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = linesWith(r, " error ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "0 error asset pack: \"Main menu/play-button.png\" is missing");
    const auto button = linesWith(r, " node playButton ");
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].find(" w=0 "), std::string::npos) << button[0];
    EXPECT_EQ(linesWith(r, " scene LoadingScene").size(), 1u);
}

TEST(Binary, ADamagedGardenBackdropKeepsItsListedSize) {
    const std::string pack = packWithout({{"Garden/bg.png", std::string("not a picture")}});
    const BinaryRun r = runReplay("frames 2\ndump\n", "--scene Garden --assets '" + pack + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto errors = linesWith(r, " error ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Garden/bg.png\" is damaged"), std::string::npos) << errors[0];
    EXPECT_FALSE(linesWith(r, " w=1920 h=640 ").empty());
}
