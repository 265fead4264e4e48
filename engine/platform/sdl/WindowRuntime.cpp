/*
 * Drives the game in a desktop window by giving the frame loop its clock, events, drawing and
 * waiting. The loop calls back into this object during each frame, and the game ends when a quit
 * request makes the event step return false.
 */
#include "engine/platform/sdl/WindowRuntime.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {

WindowRuntime::WindowRuntime(WindowMode mode)
    : startMode_(mode),
      screen_({.windowSize = kDefaultWindowSize,
               .lifecycle = LifecycleSource::WindowState,
               .onWindowMade =
                   [this](SdlWindow& window) {
                       // These callbacks use members declared after screen_, so they may run only
                       // once construction is finished.
                       if (!iconPng_.empty()) window.setIcon(iconPng_);
                       if (startMode_ == WindowMode::Fullscreen) window.setFullscreen(true);
                       // Replaces the loop that runFrame() may have made before there was a
                       // window.
                       loop_.emplace(window.hasVsync());
                   },
               .toggleFullscreen =
                   [this] {
                       if (SdlWindow* w = window()) w->setFullscreen(!w->isFullscreen());
                   },
               .onLifecycle = [](Lifecycle change,
                                 const std::vector<InputEvent>& held) { changeLifecycle(change, held); }}) {}

double WindowRuntime::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool WindowRuntime::takeEvents(bool idle) {
    if (idle) {
        // Waiting without taking the event (a null event) leaves SDL 2.26's poll cycle
        // marker behind, and the next poll would end before the events that follow it.
        SDL_Event event;
        // The event that ends the wait is already off the queue, so it is handled here before the
        // rest are polled.
        if (SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) screen_.handleEvent(event);
    }
    screen_.pollEvents();
    return !screen_.quitRequested();
}

void WindowRuntime::present() {
    screen_.draw();
    if (!afterFirstPresent_) return;
    std::function<void()> call = std::move(afterFirstPresent_);
    // Cleared before the call, so the callback can register another for the next present without
    // losing it.
    afterFirstPresent_ = nullptr;
    call();
}

void WindowRuntime::waitFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool WindowRuntime::runFrame() {
    // Without a window there is no vsync to rely on, but events must still be taken.
    if (!loop_) loop_.emplace(false);
    return loop_->runFrame(*this);
}

void WindowRuntime::setWindowIcon(std::string pngBytes) {
    // Kept as well as applied, so an icon given early is there when the window opens.
    iconPng_ = std::move(pngBytes);
    if (SdlWindow* w = window()) w->setIcon(iconPng_);
}

void WindowRuntime::run() {
    while (runFrame()) {
    }
}

}  // namespace engine
