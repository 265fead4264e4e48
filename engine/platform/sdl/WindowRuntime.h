// The game in a window: the shared SDL screen (SdlScreen) 960 × 640 points big, on the
// frame loop (FrameLoop) at the animation interval. Minimising or leaving the window is the
// application's background, coming back its foreground. While the director's animation is
// stopped, events are still handled (and a window that needs it is redrawn) but nothing
// ticks and the loop sleeps waiting for an event.
//
// F11 switches between the window and full screen (the desktop's resolution; the design
// space is stretched over it like over any window size).
#pragma once

#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlScreen.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class WindowMode { Windowed, Fullscreen };

class WindowRuntime final : public Platform {
public:
    static constexpr Size kDefaultWindowSize{960, 640};
    // How long the loop sleeps waiting for an event while the animation is stopped.
    static constexpr int kIdleWaitMilliseconds = 100;

    // Starts SDL's video and events, resets the director and installs the view factory;
    // the window will open in `mode`.
    explicit WindowRuntime(WindowMode mode = WindowMode::Windowed);

    bool isReady() const { return screen_.isReady(); }
    const std::string& error() const { return screen_.error(); }
    SdlWindow* window() const { return screen_.window(); }

    // The PNG picture the window shows as its icon, from when it opens.
    void setWindowIcon(std::string pngBytes);

    // Called once, right after the first frame is shown: what can wait that long (the
    // audio device) is opened there, so the window shows the game sooner.
    void afterFirstPresent(std::function<void()> call) { afterFirstPresent_ = std::move(call); }

    // Runs frames until the window is closed or SDL_QUIT arrives.
    void run();
    // One pass of the loop: the pending events, then (while animating) a tick, a draw and
    // the wait for the next frame. False once the game is to end.
    bool runFrame();

    double now() override;
    bool takeEvents(bool idle) override;
    bool canPresent() const override { return window() != nullptr; }
    bool needsRedraw() const override { return screen_.needsRedraw(); }
    void present() override;
    void waitFor(double seconds) override;

private:
    WindowMode startMode_;
    SdlScreen screen_;
    // Made with the window, which knows whether its present waits for the display.
    std::optional<FrameLoop> loop_;
    std::string iconPng_;
    std::function<void()> afterFirstPresent_;
};

}  // namespace engine
