#include "engine/platform/web/WebRuntime.h"

#include "engine/platform/sdl/KeyMapping.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

namespace engine {

WebRuntime::WebRuntime(WebClock clock) : clock_(clock) {
    // Each physical action arrives once: no mouse events made from fingers, no finger
    // events made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    ready_ = true;
    Director::getInstance()->reset();
    View::setFactory([this](const std::string& name) { return makeView(name); });
    browser::installAudioUnlock();
}

WebRuntime::~WebRuntime() {
    if (!ready_) return;
    emscripten_cancel_main_loop();
    View::setFactory(nullptr);
    Director::getInstance()->reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<View> WebRuntime::makeView(const std::string& name) {
    window_ = SdlWindow::create(name, kDefaultCanvasSize, View::getGLContextAttrs());
    if (!window_) return nullptr;
    return std::make_unique<View>(name, window_->pointSize());
}

Size WebRuntime::frameSize() const {
    const View* view = Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : kDefaultCanvasSize;
}

void WebRuntime::start() {
    // 0 frames a second: the browser's animation frames; no simulated infinite loop, so
    // start() returns and the objects of the caller's scope must outlive the page.
    emscripten_set_main_loop_arg(&WebRuntime::browserFrame, this, 0, 0);
}

void WebRuntime::browserFrame(void* runtime) { static_cast<WebRuntime*>(runtime)->runBrowserFrame(); }

void WebRuntime::runBrowserFrame() {
    if (clock_ == WebClock::Stepped) {
        // Input waits for the next step; a resized canvas is drawn again meanwhile.
        if (needsRedraw_ && window_) draw();
        return;
    }
    const double now = browser::nowSeconds();
    Director* director = Director::getInstance();
    const bool animating = window_ && director->isAnimating();
    if (animating && now - lastFrameBegin_ < director->getAnimationInterval() * kMinFrameFraction) return;
    lastFrameBegin_ = now;
    pollEvents();
    if (!window_ || !director->isAnimating()) {
        // Input still reaches the director, which runs no tick while stopped.
        director->mainLoop(0);
        if (window_ && needsRedraw_) draw();
        frameClock_.restart();
        return;
    }
    runFrame(frameClock_.beginFrame(now));
    ++playedFrames_;
}

void WebRuntime::stepFrames(int count) {
    if (clock_ != WebClock::Stepped) return;
    Director* director = Director::getInstance();
    for (int i = 0; i < count; ++i) {
        pollEvents();
        const bool animating = director->isAnimating();
        runFrame(animating ? director->getAnimationInterval() : 0);
        if (animating) ++playedFrames_;
    }
}

void WebRuntime::runFrame(float dt) {
    Director::getInstance()->mainLoop(dt);
    if (window_) draw();
}

void WebRuntime::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void WebRuntime::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
        return;
    }
    if (isFullscreenKey(event)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) browser::toggleFullscreen();
        return;
    }
    if (auto input = input_.translate(event, frameSize())) Director::getInstance()->queueInput(*input);
}

void WebRuntime::handleWindowEvent(const SDL_WindowEvent& event) {
    if (!window_ || event.windowID != window_->id()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: resize(); break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            followLifecycle();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            followLifecycle();
            break;
        default: break;
    }
}

void WebRuntime::setCovered(bool covered) {
    covered_ = covered;
    followLifecycle();
}

void WebRuntime::followLifecycle() {
    const bool away = hidden_ || covered_;
    if (away == inBackground_) return;
    inBackground_ = away;
    Application* app = Application::getInstance();
    if (away) {
        // A finger or button still down when the game is left will not come up here.
        for (const InputEvent& cancel : input_.cancelAll()) Director::getInstance()->queueInput(cancel);
        if (app) app->applicationDidEnterBackground();
    } else if (app) {
        app->applicationWillEnterForeground();
    }
}

void WebRuntime::resize() {
    window_->fitDirectorView();
    needsRedraw_ = true;
}

void WebRuntime::draw() {
    window_->drawDirectorScene();
    needsRedraw_ = false;
    if (onFirstFrame_) std::exchange(onFirstFrame_, nullptr)();
}

}  // namespace engine
