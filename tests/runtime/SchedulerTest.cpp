/*
 * Checks when timers and per-frame updates fire, with frames that last 1/60 s each. The tests
 * schedule a call-back that counts its calls, step some frames and compare the count with the time
 * passed, so a timer's count follows from frames / 60 / interval.
 */
#include "support/HeadlessFixture.h"

using namespace engine;

class SchedulerTest : public OneNodeFixture {};

TEST_F(SchedulerTest, IntervalTimerCatchesUpSeveralTimesAFrame) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.01f, "tick");
    frames(60);
    // 60 frames are 1 s, so a frame is longer than the 0.01 s interval and some frames must fire
    // the timer twice.
    EXPECT_EQ(fired, 100);
    frames(600);
    EXPECT_EQ(fired, 1100);
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainChangesTheInterval) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 1.0f, "tick");
    frames(61);
    EXPECT_EQ(fired, 1);
    node->schedule([&](float) { fired += 1000; }, 0.5f, "tick");  // the first call-back stays
    EXPECT_EQ(director().getScheduler().getInterval(node, "tick"), 0.5f);
    frames(60);
    // Two more firings at 0.5 s; had the new call-back replaced the first, the count would be
    // 2001.
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, RemovingAllCallbacksInsideOneStopsTheCatchUp) {
    int fired = 0;
    node->schedule(
        [&](float) {
            // A frame holds about sixteen intervals of 0.001 s, so the third firing comes with
            // more still due in the same frame.
            if (++fired == 3) node->unscheduleAllCallbacks();
        },
        0.001f, "tick");
    frames(5);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheFrameTime) {
    struct Counter : Node {
        int calls = 0;
        float last = 0;
        void update(float dt) override {
            ++calls;
            last = dt;
        }
    };
    auto* counter = director().getRunningScene()->addChild(std::make_unique<Counter>());
    counter->scheduleUpdate();
    counter->scheduleUpdate();  // once is enough
    frames(7);
    EXPECT_EQ(counter->calls, 7);
    EXPECT_FLOAT_EQ(counter->last, 1.0f / 60);
}

TEST_F(SchedulerTest, StoppedAnimationFreezesTimersAndActionsUntilStarted) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.1f, "tick");
    frames(60);
    EXPECT_EQ(fired, 10);
    director().stopAnimation();
    frames(600);
    EXPECT_EQ(fired, 10);
    director().startAnimation();
    frames(6);
    // Six frames are one interval: the 600 stopped frames are not made up for.
    EXPECT_EQ(fired, 11);
}

TEST_F(SchedulerTest, DestroyedNodesTimersNeverFire) {
    int fired = 0;
    auto owned = director().getRunningScene()->addChild(Node::create());
    owned->schedule([&](float) { ++fired; }, 0.1f, "tick");
    owned->removeFromParent();  // discarded: destroyed here
    frames(60);
    EXPECT_EQ(fired, 0);
}
