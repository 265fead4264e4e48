/*
 * Checks the replay text format from both ends: what parseReplay makes of good and bad lines, and
 * how a ReplayDriver plays the parsed commands into a running scene. Parsing gives either the
 * whole command list or one error that names the file and line, so the error tests look at the
 * message and the others go through parseOk(). The limits on coordinates, counts and total length
 * are tested on both sides of their edges. The rub tests at the end run on the headless runtime
 * and record the touch moves that arrive.
 */
#include "engine/platform/headless/Replay.h"
#include "engine/platform/headless/ReplayDriver.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The host methods that the parser will accept after "host missing"; another name is an error, as
// the openTheDoor case shows. The transparent std::less<> allows lookups by string view without
// building a string.
const std::set<std::string, std::less<>> kMethods = {"showAddBanner", "isInterstialClosed"};

// For text that should parse. An error is reported as a test failure and an empty list comes back,
// so callers that index the list check its size with ASSERT_EQ first.
std::vector<ReplayCommand> parseOk(const std::string& text) {
    auto result = parseReplay(text, "r.replay", kMethods);
    if (auto* e = std::get_if<ReplayError>(&result)) ADD_FAILURE() << e->message;
    return std::get_if<std::vector<ReplayCommand>>(&result) ? std::get<std::vector<ReplayCommand>>(result)
                                                            : std::vector<ReplayCommand>{};
}
}  // namespace

// One text with every command but keydown, keyup and rub, which have tests of their own. It also
// ends without a newline, so the last command must not depend on one.
TEST(Replay, ParsesEveryCommandWithCommentsBlankLinesAndCrlf) {
    auto c = parseOk("# a comment\n\ndown 10 20\r\nmove 10.5 -3  # trailing\nup 1 2\ncancel 0 0\n"
                     "drag 1 2 3 4\ndrag 1 2 3 4 7\nkey back\nkey escape\nkey z\nwait 1.5\nframes 3\n"
                     "host interstitial-closed true\nhost missing showAddBanner\nbackground\nforeground\n"
                     "screenshot out/shot.png\ndump");
    ASSERT_EQ(c.size(), 17u);
    using K = ReplayCommand::Kind;
    EXPECT_EQ(c[0].kind, K::Down);
    EXPECT_EQ(c[0].from, Vec2(10, 20));
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].from, Vec2(10.5f, -3));
    EXPECT_EQ(c[4].count, 10);  // default drag steps
    EXPECT_EQ(c[5].count, 7);
    EXPECT_EQ(c[5].to, Vec2(3, 4));
    EXPECT_EQ(c[6].key, KeyCode::Back);
    // "escape" is a second name for the same key as "back".
    EXPECT_EQ(c[7].key, KeyCode::Back);
    EXPECT_EQ(c[8].key, KeyCode::Z);
    EXPECT_EQ(c[9].kind, K::Frames);
    // Waiting is stored as frames, 60 to the second: 1.5 × 60 = 90.
    EXPECT_EQ(c[9].count, 90);
    EXPECT_EQ(c[10].count, 3);
    EXPECT_TRUE(c[11].flag);
    EXPECT_EQ(c[12].text, "showAddBanner");
    EXPECT_EQ(c[15].text, "out/shot.png");
    EXPECT_EQ(c[16].kind, K::Dump);
}

TEST(Replay, HoldsAKeyDownAndNamesTheArrowsAndEnter) {
    auto c = parseOk("keydown space\nkey left\nkey right\nkey up\nkey down\nkey enter\nkeyup space\n");
    ASSERT_EQ(c.size(), 7u);
    using K = ReplayCommand::Kind;
    EXPECT_EQ(c[0].kind, K::KeyDown);
    EXPECT_EQ(c[0].key, KeyCode::Space);
    const KeyCode named[] = {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Enter};
    // The index is shifted by one because c[0] is the keydown.
    for (size_t i = 0; i < std::size(named); ++i) EXPECT_EQ(c[i + 1].key, named[i]) << i;
    EXPECT_EQ(c[6].kind, K::KeyUp);
}

// The bound itself is allowed, in either sign; the bad-line cases below refuse 100000.5.
TEST(Replay, CoordinatesUpToTheDesignSpaceBoundAreTaken) {
    auto c = parseOk("down 100000 -100000\ndrag -100000 0 0 100000\n");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].from, Vec2(100000, -100000));
    EXPECT_EQ(c[1].to, Vec2(0, 100000));
}

