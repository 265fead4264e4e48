// End-to-end replays through the game binary: each NAME.replay here runs headless with
// the trace on, and NAME.expect lists trace lines that must appear in that order.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Expectation {
    int line;  // in the .expect file
    std::optional<std::string> frame;  // nothing: any frame
    std::string event;
};

std::vector<Expectation> readExpectations(const std::string& path) {
    std::vector<Expectation> expectations;
    std::ifstream file(path);
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        const size_t blank = text.find(' ');
        const std::string frame = text.substr(0, blank);
        expectations.push_back({line, frame == "*" ? std::nullopt : std::optional(frame), text.substr(blank + 1)});
    }
    return expectations;
}

struct BinaryRun {
    int status = -1;
    std::vector<std::string> trace;
};

BinaryRun runReplay(const std::string& replay) {
    const std::string command =
        std::string("'") + TIDYHOUSE_BINARY + "' --headless --seed 1 --trace --replay '" + replay + "'";
    BinaryRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    run.status = pclose(pipe);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) run.trace.push_back(line);
    return run;
}

bool matches(const Expectation& expected, const std::string& traceLine) {
    const size_t blank = traceLine.find(' ');
    if (blank == std::string::npos || traceLine.substr(blank + 1) != expected.event) return false;
    return !expected.frame || traceLine.substr(0, blank) == *expected.frame;
}

}  // namespace

class Replay : public ::testing::TestWithParam<const char*> {};

TEST_P(Replay, TraceShowsTheExpectedLinesInOrder) {
    const std::string base = std::string(TIDY_REPLAY_DIR) + "/" + GetParam();
    const std::vector<Expectation> expectations = readExpectations(base + ".expect");
    ASSERT_FALSE(expectations.empty()) << base << ".expect";
    const BinaryRun run = runReplay(base + ".replay");
    ASSERT_EQ(run.status, 0) << "tidyhouse failed on " << base << ".replay";

    size_t next = 0;
    for (const Expectation& expected : expectations) {
        while (next < run.trace.size() && !matches(expected, run.trace[next])) ++next;
        ASSERT_LT(next, run.trace.size()) << GetParam() << ".expect:" << expected.line << ": not found in order: "
                                          << expected.frame.value_or("*") << " " << expected.event;
        ++next;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Replay, ::testing::Values("main_menu", "menu_to_room"),
                         [](const auto& info) { return std::string(info.param); });
