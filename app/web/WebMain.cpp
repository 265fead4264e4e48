// tidyhouse in a browser page: the web runtime on the page's canvas, the desktop host
// drawn over the game on the browser's platform, sound through the page's audio and the
// asset pack at /assets, where the page writes it: what the main menu needs before the game starts,
// the rest after the first frame (the game waits for a room whose files are not in yet).
//
// The page's address may carry what the command line would: ?scene=NAME, ?seed=N,
// ?ads=none|placeholder, ?fit=letterbox|stretch, ?input=direct|taps|keys; ?clock=stepped gives the stepped clock
// (frames run only through tidy_step_frames) and ?trace=1 collects the trace lines in Module.tidyTrace. Any other
// parameter is not the game's and is ignored.
#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "app/host/DesktopHostBridge.h"
#include "app/host/web/BrowserPlatform.h"
#include "app/web/LocalStorageSettings.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackManifest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/web/WebRuntime.h"
#include "scenes/SceneRegistry.h"

#include <emscripten.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kPackRoot = "/assets";

struct PageOptions {
    CommandLineOptions game;
    WebClock clock = WebClock::Browser;
    bool trace = false;
};

// The body is JavaScript, not C++.
// clang-format off
EM_JS(void, appendTraceLine, (const char* line), {
    (Module['tidyTrace'] = Module['tidyTrace'] || []).push(UTF8ToString(line));
});
// clang-format on

// The body is JavaScript, not C++.
// clang-format off
EM_JS(void, notifyFirstFrame, (), {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
});
// clang-format on

// The address's parameters, decoded, as name and value on alternate lines.
std::vector<std::pair<std::string, std::string>> pageParameters() {
    const char* text = emscripten_run_script_string(
        "Array.from(new URLSearchParams(location.search)).map(p => p.join('\\n')).join('\\n')");
    std::vector<std::pair<std::string, std::string>> parameters;
    std::istringstream lines(text ? text : "");
    std::string name, value;
    while (std::getline(lines, name) && std::getline(lines, value)) parameters.emplace_back(name, value);
    return parameters;
}

PageOptions readPageOptions() {
    PageOptions options;
    std::vector<std::string> args;
    for (const auto& [name, value] : pageParameters()) {
        if (name == "scene" || name == "seed" || name == "ads" || name == "fit" || name == "input") {
            args.push_back("--" + name);
            args.push_back(value);
        } else if (name == "clock") {
            options.clock = value == "stepped" ? WebClock::Stepped : WebClock::Browser;
        } else if (name == "trace") {
            options.trace = value != "0";
        }
    }
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        logWarning("ignoring the page address's game options: %s", error->message.c_str());
    } else {
        options.game = std::get<CommandLineOptions>(parsed);
    }
    if (!options.game.scene.empty() && !isSceneName(options.game.scene)) {
        logWarning("ignoring the unknown scene '%s': starting at the main menu", options.game.scene.c_str());
        options.game.scene.clear();
    }
    return options;
}

void installTrace() {
    trace::setWriter([](std::string_view line) { appendTraceLine(std::string(line).c_str()); });
}

// The page lives as long as the tab: the runtime and the game's session are never destroyed.
WebRuntime* pageRuntime = nullptr;

}  // namespace

// Runs `count` frames of the stepped clock (see WebRuntime::stepFrames).
extern "C" EMSCRIPTEN_KEEPALIVE void tidy_step_frames(int count) {
    if (pageRuntime) pageRuntime->stepFrames(count);
}

// The number of frames the game has played (see WebRuntime::playedFrames).
extern "C" EMSCRIPTEN_KEEPALIVE double tidy_frame_count() {
    return pageRuntime ? static_cast<double>(pageRuntime->playedFrames()) : 0;
}

// The page's turn-the-device card covers the game (1) or is gone (0).
extern "C" EMSCRIPTEN_KEEPALIVE void tidy_page_covered(int covered) {
    if (pageRuntime) pageRuntime->setCovered(covered != 0);
}

int main() {
    const PageOptions options = readPageOptions();
    if (options.trace) installTrace();
    setAssetRoot(kPackRoot);
    PackManifest::current().setFilesArriveLater(true);
    seedRandom(options.game.seed ? *options.game.seed : std::random_device{}());

    pageRuntime = new WebRuntime(options.clock);
    if (!pageRuntime->isReady()) {
        logError("%s", pageRuntime->error().c_str());
        return 1;
    }
    const auto* session = new GameSession(
        {.audio = createMixerAudioBackend(AudioDevice::Real),
         .host = std::make_unique<DesktopHostBridge>(
             std::make_unique<web::BrowserPlatform>(GameApplication::returnToMainMenu), adModeOf(options.game)),
         .firstScene = options.game.scene,
         .fit = options.game.fit,
         .settings = std::make_unique<LocalStorageSettings>(),
         .input = options.game.input});
    if (!pageRuntime->window()) {
        logError("the canvas could not be drawn on");
        return 1;
    }
    if (!session->isRunning()) {
        logError("the first scene could not be built");
        return 1;
    }
    pageRuntime->onFirstFrame(notifyFirstFrame);
    pageRuntime->start();
    return 0;
}
