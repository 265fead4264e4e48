// The app's background and foreground from the window's state: the app is in the
// background while its window is minimised or has lost the focus, in the foreground
// otherwise. Each change is reported once, so minimising (which also takes the focus
// away) sends one background notification, and restoring plus refocusing one foreground.
#pragma once

#include <SDL_video.h>

#include <optional>

namespace engine {

enum class Lifecycle { Background, Foreground };

class LifecycleTracker {
public:
    // A window event (SDL_WindowEventID); the notification it causes, if any.
    std::optional<Lifecycle> onWindowEvent(Uint8 windowEvent);

    bool inBackground() const { return minimised_ || !focused_; }

private:
    // A new window is shown in front with the focus.
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace engine
