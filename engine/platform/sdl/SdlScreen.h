// What the window and the browser page share: SDL's video and events, the window that the
// view factory makes when the application asks for its view (titled by the view's name),
// the view's frame kept to the window in points (so the director's view-to-design
// conversion keeps the fit after any resize), SDL's mouse, finger and key events turned
// into the director's input, F11 handed to the platform (the game never hears it), and the
// window's state turned into the app's background and foreground.
//
// Shut-down order: the director is reset (scenes and their textures go) before the window
// and its renderer are destroyed, then the video subsystem is closed.
#pragma once

#include "engine/platform/sdl/InputTranslator.h"
#include "engine/platform/sdl/LifecycleTracker.h"
#include "engine/platform/sdl/SdlWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlScreen {
public:
    struct Settings {
        Size windowSize;
        LifecycleSource lifecycle = LifecycleSource::WindowState;
        // Called once the window is made, before the view is handed to the application.
        std::function<void(SdlWindow& window)> onWindowMade;
        // F11, pressed.
        std::function<void()> toggleFullscreen;
        // A lifecycle change, with the touches held when the window was left.
        std::function<void(Lifecycle change, const std::vector<InputEvent>& heldTouches)> onLifecycle;
    };

    // Starts SDL's video and events, resets the director and installs the view factory.
    explicit SdlScreen(Settings settings);
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    // False (and error() says why) when SDL's video could not be started.
    bool isReady() const { return ready_; }
    const std::string& error() const { return error_; }
    // Null until the application has asked for its view (or when it could not be made).
    SdlWindow* window() const { return window_.get(); }

    void pollEvents();
    // Cancels the touches held now (the game is covered and their ends will not come here).
    std::vector<InputEvent> cancelHeldTouches() { return input_.cancelAll(); }
    void handleEvent(const SDL_Event& event);
    // SDL_QUIT arrived.
    bool quitRequested() const { return quit_; }
    // The window was uncovered or resized since the last draw.
    bool needsRedraw() const { return needsRedraw_; }
    // Draws the director's scene over the window and shows it.
    void draw();

private:
    std::unique_ptr<View> makeView(const std::string& name);
    void handleWindowEvent(const SDL_WindowEvent& event);
    Size frameSize() const;

    Settings settings_;
    bool ready_ = false;
    bool quit_ = false;
    bool needsRedraw_ = false;
    std::string error_;
    std::unique_ptr<SdlWindow> window_;
    InputTranslator input_;
    LifecycleTracker lifecycle_;
};

}  // namespace engine
