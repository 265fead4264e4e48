// Start-up to the first frame: the game in a window against a minimal SDL program, in this
// process on SDL's dummy video driver and as whole processes on it and on an X display,
// and the headless run of one frame against the same run with no audio backend at all.
#include "app/CommandLine.h"
#include "app/HeadlessMain.h"
#include "app/NativeEntry.h"
#include "bench/ChildProcess.h"
#include "bench/GoalReporter.h"
#include "bench/PackFiles.h"
#include "bench/XDisplay.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/ImageFile.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/platform/sdl/WindowRuntime.h"
#include "engine/runtime/Director.h"
#include "host/RecordingHostBridge.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The main menu's pictures, the ones the minimal program decodes.
constexpr const char* kMenuFolder = "Main menu";

// range(0): 0 times launch to the first frame on screen, 1 the whole run with its exit.
void BM_WindowStart(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setAssetRoot(packDirectory());
    const bool withExit = state.range(0) == 1;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        double seconds = 0;
        {
            WindowRuntime runtime;
            AudioEngine::instance().setBackend(createMixerAudioBackend(AudioDevice::Real));
            launchApplication("");
            // No pacing wait after the frame: the figure ends when the frame is presented.
            Director::getInstance()->setAnimationInterval(0);
            runtime.runFrame();
            seconds = secondsSince(start);
            Director::getInstance()->reset();
        }
        AudioEngine::instance().setBackend(nullptr);
        SDL_Quit();
        state.SetIterationTime(withExit ? secondsSince(start) : seconds);
    }
}

void BM_RawSdlWindowStart(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::vector<std::string> pictures = pictureFiles(packDirectory(), kMenuFolder);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Window* window =
            SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 960, 640, SDL_WINDOW_RESIZABLE);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        std::vector<std::pair<SDL_Texture*, SDL_Rect>> textures;
        for (const std::string& path : pictures) {
            SDL_Surface* surface = IMG_Load(path.c_str());
            textures.emplace_back(SDL_CreateTextureFromSurface(renderer, surface),
                                  SDL_Rect{0, 0, surface->w, surface->h});
            SDL_FreeSurface(surface);
        }
        SDL_RenderClear(renderer);
        // Each picture at its own size, as the menu draws them (stretched over the window,
        // blending would cost several times the menu's own frame).
        for (auto& [texture, place] : textures) SDL_RenderCopy(renderer, texture, nullptr, &place);
        SDL_RenderPresent(renderer);
        const double seconds = secondsSince(start);
        for (auto& [texture, place] : textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        state.SetIterationTime(state.range(0) == 1 ? secondsSince(start) : seconds);
    }
}

// What `tidyhouse --headless` does for one frame, audio included.
void BM_HeadlessStart(benchmark::State& state) {
    setAssetRoot(packDirectory());
    CommandLineOptions options;
    options.headless = true;
    for (auto _ : state) benchmark::DoNotOptimize(runHeadless(options));
}

// The same run with no audio backend: the floor of the one above.
void BM_HeadlessStartWithoutAudio(benchmark::State& state) {
    setAssetRoot(packDirectory());
    for (auto _ : state) {
        setHostBridge(std::make_unique<RecordingHostBridge>());
        {
            HeadlessRuntime runtime;
            launchApplication("");
            runtime.runFrames(1);
        }
        setHostBridge(nullptr);
    }
}

// Where a launched process shows its window: SDL's video driver and, where it is not
// SDL's own choice, the renderer (SDL_RENDER_DRIVER).
struct Screen {
    const char* videoDriver;
    const char* renderDriver = nullptr;
};

bool isSdlOrLaunchVariable(std::string_view variable) {
    for (std::string_view name : {"SDL_VIDEODRIVER=", "SDL_RENDER_DRIVER=", "DISPLAY=", "LD_PRELOAD="})
        if (variable.starts_with(name)) return true;
    return false;
}

// This process's environment with the screen's drivers, the X display where it needs one
// (empty: none) and the library that ends a launch at its first presented frame.
std::vector<std::string> launchEnvironment(const Screen& screen, const std::string& display) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!isSdlOrLaunchVariable(*variable)) environment.emplace_back(*variable);
    environment.push_back(std::string("SDL_VIDEODRIVER=") + screen.videoDriver);
    if (screen.renderDriver) environment.push_back(std::string("SDL_RENDER_DRIVER=") + screen.renderDriver);
    if (!display.empty()) environment.push_back("DISPLAY=" + display);
    environment.emplace_back(std::string("LD_PRELOAD=") + TIDY_FIRST_PRESENT_EXIT);
    return environment;
}

