// tidyhouse: plays the platform side of the app on the desktop, in a window or headless.
#include "app/CommandLine.h"
#include "app/HeadlessMain.h"
#include "app/WindowMain.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "scenes/SceneRegistry.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

// The built pack beside the binary, else where the build put it.
std::string defaultAssetRoot(const char* argv0) {
    std::error_code ec;
    const auto beside = (std::filesystem::absolute(argv0, ec).parent_path() / "assets").lexically_normal();
    if (!ec && std::filesystem::is_directory(beside, ec)) return beside.string();
    return TIDY_DEFAULT_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "tidyhouse: %s\n%s", engine::escapeControlCharacters(error->message).c_str(),
                     commandLineUsage());
        return 2;
    }
    const auto& options = std::get<CommandLineOptions>(parsed);
    if (options.help) {
        std::fputs(commandLineUsage(), stdout);
        return 0;
    }
    if (!options.scene.empty() && !isSceneName(options.scene)) {
        std::fprintf(stderr, "tidyhouse: unknown scene '%s'\n%s", engine::escapeControlCharacters(options.scene).c_str(),
                     commandLineUsage());
        return 2;
    }
    engine::setAssetRoot(options.assets.empty() ? defaultAssetRoot(argv[0]) : options.assets);
    engine::seedRandom(options.seed ? *options.seed : std::random_device{}());

    return options.headless ? runHeadless(options) : runWindow(options);
}
