/*
 * Folds window events into a few flags and reports only when the combined background state flips.
 * track updates the flags for the chosen source, and onWindowEvent compares inBackground before
 * and after it.
 */
#include "engine/platform/sdl/LifecycleTracker.h"

namespace engine {

bool LifecycleTracker::track(Uint8 windowEvent) {
    if (source_ == LifecycleSource::Visibility) {
        if (windowEvent != SDL_WINDOWEVENT_HIDDEN && windowEvent != SDL_WINDOWEVENT_SHOWN) return false;
        hidden_ = windowEvent == SDL_WINDOWEVENT_HIDDEN;
        return true;
    }
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; return true;
        // A minimised window that was maximised before comes back maximised.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; return true;
        default: return false;
    }
}

// Minimising reports Background; the focus loss that follows changes a flag but not the result, so
// it reports nothing. Restoring while still unfocused is silent too, and regaining focus reports
// Foreground.
std::optional<Lifecycle> LifecycleTracker::onWindowEvent(Uint8 windowEvent) {
    const bool wasInBackground = inBackground();
    if (!track(windowEvent) || inBackground() == wasInBackground) return std::nullopt;
    return inBackground() ? Lifecycle::Background : Lifecycle::Foreground;
}

}  // namespace engine
