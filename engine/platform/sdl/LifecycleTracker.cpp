#include "engine/platform/sdl/LifecycleTracker.h"

namespace engine {

std::optional<Lifecycle> LifecycleTracker::onWindowEvent(Uint8 windowEvent) {
    const bool wasInBackground = inBackground();
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        // A minimised window that was maximised before comes back maximised.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        default: return std::nullopt;
    }
    if (inBackground() == wasInBackground) return std::nullopt;
    return inBackground() ? Lifecycle::Background : Lifecycle::Foreground;
}

}  // namespace engine