TEST(Replay, BadLinesStopWithTheFileAndLine) {
    // Each pair is a bad line and a piece of the message it must give. The range of wait is
    // checked on the seconds before rounding: 3600.00001 is refused though it would round to the
    // allowed 216000 frames, and -0.001 though it would round to 0. The line with a zero byte is
    // built with its length, 8, because a string made from the literal alone would end at that
    // byte.
    const std::pair<std::string, std::string> cases[] = {
        {"jump 1 2", "unknown command"},
        {"down 1", "down X Y"},
        {"down 1 2 3", "down X Y"},
        {"down x 2", "numbers"},
        {"down nan 2", "numbers"},
        {"down 1e99 2", "numbers"},
        {"down 3.4e38 2", "numbers"},
        {"move -3.4e38 -3.4e38", "numbers"},
        {"up 100000.5 0", "numbers"},
        {"cancel 0 inf", "numbers"},
        {"drag 0 0 1 -200000", "numbers"},
        {"drag 1 2 3", "drag X1"},
        {"drag 1 2 3 4 0", "STEPS"},
        {"drag 1 2 3 4 -2", "STEPS"},
        {"drag 1 2 3 4 99999999999", "STEPS"},
        {"rub 1 2", "rub X Y N"},
        {"rub 1 2 3 4 5", "rub X Y N"},
        {"rub 1 nan 3", "numbers"},
        {"rub 1 2 0", "N must"},
        {"rub 1 2 10001", "N must"},
        {"rub 1 2 2.5", "N must"},
        {"rub 1 2 3 -1", "RADIUS"},
        {"rub 1 2 3 1001", "RADIUS"},
        {"rub 1 2 3 inf", "RADIUS"},
        {"key", "key NAME"},
        {"key enterprise", "unknown key"},
        {"key A", "unknown key"},
        {"keydown", "keydown NAME"},
        {"keyup leftish", "unknown key"},
        {"wait", "wait SECONDS"},
        {"wait -1", "SECONDS"},
        {"wait -0.001", "SECONDS"},
        {"wait 3600.00001", "SECONDS"},
        {"wait 1e9", "SECONDS"},
        {"frames 1.5", "N must"},
        {"frames -3", "N must"},
        {"host interstitial-closed maybe", "true|false"},
        {"host missing openTheDoor", "unknown host method"},
        {"host", "host interstitial-closed"},
        {"dump now", "takes no arguments"},
        {"screenshot", "screenshot FILE"},
        {std::string("down \0 2", 8), "numbers"},
        {"\xff\xfe\x01garbage", "unknown command"},
    };
    for (const auto& [line, expected] : cases) {
        auto result = parseReplay("frames 1\n" + line + "\nframes 1\n", "bad.replay", kMethods);
        ASSERT_TRUE(std::holds_alternative<ReplayError>(result)) << line;
        const std::string& message = std::get<ReplayError>(result).message;
        // rfind with position 0 finds a match only at the start, so this asks whether the message
        // begins with the file and line.
        EXPECT_EQ(message.rfind("bad.replay:2: ", 0), 0u) << message;
        EXPECT_NE(message.find(expected), std::string::npos) << line << " -> " << message;
    }
}

// The expected count is the seconds times 60, rounded: 0.1749 gives 10.494 and so 10, 0.1751 gives
// 10.506 and so 11. Exact halves go up: 0.025 is 1.5 frames and becomes 2, 1.025 is 61.5 and
// becomes 62.
TEST(Replay, WaitRoundsSecondsToTheNearestFrameAndAHalfUp) {
    const std::pair<const char*, int> cases[] = {
        {"4.2", 252},  // not exactly 252 in binary: truncating would lose a frame
        {"0.1", 6},
        {"0.7", 42},
        {"2.35", 141},
        {"0.3333", 20},
        {"0.1749", 10},
        {"0.1751", 11},
        // Exact half frames, whatever their binary value: all up.
        {"0.025", 2},
        {"0.125", 8},
        {"0.175", 11},
        {"1.025", 62},
        {"3599.975", 215999},
        // The ends of the range.
        {"0", 0},
        {"0.008", 0},
        {"0.0084", 1},
        {"3599.99", 215999},
        {"3600", kMaxReplayFrames},
    };
    for (const auto& [seconds, frames] : cases) {
        const auto commands = parseOk(std::string("wait ") + seconds);
        ASSERT_EQ(commands.size(), 1u) << seconds;
        EXPECT_EQ(commands[0].kind, ReplayCommand::Kind::Frames) << seconds;
        EXPECT_EQ(commands[0].count, frames) << seconds;
    }
}

// An 8 MB word echoed whole would make an 8 MB error line.
TEST(Replay, LongWordsAreEchoedAsAShortPrefixWithTheirLength) {
    const std::string word(8 * 1024 * 1024, 'w');
    // The long word is tried as the command, as a key name, as a host method and as a file name;
    // the last is refused for its length, since "screenshot" otherwise takes a name of its user's
    // choosing.
    for (const std::string& line : {word, "key " + word, "host missing " + word, "screenshot " + word}) {
        auto result = parseReplay(line + "\n", "long.replay", kMethods);
        ASSERT_TRUE(std::holds_alternative<ReplayError>(result));
        const std::string& message = std::get<ReplayError>(result).message;
        // The limit covers the whole message, file and line included. The failure text is cut as
        // well, so a failing test doesn't print megabytes itself.
        EXPECT_LT(message.size(), 200u) << message.substr(0, 200);
        EXPECT_NE(message.find("8388608 bytes"), std::string::npos) << message.substr(0, 200);
    }
}

