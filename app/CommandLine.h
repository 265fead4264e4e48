// The command line of tidyhouse:
//
//   tidyhouse [--assets DIR] [--scene NAME] [--seed N] [--settings FILE] [--fullscreen]
//             [--ads none|placeholder] [--fit letterbox|stretch]
//             [--input direct|taps|keys]                           play in a window
//   tidyhouse --headless [--assets DIR] [--scene NAME] [--seed N] [--settings FILE]
//             [--replay FILE] [--trace] [--input direct|taps|keys]
//
// --settings FILE keeps the player's settings in FILE; without it a window keeps them in
// the desktop's settings file and a headless run keeps none.
// --fit: the design space keeps its proportions between bars (letterbox, the default) or is
// stretched over the whole window.
// --input: how the pointer reaches the game (see engine/input/InputAid.h); direct by default.
#pragma once

#include "app/host/DesktopHostBridge.h"
#include "engine/core/InputMode.h"
#include "engine/runtime/View.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct CommandLineOptions {
    bool headless = false;
    bool trace = false;
    bool help = false;
    bool fullscreen = false;
    bool placeholderAds = false;  // the window shows no ads unless asked for placeholders
    // The window keeps the design space's proportions between bars unless asked to stretch.
    engine::ResolutionPolicy fit = engine::ResolutionPolicy::Letterbox;
    std::string assets;    // empty: the built pack
    std::string scene;     // empty: the main menu
    std::string replay;    // empty: no replay
    std::string settings;  // empty: the desktop's settings file in a window, none headless
    std::optional<uint32_t> seed;
    std::optional<engine::InputMode> input;  // nothing: the stored setting
};

struct CommandLineError {
    std::string message;
};

std::variant<CommandLineOptions, CommandLineError> parseCommandLine(const std::vector<std::string>& args);

// The desktop host's ads as the options ask for them; the window and the page both install
// their host with it.
AdMode adModeOf(const CommandLineOptions& options);

const char* commandLineUsage();
// "scenes: MainScene, LoadingScene, ...": every scene --scene can start, from the scene
// registry in its order, ending in a newline.
std::string sceneNamesLine();
// What --replay takes: a regular file of at most so many bytes that runs at most so many
// frames; ends in a newline.
std::string replayLimitsLine();
