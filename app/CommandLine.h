// The command line of tidyhouse:
//
//   tidyhouse [--assets DIR] [--scene NAME] [--seed N] [--settings FILE] [--fullscreen]
//             [--ads none|placeholder]                             play in a window
//   tidyhouse --headless [--assets DIR] [--scene NAME] [--seed N] [--settings FILE]
//             [--replay FILE] [--trace]
//
// --settings FILE keeps the player's settings in FILE; without it a window keeps them in
// the desktop's settings file and a headless run keeps none.
#pragma once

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
    std::string assets;  // empty: the built pack
    std::string scene;   // empty: the main menu
    std::string replay;  // empty: no replay
    std::string settings;  // empty: the desktop's settings file in a window, none headless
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
