// The window runtime advances the game by measured frame times, not by a fixed step:
// endless animations and interval timers must keep their period on uneven frames as they
// do on the headless runtime's fixed 1/60 s clock.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/FrameClock.h"
#include "support/HeadlessFixture.h"

#include <cmath>
#include <functional>
#include <random>

using namespace engine;

namespace {

// A pulse with a period of 0.5 s (lengths exact in binary): up to 1.3 in 0.375 s, back to
// 1.0 in 0.125 s.
constexpr double kRise = 0.375, kFall = 0.125, kPulsePeriod = kRise + kFall;
constexpr double kTimerInterval = 1.0 / 64;  // below the longest frame: some frames fire twice
constexpr double kRunSeconds = 1000;         // 2000 pulses, 64000 timer rounds
// How far the rounds may be off the time the frames added up to.
constexpr double kTimeTolerance = 1e-5;

double pulseScale(double t) {
    const double phase = std::fmod(t, kPulsePeriod);
    return phase < kRise ? 1 + 0.3 * phase / kRise : 1.3 - 0.3 * (phase - kRise) / kFall;
}

// Whole rounds of `period` in `t`, give or take the tolerance.
bool roundsFit(long long rounds, double t, double period) {
    return rounds >= std::floor((t - kTimeTolerance) / period) && rounds <= std::floor((t + kTimeTolerance) / period);
}

// The dt of the next frame after the first.
using FrameTimes = std::function<float()>;

// The window runtime's clock, its frames beginning `step()` seconds apart from the wall
// time at the first call on.
FrameTimes measured(const std::function<double()>& step, double* wallTime) {
    auto clock = std::make_shared<FrameClock>(false);
    return [clock, step, wallTime, started = false]() mutable {
        if (!started) clock->beginFrame(*wallTime);
        started = true;
        *wallTime += step();
        return clock->beginFrame(*wallTime);
    };
}

}  // namespace

class FrameRhythm : public OneNodeFixture {};

TEST_F(FrameRhythm, PulsesAndTimersKeepTheirPeriodOnFixedAndOnJitteryFrames) {
    double wallTime = 0;
    std::mt19937 random(20);
    struct Case {
        const char* what;
        FrameTimes nextDt;
    };
    const Case cases[] = {
        {"headless, fixed 1/60 s", [] { return 1.0f / 60; }},
        {"window, steady 60 Hz", measured([] { return 1.0 / 60; }, &wallTime)},
        // 8 to 25 ms in steps of a microsecond.
        {"window, jittery 8-25 ms", measured([&random] { return 0.008 + (random() % 17001) * 1e-6; }, &wallTime)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double wallStart = wallTime;
        Node* pulsing = director().getRunningScene()->addChild(Node::create());
        long long pulses = 0, timerRounds = 0;
        pulsing->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(kRise, 1.3f), ScaleTo::create(kFall, 1.0f), CallFunc::create([&] { ++pulses; }))));
        pulsing->schedule([&](float) { ++timerRounds; }, kTimerInterval, "timer");

        // Like the window runtime's, the first frame advances by 0 (and an action's first
        // step counts no time in any case).
        director().mainLoop(0);
        double gameTime = 0;
        int frameCount = 0, misfits = 0;
        while (gameTime < kRunSeconds) {
            const float dt = c.nextDt();
            director().mainLoop(dt);
            gameTime += dt;
            ++frameCount;
            const bool fits = roundsFit(pulses, gameTime, kPulsePeriod) &&
                              roundsFit(timerRounds, gameTime, kTimerInterval) &&
                              std::abs(pulsing->getScale() - pulseScale(gameTime)) < 1e-4;
            if (!fits && misfits++ < 3)
                ADD_FAILURE() << "frame " << frameCount << " at " << gameTime << " s: " << pulses << " pulses, "
                              << timerRounds << " timer rounds, scale " << pulsing->getScale() << " (expected "
                              << pulseScale(gameTime) << ")";
        }
        EXPECT_EQ(misfits, 0);
        EXPECT_EQ(pulses, static_cast<long long>(kRunSeconds / kPulsePeriod));
        // The measured frames add up to the time that passed.
        if (wallTime > wallStart) {
            EXPECT_NEAR(gameTime, wallTime - wallStart, 1e-3);
        }
        pulsing->removeFromParent();
    }
}