// "WIDTHxHEIGHT" of each picture file, as its header gives it.
std::vector<std::string> pictureSizes(const std::vector<std::string>& pictures) {
    std::vector<std::string> sizes;
    for (const std::string& path : pictures)
        if (auto image = readImageFile(path); auto* checked = std::get_if<ImageBytes>(&image))
            sizes.push_back(std::to_string(checked->width) + "x" + std::to_string(checked->height));
    return sizes;
}

// One of the programs launched side by side, and how long each of its launches took.
struct Launch {
    std::vector<std::string> arguments;
    std::vector<double> seconds;
};

// Whole processes from their launch to their first presented frame (library loading
// included), in turn in every iteration, so that the machine's load weighs on each alike:
// the game with no arguments (the main menu in a window; audio opens after that frame),
// the minimal SDL program that opens a window and presents an empty frame, and the same
// program decoding and drawing the main menu's pictures with SDL_image (the floor of a
// first frame that shows them) and making and drawing textures of their sizes from pixels in
// memory (the floor of showing pictures that large at all, with no file read or decoded).
// The iteration's time is the game's launch; the counters are the medians of each program's
// launches, the game's against the floors, and the textures' floor against the empty window.
void BM_ProcessStart(benchmark::State& state, Screen screen) {
    const bool needsDisplay = std::string_view(screen.videoDriver) == "x11";
    const std::string display = needsDisplay ? xDisplay() : std::string();
    if (needsDisplay && display.empty()) return state.SkipWithError("skipped: no X display (install xvfb)");
    if (needsDisplay) state.SetLabel("X display " + display);
    std::vector<std::string> environment = launchEnvironment(screen, display);
    std::vector<char*> envp = nullTerminated(environment);
    const QuietOutput quiet;
    Launch launches[] = {{{TIDY_GAME_BINARY}, {}},
                         {{TIDY_MINIMAL_WINDOW_BINARY}, {}},
                         {{TIDY_MINIMAL_PICTURES_BINARY}, {}},
                         {{TIDY_MINIMAL_TEXTURES_BINARY}, {}}};
    const std::vector<std::string> pictures = pictureFiles(packDirectory(), kMenuFolder);
    launches[2].arguments.insert(launches[2].arguments.end(), pictures.begin(), pictures.end());
    for (std::string& size : pictureSizes(pictures)) launches[3].arguments.push_back(std::move(size));
    for (auto _ : state) {
        for (Launch& launch : launches) {
            std::vector<char*> argv = nullTerminated(launch.arguments);
            const Clock::time_point start = Clock::now();
            pid_t child = 0;
            int status = -1;
            if (posix_spawn(&child, argv[0], quiet.get(), nullptr, argv.data(), envp.data()) != 0 ||
                waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                state.SkipWithError("a launch did not end at its first frame");
                break;
            }
            launch.seconds.push_back(secondsSince(start));
        }
        if (state.error_occurred()) break;
        state.SetIterationTime(launches[0].seconds.back());
    }
    if (state.error_occurred()) return;
    const double game = median(launches[0].seconds), minimal = median(launches[1].seconds),
                 decoded = median(launches[2].seconds), textures = median(launches[3].seconds);
    state.counters["game_ms"] = game * 1e3;
    state.counters["minimal_ms"] = minimal * 1e3;
    state.counters["pictures_ms"] = decoded * 1e3;
    state.counters["textures_ms"] = textures * 1e3;
    state.counters["vs_minimal"] = game / minimal;
    state.counters["vs_pictures"] = game / decoded;
    state.counters["textures_vs_minimal"] = textures / minimal;
}

// SDL's dummy driver draws with the software renderer into memory; on an X display the
// software renderer shows its frame through X, the OpenGL one (what the game's window
// takes by default there) through the GL driver.
constexpr int kLaunchesEach = 15;
BENCHMARK_CAPTURE(BM_ProcessStart, dummy, Screen{"dummy"})
    ->Iterations(kLaunchesEach)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStart, x11_software, Screen{"x11", "software"})
    ->Iterations(kLaunchesEach)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStart, x11_gl, Screen{"x11", "opengl"})
    ->Iterations(kLaunchesEach)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStart)->ArgName("withExit")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlWindowStart)->ArgName("withExit")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStartWithoutAudio)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