// However many lines, a replay runs at most an hour of game time; commands that run no
// frame are free.
TEST(Replay, AWholeReplayRunsAtMostItsBoundInFrames) {
    // Exactly 216000 frames, 3600 seconds at 60 a second, is still allowed, and the three commands
    // after it add nothing.
    EXPECT_EQ(parseOk("frames 216000\ndump\nscreenshot a.png\nhost interstitial-closed true\n").size(), 4u);
    std::string drags;
    for (int i = 0; i < 22; ++i) drags += "drag 0 0 1 1 10000\n";  // 10002 frames each
    // The error belongs to the command that crosses the bound, not to the last line. After 215999
    // frames "background" still fits and "foreground" doesn't. Of the drags, 21 make 210042 frames
    // and fit; the 22nd brings 220044.
    const std::pair<std::string, std::string> cases[] = {
        {"frames 216000\ndown 1 1\n", "long.replay:2: "},
        {"wait 3600\nkey a\n", "long.replay:2: "},
        {"frames 215999\nbackground\nforeground\n", "long.replay:3: "},
        {drags, "long.replay:22: "},
    };
    for (const auto& [text, where] : cases) {
        auto result = parseReplay(text, "long.replay", kMethods);
        ASSERT_TRUE(std::holds_alternative<ReplayError>(result)) << text.substr(0, 40);
        EXPECT_EQ(std::get<ReplayError>(result).message,
                  where + "the replay runs longer than 216000 frames (one hour of game time)");
    }
}

TEST(Replay, RubTakesItsCentreMovesAndRadiusZeroUnlessGiven) {
    auto c = parseOk("rub 10 20 25\nrub -5 0.5 3 12.5  # a comment\n");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, ReplayCommand::Kind::Rub);
    EXPECT_EQ(c[0].from, Vec2(10, 20));
    EXPECT_EQ(c[0].count, 25);
    EXPECT_EQ(c[0].radius, 0);
    EXPECT_EQ(c[1].from, Vec2(-5, 0.5f));
    EXPECT_EQ(c[1].count, 3);
    EXPECT_EQ(c[1].radius, 12.5f);
}

// Every move of a rub reaches the scene as a move of the touch, one frame each.
class ReplayDriverRub : public HeadlessFixture {
protected:
    // The base class comes first, because it sets up the director used here. The listener has to
    // be added before the scene is moved into the director, as scene.get() is of no use
    // afterwards. The closing frames() lets the scene start before a replay is played.
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto scene = Scene::create();
        auto listener = std::make_unique<EventListenerTouchOneByOne>();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        listener->onTouchMoved = [this](Touch* t, Event*) { moves.push_back(t->getLocation()); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), scene.get());
        director().runWithScene(std::move(scene));
        frames();
    }
    // Parses the text and plays it on the fixture's runtime. The touches it makes land in moves; a
    // driver error is shown with the failure.
    void play(const std::string& text) {
        auto commands = parseOk(text);
        std::string error;
        EXPECT_TRUE(ReplayDriver(runtime(), {}).run(commands, "r.replay", &error)) << error;
    }
    std::vector<Vec2> moves;
};

TEST_F(ReplayDriverRub, RadiusZeroRepeatsTheCentreOneFrameEach) {
    const auto start = director().getFrame();
    play("down 127.24 447\nrub 127.24 447 25\n");
    // One frame for the down and one for each of the 25 moves. The down arrives as a began, so it
    // isn't among the moves.
    EXPECT_EQ(director().getFrame() - start, 26u);
    EXPECT_EQ(moves, std::vector<Vec2>(25, Vec2(127.24f, 447)));
}

TEST_F(ReplayDriverRub, ARadiusGoesRoundEightMovesARoundAnticlockwise) {
    play("down 100 200\nrub 100 200 10 10\n");
    // 10 × cos 45°, the offset of the diagonal points. Move k lies at k × 45° from the centre,
    // starting to the right: k = 0 is (110, 200), k = 2 is (100, 210), and k = 8 is back at (110,
    // 200).
    const float d = 7.0710678f;
    const Vec2 expected[] = {{110, 200}, {100 + d, 200 + d}, {100, 210}, {100 - d, 200 + d},
                             {90, 200},  {100 - d, 200 - d}, {100, 190}, {100 + d, 200 - d},
                             {110, 200}, {100 + d, 200 + d}};
    ASSERT_EQ(moves.size(), std::size(expected));
    for (size_t k = 0; k < moves.size(); ++k) {
        // A small tolerance, because the points on the circle are rounded floats.
        EXPECT_NEAR(moves[k].x, expected[k].x, 1e-3) << k;
        EXPECT_NEAR(moves[k].y, expected[k].y, 1e-3) << k;
    }
}
