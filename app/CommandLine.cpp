/*
 * Turns the argument list into a CommandLineOptions or the first error met, in one pass from left
 * to right. Rules that join several options are checked after the pass, so the order of the
 * options doesn't matter. Every element is read as an option or its value, so the program's own
 * name must not be in the list. The remaining functions build the help texts from the scene
 * registry and the replay limits, and map the ads option to the host's AdMode.
 */
#include "app/CommandLine.h"

#include "engine/core/Format.h"
#include "engine/platform/headless/Replay.h"
#include "scenes/SceneRegistry.h"

#include <charconv>

namespace {

using engine::echoedInput;

// Accepts decimal digits only: from_chars skips no spaces and takes no plus sign, and for an
// unsigned type no minus. "12x" stops before the end and is refused by ptr != end; "4294967296" is
// one too large for 32 bits and comes back as an error in ec.
std::optional<uint32_t> parseSeed(const std::string& text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

const char* commandLineUsage() {
    return "usage: tidyhouse [--assets DIR] [--scene NAME] [--seed N] [--settings FILE] [--fullscreen]"
           " [--ads none|placeholder] [--fit letterbox|stretch] [--input direct|taps|keys]\n"
           "       tidyhouse --headless [--assets DIR] [--scene NAME] [--seed N] [--settings FILE] [--replay FILE]"
           " [--trace] [--input direct|taps|keys]\n";
}

std::string sceneNamesLine() {
    std::string line = "scenes:";
    // Becomes a comma after the first name, so the line reads "scenes: A, B"; with an empty
    // registry it is just "scenes:".
    const char* separator = " ";
    for (const SceneEntry& entry : sceneRegistry()) {
        line.append(separator).append(entry.name);
        separator = ", ";
    }
    return line + "\n";
}

std::string replayLimitsLine() {
    // The byte limit is the constant that loadReplay reads with, so the two agree. The "one hour"
    // is fixed text and has to be changed by hand along with the frame constant.
    return "replays: a regular file of at most " + std::to_string(engine::kMaxReplayFileBytes) +
           " bytes, running at most " + std::to_string(engine::kMaxReplayTotalFrames) +
           " frames (one hour of game time at 60 frames a second)\n";
}

AdMode adModeOf(const CommandLineOptions& options) {
    return options.placeholderAds ? AdMode::Placeholder : AdMode::None;
}

std::variant<CommandLineOptions, CommandLineError> parseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions options;
    std::string windowOnly;  // the last option that only a window can use
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound before value() moves i on, so arg still names the option when an error or
        // windowOnly is filled in afterwards.
        const std::string& arg = args[i];
        // Takes the next argument and steps i over it, so that the loop doesn't read it as an
        // option. A missing or empty value leaves both i and out as they were.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
            windowOnly = arg;
        } else if (arg == "--ads") {
            std::string mode;
            if (!value(mode)) return CommandLineError{"--ads needs a value"};
            if (mode != "none" && mode != "placeholder")
                return CommandLineError{"--ads takes none or placeholder, not " + echoedInput(mode)};
            options.placeholderAds = mode == "placeholder";
            windowOnly = arg;
        } else if (arg == "--input") {
            std::string name;
            if (!value(name)) return CommandLineError{"--input needs a value"};
            auto mode = engine::inputModeByName(name);
            if (!mode) return CommandLineError{"--input takes direct, taps or keys, not " + echoedInput(name)};
            options.input = *mode;
        } else if (arg == "--fit") {
            std::string fit;
            if (!value(fit)) return CommandLineError{"--fit needs a value"};
            if (fit != "letterbox" && fit != "stretch")
                return CommandLineError{"--fit takes letterbox or stretch, not " + echoedInput(fit)};
            options.fit = fit == "stretch" ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::Letterbox;
            windowOnly = arg;
        } else if (arg == "--help" || arg == "-h") {
            // Only noted: the arguments after it are still parsed and can still fail.
            options.help = true;
        } else if (arg == "--assets" || arg == "--scene" || arg == "--replay" || arg == "--settings") {
            // Picks the field that value() writes into. Settings is the fallback, so a name added
            // to the condition above needs its own branch here.
            std::string& target = arg == "--assets"   ? options.assets
                                  : arg == "--scene"  ? options.scene
                                  : arg == "--replay" ? options.replay
                                                      : options.settings;
            if (!value(target)) return CommandLineError{arg + " needs a value"};
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return CommandLineError{"--seed needs a value"};
            options.seed = parseSeed(text);
            if (!options.seed)
                return CommandLineError{"--seed takes a whole number from 0 to 4294967295, not " + echoedInput(text)};
        } else {
            return CommandLineError{"unknown argument " + echoedInput(arg)};
        }
    }
    if (!options.headless && (options.trace || !options.replay.empty()))
        return CommandLineError{"--replay and --trace go with --headless"};
    // The name is recorded whatever the value, so even "--ads none" is refused with --headless.
    // With "--headless --fullscreen --fit stretch" the message names --fit, the last one.
    if (options.headless && !windowOnly.empty())
        return CommandLineError{windowOnly + " goes with a window, not --headless"};
    return options;
}
