/*
 * Reads a replay script into a list of commands. parseReplay() cuts the text into lines, drops
 * what follows a '#', and gives the words of each line to a LineParser made for that line alone,
 * which returns a command or a message. The first message ends the reading and comes back with
 * file name and line number in place of the commands read so far. Words are views into the
 * caller's text, so a command copies any text it keeps.
 */
#include "engine/platform/headless/Replay.h"

#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Runs of spaces and tabs count as one gap, so " up  3 4" gives three words and a blank line none.
// The words point into the text behind `line` and must not outlive it.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of the line leave start at the end too; without this test they would
        // add an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12px" stops short of the end and is refused. from_chars also
// reads "inf" and "nan", which the finite test turns away, so later range checks never meet a NaN.
template <class Number = float>
std::optional<Number> parseNumber(std::string_view word) {
    Number value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A decimal half frame (0.175 s, 1.025 s) may land a hair below the half in binary; this
// keeps it a half, and is far above the rounding error of any time a replay can hold.
constexpr double kHalfFrameGuard = 1e-9;

ReplayCommand commandOf(ReplayCommand::Kind kind) {
    ReplayCommand command;
    command.kind = kind;
    return command;
}

// "1.5" and "3x" stop before the end, and a number too big for int comes back as an error, not
// wrapped. Zero passes, so callers that need at least one test for it themselves.
std::optional<int> parseCount(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

// Needs at least one word, as parse() reads the first without a check. Each verb's method tests
// the word count before it reads an argument. The set of host methods is held by reference and
// must outlive the parser.
class LineParser {
public:
    LineParser(std::vector<std::string_view> words, const std::set<std::string, std::less<>>& hostMethods)
        : words_(std::move(words)), hostMethods_(hostMethods) {}

    // The command, or an error message.
    std::variant<ReplayCommand, std::string> parse() {
        const std::string_view verb = words_[0];
        if (verb == "down") return touch(ReplayCommand::Kind::Down);
        if (verb == "move") return touch(ReplayCommand::Kind::Move);
        if (verb == "up") return touch(ReplayCommand::Kind::Up);
        if (verb == "cancel") return touch(ReplayCommand::Kind::Cancel);
        if (verb == "drag") return drag();
        if (verb == "rub") return rub();
        if (verb == "key") return key(ReplayCommand::Kind::Key);
        if (verb == "keydown") return key(ReplayCommand::Kind::KeyDown);
        if (verb == "keyup") return key(ReplayCommand::Kind::KeyUp);
        if (verb == "wait") return wait();
        if (verb == "frames") return frames();
        if (verb == "host") return host();
        if (verb == "background") return bare(ReplayCommand::Kind::Background);
        if (verb == "foreground") return bare(ReplayCommand::Kind::Foreground);
        if (verb == "dump") return bare(ReplayCommand::Kind::Dump);
        if (verb == "screenshot") return screenshot();
        return "unknown command " + echoedInput(verb);
    }

private:
    using Result = std::variant<ReplayCommand, std::string>;

    std::string usage(const char* form) const { return "expected '" + std::string(form) + "'"; }

    static std::optional<float> coordinate(std::string_view word) {
        auto value = parseNumber(word);
        if (!value || std::fabs(*value) > kMaxReplayCoordinate) return std::nullopt;
        return value;
    }

    // Reads two words from `at` on without a bounds check, so callers compare the word count
    // first.
    std::optional<Vec2> point(size_t at) const {
        auto x = coordinate(words_[at]);
        auto y = coordinate(words_[at + 1]);
        if (!x || !y) return std::nullopt;
        return Vec2(*x, *y);
    }

    std::string badCoordinates(const char* form) const {
        return "coordinates must be numbers from -" + formatNumber(kMaxReplayCoordinate) + " to " +
               formatNumber(kMaxReplayCoordinate) + ": " + usage(form);
    }

    Result touch(ReplayCommand::Kind kind) const {
        // Built from the verb itself, so the four touch verbs share this method: "move 3" answers
        // with expected 'move X Y'.
        const std::string form = std::string(words_[0]) + " X Y";
        if (words_.size() != 3) return usage(form.c_str());
        auto p = point(1);
        if (!p) return badCoordinates(form.c_str());
        ReplayCommand command = commandOf(kind);
        command.from = command.to = *p;
        return command;
    }

    Result drag() const {
        if (words_.size() != 5 && words_.size() != 6) return usage("drag X1 Y1 X2 Y2 [STEPS]");
        auto from = point(1), to = point(3);
        if (!from || !to) return badCoordinates("drag X1 Y1 X2 Y2 [STEPS]");
        // Used when STEPS is left out; a given STEPS replaces it only after the range check.
        int steps = 10;
        if (words_.size() == 6) {
            auto n = parseCount(words_[5]);
            if (!n || *n < 1 || *n > kMaxDragSteps)
                return "STEPS must be a whole number from 1 to " + std::to_string(kMaxDragSteps);
            steps = *n;
        }
        ReplayCommand command = commandOf(ReplayCommand::Kind::Drag);
        command.from = *from;
        command.to = *to;
        command.count = steps;
        return command;
    }

    Result rub() const {
        if (words_.size() != 4 && words_.size() != 5) return usage("rub X Y N [RADIUS]");
        auto centre = point(1);
        if (!centre) return badCoordinates("rub X Y N [RADIUS]");
        auto moves = parseCount(words_[3]);
        if (!moves || *moves < 1 || *moves > kMaxRubMoves)
            return "N must be a whole number from 1 to " + std::to_string(kMaxRubMoves);
        // Stays 0 when RADIUS is left out, and rubOffset() with radius 0 gives no offset at all.
        float radius = 0;
        if (words_.size() == 5) {
            auto r = parseNumber(words_[4]);
            if (!r || *r < 0 || *r > kMaxRubRadius)
                return "RADIUS must be a number from 0 to " + formatNumber(kMaxRubRadius);
            radius = *r;
        }
        ReplayCommand command = commandOf(ReplayCommand::Kind::Rub);
        command.from = command.to = *centre;
        command.count = *moves;
        command.radius = radius;
        return command;
    }

    Result key(ReplayCommand::Kind kind) const {
        const std::string form = std::string(words_[0]) + " NAME";
        if (words_.size() != 2) return usage(form.c_str());
        auto code = keyCodeByName(words_[1]);
        if (!code)
            return "unknown key " + echoedInput(words_[1]) +
                   " (back, escape, space, enter, left, right, up, down, a to z)";
        ReplayCommand command = commandOf(kind);
        command.key = *code;
        return command;
    }

    // Seconds in double precision: a float is off by up to 0.015 frames at an hour.
    Result wait() const {
        if (words_.size() != 2) return usage("wait SECONDS");
        auto seconds = parseNumber<double>(words_[1]);
        // Tested before the cast below, because converting a double that does not fit an int is
        // undefined.
        if (!seconds || *seconds < 0 || *seconds * 60 > kMaxReplayFrames)
            return "SECONDS must be a number from 0 to " + std::to_string(kMaxReplayFrames / 60);
        ReplayCommand command = commandOf(ReplayCommand::Kind::Frames);
        // Rounds to the nearest frame, halves up: 0.17 s is 10.2 frames and gives 10, 0.175 s is
        // 10.5 and gives 11. The result is an ordinary Frames command, the same as "frames 11".
        command.count = static_cast<int>(std::floor(*seconds * 60 + 0.5 + kHalfFrameGuard));
        return command;
    }

    Result frames() const {
        if (words_.size() != 2) return usage("frames N");
        auto n = parseCount(words_[1]);
        if (!n || *n > kMaxReplayFrames)
            return "N must be a whole number from 0 to " + std::to_string(kMaxReplayFrames);
        ReplayCommand command = commandOf(ReplayCommand::Kind::Frames);
        command.count = *n;
        return command;
    }

    Result host() const {
        if (words_.size() == 3 && words_[1] == "interstitial-closed") {
            if (words_[2] != "true" && words_[2] != "false") return usage("host interstitial-closed true|false");
            ReplayCommand command = commandOf(ReplayCommand::Kind::HostInterstitialClosed);
            command.flag = words_[2] == "true";
            return command;
        }
        if (words_.size() == 3 && words_[1] == "missing") {
            // The set's std::less<> lets it be searched with a string_view, without building a
            // string first.
            if (!hostMethods_.count(words_[2])) return "unknown host method " + echoedInput(words_[2]);
            ReplayCommand command = commandOf(ReplayCommand::Kind::HostMissing);
            command.text = std::string(words_[2]);
            return command;
        }
        // usage() puts quotes round the whole text, so the inner ones close the first form and
        // open the second.
        return usage("host interstitial-closed true|false' or 'host missing METHOD");
    }

    Result screenshot() const {
        if (words_.size() != 2) return usage("screenshot FILE.png");
        // Counted in bytes, not characters. A path with a space in it has already failed above, as
        // it splits into more than two words.
        if (words_[1].size() > kMaxScreenshotPathBytes)
            return "FILE is " + std::to_string(words_[1].size()) + " bytes long, more than a path can be (" +
                   std::to_string(kMaxScreenshotPathBytes) + ")";
        ReplayCommand command = commandOf(ReplayCommand::Kind::Screenshot);
        command.text = std::string(words_[1]);
        return command;
    }

    Result bare(ReplayCommand::Kind kind) const {
        if (words_.size() != 1) return "'" + std::string(words_[0]) + "' takes no arguments";
        return commandOf(kind);
    }

    std::vector<std::string_view> words_;
    const std::set<std::string, std::less<>>& hostMethods_;
};

}  // namespace

// Names are matched exactly and in lower case: "a" is a key, "A" is none. "back" and "escape" give
// the same code.
std::optional<KeyCode> keyCodeByName(std::string_view name) {
    if (name == "back" || name == "escape") return KeyCode::Back;
    static constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
        {"space", KeyCode::Space}, {"enter", KeyCode::Enter}, {"left", KeyCode::Left},
        {"right", KeyCode::Right}, {"up", KeyCode::Up},       {"down", KeyCode::Down},
    };
    for (const auto& [keyName, code] : kNamedKeys)
        if (name == keyName) return code;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    return std::nullopt;
}

