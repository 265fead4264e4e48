// What a platform gives the game's frame loop (FrameLoop): a clock, events in, a frame out,
// the wait between frames, and the end of the run. Pause and resume are the platform's
// lifecycle changes: it hands them to the application through changeLifecycle() while it
// takes its events, and the loop sees the director's animation stop and start.
//
// A window, a browser page and a phone each fill in only these. The headless run has no
// clock of its own: a replay steps the director by whole intervals (HeadlessRuntime).
#pragma once

#include "engine/runtime/Director.h"

#include <vector>

namespace engine {

// The app's place on the platform: pausing is going to the background, resuming coming back.
enum class Lifecycle { Background, Foreground };

class Platform {
public:
    virtual ~Platform() = default;

    // Seconds on a monotonic clock.
    virtual double now() = 0;
    // Hands the input that arrived since the last call to the director and the lifecycle
    // changes to the application. While `idle` (nothing ticks) the platform may wait a
    // little for something to happen first. False once the run is to end.
    virtual bool takeEvents(bool idle) = 0;
    // Whether a frame can be shown now: a window exists, a phone holds a surface.
    virtual bool canPresent() const = 0;
    // Whether what is shown is stale (a window uncovered, a new surface) and is to be drawn
    // again even while the game is stopped.
    virtual bool needsRedraw() const = 0;
    // Draws the director's scene and shows it.
    virtual void present() = 0;
    // Waits before the next frame; may return early when the run is to end.
    virtual void waitFor(double seconds) = 0;

protected:
    // Tells the application. On the way to the background the touches still held are let
    // go first, since their ends will not come.
    static void changeLifecycle(Lifecycle change, const std::vector<InputEvent>& heldTouches = {});
};

}  // namespace engine
