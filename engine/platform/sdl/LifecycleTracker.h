// The app's background and foreground from the window's state. A desktop window
// (LifecycleSource::WindowState) is in the background while it is minimised or has lost
// the focus; a browser page's canvas (LifecycleSource::Visibility) while its tab is hidden.
// Each change is reported once, so minimising (which also takes the focus away) sends one
// background notification, and restoring plus refocusing one foreground.
#pragma once

#include "engine/platform/Platform.h"

#include <SDL_video.h>

#include <optional>

namespace engine {

enum class LifecycleSource { WindowState, Visibility };

class LifecycleTracker {
public:
    explicit LifecycleTracker(LifecycleSource source = LifecycleSource::WindowState) : source_(source) {}

    // A window event (SDL_WindowEventID); the notification it causes, if any.
    std::optional<Lifecycle> onWindowEvent(Uint8 windowEvent);

    bool inBackground() const { return minimised_ || !focused_ || hidden_; }

private:
    bool track(Uint8 windowEvent);

    LifecycleSource source_;
    // A new window is shown in front with the focus.
    bool minimised_ = false;
    bool focused_ = true;
    bool hidden_ = false;
};

}  // namespace engine
