// End-to-end replays through the game binary: each NAME.replay here runs headless with
// the trace on, from its first scene and in its input mode, and NAME.expect lists trace lines that must appear
// in that order. An expect line is "FRAME EVENT" (FRAME a number, or * for any frame);
// "FRAME ~ PATTERN" matches the event against a regular expression. A traced error fails
// the run.
#include "replays/BinaryRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Expectation {
    int line;                          // in the .expect file
    std::optional<std::string> frame;  // nothing: any frame
    std::string event;
    std::optional<std::regex> pattern;  // instead of the literal event
};

std::vector<Expectation> readExpectations(const std::string& path) {
    std::vector<Expectation> expectations;
    std::ifstream file(path);
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        const size_t blank = text.find(' ');
        const std::string frame = text.substr(0, blank);
        Expectation e{line, frame == "*" ? std::nullopt : std::optional(frame), text.substr(blank + 1), {}};
        if (e.event.rfind("~ ", 0) == 0) e.pattern = std::regex(e.event.substr(2));
        expectations.push_back(std::move(e));
    }
    return expectations;
}

BinaryRun runReplay(const std::string& replay, const std::string& scene, const std::string& input) {
    return runBinary("--headless --seed 1 --trace --scene " + scene + " --input " + input + " --replay '" + replay +
                     "'");
}

bool matches(const Expectation& expected, const std::string& traceLine) {
    const size_t blank = traceLine.find(' ');
    if (blank == std::string::npos) return false;
    const std::string event = traceLine.substr(blank + 1);
    if (expected.pattern ? !std::regex_match(event, *expected.pattern) : event != expected.event) return false;
    return !expected.frame || traceLine.substr(0, blank) == *expected.frame;
}

struct ReplayCase {
    const char* name;
    const char* scene;  // the scene the run starts in
    const char* input = "direct";
};

}  // namespace

class Replay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(Replay, TraceShowsTheExpectedLinesInOrder) {
    const std::string base = std::string(TIDY_REPLAY_DIR) + "/" + GetParam().name;
    const std::vector<Expectation> expectations = readExpectations(base + ".expect");
    ASSERT_FALSE(expectations.empty()) << base << ".expect";
    const BinaryRun run = runReplay(base + ".replay", GetParam().scene, GetParam().input);
    ASSERT_EQ(run.status, 0) << "tidyhouse failed on " << base << ".replay";
    for (const std::string& line : run.out) EXPECT_EQ(line.find(" error "), std::string::npos) << line;

    size_t next = 0;
    for (const Expectation& expected : expectations) {
        while (next < run.out.size() && !matches(expected, run.out[next])) ++next;
        ASSERT_LT(next, run.out.size()) << GetParam().name << ".expect:" << expected.line
                                        << ": not found in order: " << expected.frame.value_or("*") << " "
                                        << expected.event;
        ++next;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Replay,
    ::testing::Values(
        ReplayCase{"main_menu", "MainScene"}, ReplayCase{"menu_to_room", "MainScene"},
        ReplayCase{"bedroom", "BedRoomScene"}, ReplayCase{"garden", "Garden"}, ReplayCase{"kitchen", "kitchenScene"},
        ReplayCase{"laundry", "laundaryScene"}, ReplayCase{"tvlounge", "TvLoungeScene"},
        ReplayCase{"washroom", "washRoomScene"}, ReplayCase{"bedroom_taps", "BedRoomScene", "taps"},
        ReplayCase{"garden_taps", "Garden", "taps"}, ReplayCase{"kitchen_taps", "kitchenScene", "taps"},
        ReplayCase{"laundry_taps", "laundaryScene", "taps"}, ReplayCase{"tvlounge_taps", "TvLoungeScene", "taps"},
        ReplayCase{"washroom_taps", "washRoomScene", "taps"}, ReplayCase{"laundry_keys", "laundaryScene", "keys"}),
    [](const auto& info) { return std::string(info.param.name); });
