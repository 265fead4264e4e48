// tidyhouse: plays the platform side of the app on the desktop, in a window or headless.
#include "app/CommandLine.h"
#include "app/HeadlessMain.h"
#include "app/WindowMain.h"
#include "engine/assets/AssetPackCheck.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "scenes/SceneRegistry.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

// The folder of the running binary, also when it was started through PATH or a link.
fs::path binaryFolder(const char* argv0) {
    std::error_code ec;
    fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (ec) binary = fs::absolute(argv0, ec);
    return binary.parent_path();
}

// The built pack beside the binary, else the installed pack where an install puts it
// relative to the binary, else where the build put it.
std::string defaultAssetRoot(const char* argv0) {
    const fs::path folder = binaryFolder(argv0);
    for (const fs::path& candidate : {folder / "assets", folder / TIDY_ASSETS_FROM_BINDIR}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return TIDY_DEFAULT_ASSET_DIR;
}

// Without a manifest (whose listed sizes give a missing picture its placeholder) the
// main menu needs at least these to be seen and left.
constexpr const char* kMainMenuStartPictures[] = {"Main menu/bg.png", "Main menu/play-button.png"};

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the game throws none of its own; a bad_alloc ends it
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
        std::fputs(sceneNamesLine().c_str(), stdout);
        std::fputs(replayLimitsLine().c_str(), stdout);
        return 0;
    }
    if (!options.scene.empty() && !isSceneName(options.scene)) {
        std::fprintf(stderr, "tidyhouse: unknown scene %s\n%s%s",
                     engine::escapeControlCharacters(engine::echoedInput(options.scene)).c_str(), commandLineUsage(),
                     sceneNamesLine().c_str());
        return 2;
    }
    engine::setAssetRoot(options.assets.empty() ? defaultAssetRoot(argv[0]) : options.assets);
    if (const std::string problem = engine::assetPackProblem(engine::assetRoot(), kMainMenuStartPictures);
        !problem.empty()) {
        std::fprintf(stderr, "tidyhouse: cannot read the asset pack at %s: %s\n",
                     engine::escapeControlCharacters(engine::assetRoot()).c_str(), problem.c_str());
        return 2;
    }
    engine::seedRandom(options.seed ? *options.seed : std::random_device{}());

    return options.headless ? runHeadless(options) : runWindow(options);
}
