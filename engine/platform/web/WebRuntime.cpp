#include "engine/platform/web/WebRuntime.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/runtime/Director.h"

#include <emscripten.h>

#include <utility>

namespace engine {

WebRuntime::WebRuntime(WebClock clock)
    : clock_(clock),
      screen_({.windowSize = kDefaultCanvasSize,
               .lifecycle = LifecycleSource::Visibility,
               .onWindowMade = nullptr,
               .toggleFullscreen = browser::toggleFullscreen,
               .onLifecycle = [this](Lifecycle change, const std::vector<InputEvent>& held) {
                   hidden_ = change == Lifecycle::Background;
                   followLifecycle(held);
               }}) {
    if (screen_.isReady()) browser::installAudioUnlock();
}

WebRuntime::~WebRuntime() {
    if (screen_.isReady()) emscripten_cancel_main_loop();
}

double WebRuntime::now() { return browser::nowSeconds(); }

bool WebRuntime::takeEvents(bool) {
    screen_.pollEvents();
    return true;
}

void WebRuntime::present() {
    screen_.draw();
    if (onFirstFrame_) std::exchange(onFirstFrame_, nullptr)();
}

void WebRuntime::start() {
    // 0 frames a second: the browser's animation frames; no simulated infinite loop, so
    // start() returns and the objects of the caller's scope must outlive the page.
    emscripten_set_main_loop_arg(&WebRuntime::browserFrame, this, 0, 0);
}

void WebRuntime::browserFrame(void* runtime) { static_cast<WebRuntime*>(runtime)->runBrowserFrame(); }

void WebRuntime::runBrowserFrame() {
    // The page writes the music into the pack after the first frame.
    AudioEngine::instance().startArrivedMusic();
    if (clock_ == WebClock::Stepped) {
        // Input waits for the next step; a resized canvas is drawn again meanwhile.
        if (canPresent() && needsRedraw()) present();
        return;
    }
    const double begin = now();
    Director* director = Director::getInstance();
    const bool animating = canPresent() && director->isAnimating();
    if (animating && begin - lastFrameBegin_ < director->getAnimationInterval() * kMinFrameFraction) return;
    lastFrameBegin_ = begin;
    if (loop_.runPacedFrame(*this)) ++playedFrames_;
}

void WebRuntime::stepFrames(int count) {
    if (clock_ != WebClock::Stepped) return;
    Director* director = Director::getInstance();
    for (int i = 0; i < count; ++i) {
        screen_.pollEvents();
        const bool animating = director->isAnimating();
        director->mainLoop(animating ? director->getAnimationInterval() : 0);
        if (canPresent()) present();
        if (animating) ++playedFrames_;
    }
}

void WebRuntime::setCovered(bool covered) {
    covered_ = covered;
    // A finger or button still down when the game is covered will not come up here.
    followLifecycle(covered ? screen_.cancelHeldTouches() : std::vector<InputEvent>{});
}

void WebRuntime::followLifecycle(const std::vector<InputEvent>& heldTouches) {
    const bool away = hidden_ || covered_;
    if (away == away_) return;
    away_ = away;
    changeLifecycle(away ? Lifecycle::Background : Lifecycle::Foreground, heldTouches);
}

}  // namespace engine