// The cost parseReplay() adds up against the total limit, so it must agree with what running the
// command really takes. A drag of 10 steps counts 12 frames. Touches, keys, background and
// foreground fall to the default of one, and so would a new kind without a case here.
long framesRunBy(const ReplayCommand& command) {
    using Kind = ReplayCommand::Kind;
    switch (command.kind) {
        case Kind::Frames: return command.count;
        case Kind::Drag: return command.count + 2L;
        case Kind::Rub: return command.count;
        case Kind::HostInterstitialClosed:
        case Kind::HostMissing:
        case Kind::Screenshot:
        case Kind::Dump: return 0;
        default: return 1;
    }
}

// Goes round a circle in eighths, starting at the right and, with y up, turning anticlockwise.
// Step 9 at radius 10 wraps to entry 1, about (7.07, 7.07). k must not be negative, since the
// remainder would then index before the table.
Vec2 rubOffset(int k, float radius) {
    constexpr float d = 0.70710678f;  // the cosine of 45 degrees
    static constexpr Vec2 kRound[] = {{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}};
    return kRound[k % 8] * radius;
}

std::variant<std::vector<ReplayCommand>, ReplayError> parseReplay(
    std::string_view text, const std::string& fileName, const std::set<std::string, std::less<>>& hostMethods) {
    std::vector<ReplayCommand> commands;
    int lineNumber = 0;
    long totalFrames = 0;
    size_t start = 0;
    // With <= a last line without a newline is still read. A text that ends in a newline gets one
    // more empty line, which is skipped; after the last line start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // For files with CRLF line ends: splitWords() does not treat '\r' as a blank, so it would
        // stick to the last word and spoil a number or a file name.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = splitWords(line);
        // Comes after the line was counted, so blank and comment lines keep the numbers in
        // messages equal to those of the file.
        if (words.empty()) continue;
        auto lineError = [&](const std::string& message) {
            return ReplayError{fileName + ":" + std::to_string(lineNumber) + ": " + message};
        };
        auto parsed = LineParser(std::move(words), hostMethods).parse();
        if (auto* message = std::get_if<std::string>(&parsed)) return lineError(*message);
        auto& command = std::get<ReplayCommand>(parsed);
        command.line = lineNumber;
        totalFrames += framesRunBy(command);
        // Tested after each command, so the message names the line that crosses the limit. A
        // replay of exactly the limit passes.
        if (totalFrames > kMaxReplayTotalFrames)
            return lineError("the replay runs longer than " + std::to_string(kMaxReplayTotalFrames) +
                             " frames (one hour of game time)");
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace engine
