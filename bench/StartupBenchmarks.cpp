// Start-up to the first frame: the game in a window on SDL's dummy video driver against a
// minimal SDL program that decodes the same pictures and presents once, and the headless
// run of one frame against the same run with no audio backend at all.
#include "app/CommandLine.h"
#include "app/HeadlessMain.h"
#include "app/NativeEntry.h"
#include "bench/PackFiles.h"
#include "engine/assets/AssetRoot.h"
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

// The strings as the null-terminated array of pointers that posix_spawn takes.
std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A whole process from its launch to its first presented frame (library loading
// included), on SDL's dummy video driver: the game with no arguments (the main menu in a
// window, audio as the window opens it) against the minimal SDL program, which presents an
// empty frame or (given a folder) one with the folder's pictures, decoded by SDL_image.
void BM_ProcessStart(benchmark::State& state, const char* binary, const char* pictureFolder = nullptr) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("SDL_VIDEODRIVER=") &&
            !std::string_view(*variable).starts_with("LD_PRELOAD="))
            environment.emplace_back(*variable);
    environment.emplace_back("SDL_VIDEODRIVER=dummy");
    environment.emplace_back(std::string("LD_PRELOAD=") + TIDY_FIRST_PRESENT_EXIT);
    std::vector<std::string> arguments{binary};
    if (pictureFolder)
        for (std::string& picture : pictureFiles(packDirectory(), pictureFolder))
            arguments.push_back(std::move(picture));
    std::vector<char*> envp = nullTerminated(environment), argv = nullTerminated(arguments);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, binary, nullptr, nullptr, argv.data(), envp.data()) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("the launch did not end at its first frame");
        state.SetIterationTime(secondsSince(start));
    }
}

BENCHMARK_CAPTURE(BM_ProcessStart, game, TIDY_GAME_BINARY)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStart, minimal, TIDY_MINIMAL_WINDOW_BINARY)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStart, minimal_menu_pictures, TIDY_MINIMAL_PICTURES_BINARY, kMenuFolder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStart)->ArgName("withExit")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlWindowStart)->ArgName("withExit")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStartWithoutAudio)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
