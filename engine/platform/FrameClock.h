// Frame timing of a platform with a real clock: the time each frame advances the game by, and how
// long to wait after a frame so that frames keep to the frame interval.
//
// dt is the measured time since the previous frame began, clamped to kMaxDelta so that a
// stall (a dragged window, a modal dialogue) does not make timers fire hundreds of times;
// the first frame, and the first after restart(), advance by 0.
//
// Without vsync, frames are paced to the interval by deadlines (so sleeping a little too
// long does not slow the game down); a frame that falls more than an interval behind
// drops the debt instead of rushing to catch up. With vsync the present call paces. Some
// renderers report vsync but do not block: when kUnpacedFramesToDistrust frames in a row
// come faster than the vsync guard allows, the clock paces by itself from then on.
#pragma once

namespace engine {

class FrameClock {
public:
    static constexpr float kMaxDelta = 0.1f;
    // A frame under this fraction of the interval (above 240 Hz at 60 frames a second)
    // was not held back by any display.
    static constexpr double kVsyncGuard = 0.25;
    static constexpr int kUnpacedFramesToDistrust = 30;

    explicit FrameClock(bool vsync) : vsync_(vsync) {}

    // A frame begins at `now` (seconds); returns its dt.
    float beginFrame(double now);
    // The frame that began last is over at `now`: the seconds to wait before the next one.
    double waitAfterFrame(double now, double interval);
    // The next frame advances by 0 (the game was stopped in between).
    void restart() { started_ = false; }

    bool trustsVsync() const { return vsync_; }

private:
    void checkVsyncPaces(double frameSeconds, double interval);

    bool vsync_;
    bool started_ = false;
    int unpacedFrames_ = 0;
    double lastBegin_ = 0;
    double deadline_ = 0;
};

}  // namespace engine
