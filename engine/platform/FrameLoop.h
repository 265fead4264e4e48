// The frame rule every platform with a real clock keeps. One frame: the platform's events,
// then, while the game is animating and can be shown, a tick of the measured time, the
// frame presented and the wait that keeps frames to the animation interval. While the
// animation is stopped (or there is nothing to draw on) nothing ticks: input still reaches
// the director, a stale picture is drawn again, and the clock restarts so that the first
// frame back advances by 0.
#pragma once

#include "engine/platform/FrameClock.h"
#include "engine/platform/Platform.h"

namespace engine {

class FrameLoop {
public:
    // `vsync`: the platform's present waits for the display.
    explicit FrameLoop(bool vsync = false) : clock_(vsync) {}

    // One frame; false once the platform ends the run.
    bool runFrame(Platform& platform);
    // Frames until the platform ends the run.
    void run(Platform& platform);
    // One frame for a platform that paces the frames itself (a browser's animation
    // frames): no wait after it. True when the game ticked and a frame was shown.
    bool runPacedFrame(Platform& platform);

    FrameClock& clock() { return clock_; }

private:
    bool takeEvents(Platform& platform);
    // The frame's tick and present; false when the game is stopped.
    bool play(Platform& platform);

    FrameClock clock_;
};

}  // namespace engine
