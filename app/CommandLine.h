// The command line of tidyhouse:
//
//   tidyhouse [--assets DIR] [--scene NAME] [--seed N] [--fullscreen] [--ads none|placeholder]
//             [--fit letterbox|stretch]                           play in a window
//   tidyhouse --headless [--assets DIR] [--scene NAME] [--seed N] [--replay FILE] [--trace]
#pragma once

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
    std::string assets;  // empty: the built pack
    std::string scene;   // empty: the main menu
    std::string replay;  // empty: no replay
    std::optional<uint32_t> seed;
};

struct CommandLineError {
    std::string message;
};

std::variant<CommandLineOptions, CommandLineError> parseCommandLine(const std::vector<std::string>& args);

const char* commandLineUsage();
// "scenes: MainScene, LoadingScene, ...": every scene --scene can start, from the scene
// registry in its order, ending in a newline.
std::string sceneNamesLine();
