/*
 * Measures frame times and works out waits from two times, the last frame's beginning and a
 * running deadline.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

namespace engine {

float FrameClock::beginFrame(double now) {
    float dt = 0;
    if (started_) {
        dt = static_cast<float>(std::clamp(now - lastBegin_, 0.0, static_cast<double>(kMaxDelta)));
    } else {
        started_ = true;
        deadline_ = now;
    }
    lastBegin_ = now;
    return dt;
}

double FrameClock::waitAfterFrame(double now, double interval) {
    if (vsync_) {
        checkVsyncPaces(now - lastBegin_, interval);
        if (vsync_) return 0;
    }
    deadline_ += interval;
    // With interval 16 and deadline 100, a now of 110 keeps the debt, while 120 is past 116 and
    // moves the deadline to 120.
    if (deadline_ < now - interval) deadline_ = now;
    return std::max(0.0, deadline_ - now);
}

void FrameClock::checkVsyncPaces(double frameSeconds, double interval) {
    unpacedFrames_ = frameSeconds < interval * kVsyncGuard ? unpacedFrames_ + 1 : 0;
    if (unpacedFrames_ < kUnpacedFramesToDistrust) return;
    vsync_ = false;
    deadline_ = lastBegin_;
}

}  // namespace engine
