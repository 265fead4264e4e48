/*
 * Runs one frame at a time: events are taken first, then the director ticks and the platform
 * presents, and only a frame that ticked is followed by a wait.
 */
#include "engine/platform/FrameLoop.h"

#include "engine/runtime/Application.h"

namespace engine {

void Platform::changeLifecycle(Lifecycle change, const std::vector<InputEvent>& heldTouches) {
    Application* app = Application::getInstance();
    if (change == Lifecycle::Foreground) {
        if (app) app->applicationWillEnterForeground();
        return;
    }
    // Queued before the application hears of the change, so the cancels already stand in the
    // director's queue when its background handler runs.
    for (const InputEvent& cancel : heldTouches) Director::getInstance()->queueInput(cancel);
    if (app) app->applicationDidEnterBackground();
}

bool FrameLoop::play(Platform& platform) {
    Director* director = Director::getInstance();
    if (!platform.canPresent() || !director->isAnimating()) {
        // The director runs no tick while stopped; it only takes the input.
        if (!director->isAnimating()) director->mainLoop(0);
        if (platform.canPresent() && platform.needsRedraw()) platform.present();
        clock_.restart();
        return false;
    }
    director->mainLoop(clock_.beginFrame(platform.now()));
    platform.present();
    return true;
}

bool FrameLoop::takeEvents(Platform& platform) {
    // Asked afresh each frame, because the events of the last call may have stopped or started the
    // animation.
    return platform.takeEvents(!platform.canPresent() || !Director::getInstance()->isAnimating());
}

bool FrameLoop::runPacedFrame(Platform& platform) { return takeEvents(platform) && play(platform); }

bool FrameLoop::runFrame(Platform& platform) {
    if (!takeEvents(platform)) return false;
    // A stopped frame skips this wait; its pause is left to takeEvents(), which was told that the
    // loop is idle.
    if (play(platform))
        platform.waitFor(clock_.waitAfterFrame(platform.now(), Director::getInstance()->getAnimationInterval()));
    return true;
}

void FrameLoop::run(Platform& platform) {
    while (runFrame(platform)) {
    }
}

}  // namespace engine
