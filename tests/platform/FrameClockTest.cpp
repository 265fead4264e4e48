#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr double kInterval = 1.0 / 60;

// Runs `frames` frames on a simulated clock: each frame works for `work` seconds, then
// sleeps what the clock asks plus `oversleep` (sleeping is never exact). Returns the
// time each frame began.
std::vector<double> simulate(FrameClock& clock, int frames, double work, double oversleep = 0, double start = 0) {
    std::vector<double> begins;
    double now = start;
    for (int i = 0; i < frames; ++i) {
        begins.push_back(now);
        clock.beginFrame(now);
        now += work;
        const double wait = clock.waitAfterFrame(now, kInterval);
        if (wait > 0) now += wait + oversleep;
    }
    return begins;
}

}  // namespace

TEST(FrameClock, DtIsTheMeasuredTimeZeroAtTheStartAndAfterARestart) {
    FrameClock clock(false);
    EXPECT_EQ(clock.beginFrame(10.0), 0.0f);
    EXPECT_FLOAT_EQ(clock.beginFrame(10.02), 0.02f);
    EXPECT_FLOAT_EQ(clock.beginFrame(10.05), 0.03f);
    clock.restart();
    EXPECT_EQ(clock.beginFrame(90.0), 0.0f);
    EXPECT_FLOAT_EQ(clock.beginFrame(90.016), 0.016f);
}

TEST(FrameClock, AStallAdvancesTheGameByAtMostTheCap) {
    FrameClock clock(false);
    clock.beginFrame(0);
    EXPECT_EQ(clock.beginFrame(5.0), FrameClock::kMaxDelta);
    // A clock that went backwards does not run the game backwards.
    EXPECT_EQ(clock.beginFrame(4.0), 0.0f);
}

TEST(FrameClock, WithoutVsyncFramesKeepToTheIntervalDespiteOversleeping) {
    FrameClock clock(false);
    const std::vector<double> begins = simulate(clock, 601, 0.004, 0.001);
    // 600 intervals make 10 s; sleeping 1 ms too long every frame must not add 0.6 s.
    EXPECT_NEAR(begins.back() - begins.front(), 10.0, 0.01);
    for (size_t i = 1; i < begins.size(); ++i) EXPECT_GE(begins[i] - begins[i - 1], kInterval * 0.9) << i;
}

TEST(FrameClock, AFrameFarBehindDropsTheDebtInsteadOfRushing) {
    FrameClock clock(false);
    double now = 0;
    clock.beginFrame(now);
    now += 0.5;  // one very slow frame
    EXPECT_EQ(clock.waitAfterFrame(now, kInterval), 0.0);
    const std::vector<double> begins = simulate(clock, 5, 0.001, 0, now);
    for (size_t i = 1; i < begins.size(); ++i) EXPECT_NEAR(begins[i] - begins[i - 1], kInterval, 1e-9) << i;
}

TEST(FrameClock, ABlockingVsyncPacesAndIsKept) {
    FrameClock clock(true);
    // The present call blocks until the next refresh: the frame takes the whole interval.
    const std::vector<double> begins = simulate(clock, 120, kInterval);
    EXPECT_TRUE(clock.trustsVsync());
    EXPECT_NEAR(begins.back() - begins.front(), 119 * kInterval, 1e-9);
}

TEST(FrameClock, AFastDisplayWithVsyncIsKept) {
    FrameClock clock(true);
    simulate(clock, 300, 1.0 / 144);
    EXPECT_TRUE(clock.trustsVsync());
}

TEST(FrameClock, AVsyncThatDoesNotBlockIsReplacedByOwnPacing) {
    FrameClock clock(true);
    const std::vector<double> begins = simulate(clock, 200, 0.0005);
    EXPECT_FALSE(clock.trustsVsync());
    // From then on the frames keep to the interval.
    for (size_t i = begins.size() - 10; i < begins.size(); ++i)
        EXPECT_NEAR(begins[i] - begins[i - 1], kInterval, 1e-9) << i;
}
