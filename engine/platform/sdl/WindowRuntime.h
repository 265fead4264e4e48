// The game in a window: SDL's video and events, the window the view factory makes, and
// the frame loop that feeds the director input, ticks it, draws and presents.
//
// The window is made when the application asks for its view (View::create), titled by
// the view's name and 960 × 640 points big; the view's frame is the window in points,
// so the director's view-to-design conversion keeps the exact-fit stretch after any
// resize. Minimising or leaving the window is the application's background, coming
// back its foreground. While the director's animation is stopped, events are still
// handled (and a window that needs it is redrawn) but nothing ticks and the loop sleeps.
//
// F11 switches between the window and full screen (the desktop's resolution; the design
// space is stretched over it like over any window size). The game never hears F11.
//
// Shut-down order: the director is reset (scenes and their textures go) before the
// window and its renderer are destroyed, then the video subsystem is closed.
#pragma once

#include "engine/platform/sdl/FrameClock.h"
#include "engine/platform/sdl/InputTranslator.h"
#include "engine/platform/sdl/LifecycleTracker.h"
#include "engine/platform/sdl/SdlWindow.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class WindowMode { Windowed, Fullscreen };

class WindowRuntime {
public:
    static constexpr Size kDefaultWindowSize{960, 640};
    // How long the loop sleeps waiting for an event while the animation is stopped.
    static constexpr int kIdleWaitMilliseconds = 100;

    // Starts SDL's video and events, resets the director and installs the view factory;
    // the window will open in `mode`.
    explicit WindowRuntime(WindowMode mode = WindowMode::Windowed);
    ~WindowRuntime();
    WindowRuntime(const WindowRuntime&) = delete;
    WindowRuntime& operator=(const WindowRuntime&) = delete;

    // False (and error() says why) when SDL's video could not be started.
    bool isReady() const { return ready_; }
    const std::string& error() const { return error_; }
    // Null until the application has asked for its view (or when it could not be made).
    SdlWindow* window() const { return window_.get(); }

    // The PNG picture the window shows as its icon, from when it opens.
    void setWindowIcon(std::string pngBytes);

    // Runs frames until the window is closed or SDL_QUIT arrives.
    void run();
    // One pass of the loop: the pending events, then (while animating) a tick, a draw and
    // the wait for the next frame. False once the game is to end.
    bool runFrame();

private:
    std::unique_ptr<View> makeView(const std::string& name);
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void notifyLifecycle(Lifecycle change);
    void resize();
    void draw();
    void idle();
    Size frameSize() const;

    WindowMode startMode_;
    bool ready_ = false;
    bool quit_ = false;
    bool needsRedraw_ = false;
    std::string error_;
    std::string iconPng_;
    std::unique_ptr<SdlWindow> window_;
    std::optional<FrameClock> clock_;
    InputTranslator input_;
    LifecycleTracker lifecycle_;
};

}  // namespace engine
