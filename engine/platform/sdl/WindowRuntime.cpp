#include "engine/platform/sdl/WindowRuntime.h"

#include "engine/platform/sdl/KeyMapping.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void sleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

WindowRuntime::WindowRuntime(WindowMode mode) : startMode_(mode) {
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
    View::setFactory([this](const std::string& name) { return makeView(name); });
}

WindowRuntime::~WindowRuntime() {
    if (!ready_) return;
    View::setFactory(nullptr);
    Director::getInstance()->reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowRuntime::setWindowIcon(std::string pngBytes) {
    iconPng_ = std::move(pngBytes);
    if (window_) window_->setIcon(iconPng_);
}

std::unique_ptr<View> WindowRuntime::makeView(const std::string& name) {
    window_ = SdlWindow::create(name, kDefaultWindowSize, View::getGLContextAttrs());
    if (!window_) return nullptr;
    if (!iconPng_.empty()) window_->setIcon(iconPng_);
    if (startMode_ == WindowMode::Fullscreen) window_->setFullscreen(true);
    clock_.emplace(window_->hasVsync());
    return std::make_unique<View>(name, window_->pointSize());
}

Size WindowRuntime::frameSize() const {
    const View* view = Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : kDefaultWindowSize;
}

void WindowRuntime::run() {
    while (runFrame()) {
    }
}

bool WindowRuntime::runFrame() {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) handleEvent(event);
    if (quit_) return false;
    Director* director = Director::getInstance();
    if (!window_ || !director->isAnimating()) {
        idle();
        return !quit_;
    }
    director->mainLoop(clock_->beginFrame(secondsNow()));
    draw();
    sleepFor(clock_->waitAfterFrame(secondsNow(), director->getAnimationInterval()));
    return !quit_;
}

void WindowRuntime::idle() {
    // Input still reaches the director, which runs no tick while stopped.
    Director::getInstance()->mainLoop(0);
    if (window_ && needsRedraw_) draw();
    if (clock_) clock_->restart();
    // Waiting without taking the event (a null event) leaves SDL 2.26's poll cycle
    // marker behind, and the next poll would end before the events that follow it.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) handleEvent(event);
}

void WindowRuntime::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
        return;
    }
    if (window_ && isFullscreenKey(event)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) window_->setFullscreen(!window_->isFullscreen());
        return;
    }
    if (auto input = input_.translate(event, frameSize())) Director::getInstance()->queueInput(*input);
}

void WindowRuntime::handleWindowEvent(const SDL_WindowEvent& event) {
    if (!window_ || event.windowID != window_->id()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: resize(); break;
        case SDL_WINDOWEVENT_EXPOSED: needsRedraw_ = true; break;
        default:
            if (auto change = lifecycle_.onWindowEvent(event.event)) notifyLifecycle(*change);
            break;
    }
}

void WindowRuntime::notifyLifecycle(Lifecycle change) {
    Application* app = Application::getInstance();
    if (change == Lifecycle::Background) {
        // A finger or button still down when the window is left will not come up here.
        for (const InputEvent& cancel : input_.cancelAll()) Director::getInstance()->queueInput(cancel);
        if (app) app->applicationDidEnterBackground();
    } else if (app) {
        app->applicationWillEnterForeground();
    }
}

void WindowRuntime::resize() {
    window_->fitDirectorView();
    needsRedraw_ = true;
}

void WindowRuntime::draw() {
    window_->drawDirectorScene();
    needsRedraw_ = false;
}

}  // namespace engine
