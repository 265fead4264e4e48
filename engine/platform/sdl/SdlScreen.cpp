/*
 * Runs the SDL side of the game: it starts SDL's video, makes the window when the engine asks for
 * a view, and sorts incoming events. pollEvents drains SDL's queue; input goes through the
 * translator to the director's queue, while window events mark a redraw or go through the
 * lifecycle tracker to the owner's callback. draw renders the scene and clears the redraw mark.
 */
#include "engine/platform/sdl/SdlScreen.h"

#include "engine/platform/sdl/KeyMapping.h"
#include "engine/runtime/Director.h"

#include <SDL.h>

namespace engine {

// The lifecycle source is read from settings_, not from the parameter, which has already been
// moved from; settings_ must therefore be initialised first.
SdlScreen::SdlScreen(Settings settings) : settings_(std::move(settings)), lifecycle_(settings_.lifecycle) {
    // Each physical action arrives once: no mouse events made from fingers, no finger
    // events made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The first click on an unfocused window is a touch, as a tap on a phone is.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    ready_ = true;
    Director::getInstance()->reset();
    // The factory captures this, so the destructor has to remove it before the object goes.
    View::setFactory([this](const std::string& name) { return makeView(name); });
}

SdlScreen::~SdlScreen() {
    // After a failed start no factory was installed and there is no subsystem to quit.
    if (!ready_) return;
    View::setFactory(nullptr);
    Director::getInstance()->reset();
    // The window goes before the video subsystem it was made with is shut down.
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<View> SdlScreen::makeView(const std::string& name) {
    window_ = SdlWindow::create(name, settings_.windowSize, View::getGLContextAttrs());
    if (!window_) return nullptr;
    if (settings_.onWindowMade) settings_.onWindowMade(*window_);
    // The view takes the size the window really has, which may differ from the one asked for.
    return std::make_unique<View>(name, window_->pointSize());
}

Size SdlScreen::frameSize() const {
    const View* view = Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : settings_.windowSize;
}

// A quit event ends the loop at once and leaves later events in SDL's queue.
void SdlScreen::pollEvents() {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) handleEvent(event);
}

void SdlScreen::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
        return;
    }
    if (isFullscreenKey(event)) {
        // Repeats are skipped, or holding the key would keep switching back and forth. Press and
        // release are swallowed even when no callback is set.
        if (event.type == SDL_KEYDOWN && !event.key.repeat && settings_.toggleFullscreen) settings_.toggleFullscreen();
        return;
    }
    if (auto input = input_.translate(event, frameSize())) Director::getInstance()->queueInput(*input);
}

void SdlScreen::handleWindowEvent(const SDL_WindowEvent& event) {
    if (!window_ || event.windowID != window_->id()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_->fitDirectorView();
            needsRedraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: needsRedraw_ = true; break;
        default:
            // Touches cancelled on the way to the background are handed to the callback with the
            // notification, not queued here; a return to the foreground passes an empty list.
            if (auto change = lifecycle_.onWindowEvent(event.event); change && settings_.onLifecycle)
                settings_.onLifecycle(
                    *change, *change == Lifecycle::Background ? input_.cancelAll() : std::vector<InputEvent>{});
            break;
    }
}

// Needs a window, so it may be called only once makeView has succeeded.
void SdlScreen::draw() {
    window_->drawDirectorScene();
    needsRedraw_ = false;
}

}  // namespace engine
