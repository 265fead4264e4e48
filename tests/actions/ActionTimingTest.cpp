/*
 * Checks when actions start, how far they have got after a given number of frames and where they
 * end, by running them on a node and stepping the director without a window. A test hands an
 * action to runAction, calls frames to advance, then reads the node's properties or its count of
 * running actions. The frame counts rest on 60 frames to the second and on a first step that
 * counts no time, so an action of one second ends on frame 61.
 */
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "support/HeadlessFixture.h"

using namespace engine;

class ActionTiming : public OneNodeFixture {};

TEST_F(ActionTiming, FirstStepCountsNoTimeAndTheLastEndsExactlyOnTarget) {
    node->runAction(MoveTo::create(1.0f, {120, 60}));
    frames();
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
    // Now 59 of the 60 counted frames have passed, so x is near 118 and the action is still
    // listed; the next frame completes and removes it.
    frames(29);
    EXPECT_LT(node->getPositionX(), 120);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames();
    EXPECT_EQ(node->getPosition(), Vec2(120, 60));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, EachKindEndsOnItsTarget) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Action>()> make;
        std::function<bool(const Node&)> atTarget;
    };
    // The checks compare floats with ==, so an action that summed its steps and ended a rounding
    // error away from its target would fail.
    const Case cases[] = {
        {"scale one factor", [] { return ScaleTo::create(0.5f, 1.6f); },
         [](const Node& n) { return n.getScaleX() == 1.6f && n.getScaleY() == 1.6f; }},
        {"scale two factors", [] { return ScaleTo::create(0.2f, 0.7f, 0.8f); },
         [](const Node& n) { return n.getScaleX() == 0.7f && n.getScaleY() == 0.8f; }},
        {"rotate to", [] { return RotateTo::create(0.7f, 31.35f); },
         [](const Node& n) { return n.getRotation() == 31.35f; }},
        {"rotate by", [] { return RotateBy::create(0.3f, 360); }, [](const Node& n) { return n.getRotation() == 360; }},
        {"fade out", [] { return FadeOut::create(0.5f); }, [](const Node& n) { return n.getOpacity() == 0; }},
        {"move by",
         [] {
             return MoveBy::create(0.1f, {-15, 4});
         },
         [](const Node& n) { return n.getPosition() == Vec2(-15, 4); }},
    };
    for (const Case& c : cases) {
        // The cases share one node, so each needs the same start: after "rotate to", a turn by 360
        // would otherwise end at 391.35.
        node->setPosition(0, 0);
        node->setScale(1);
        node->setRotation(0);
        node->setOpacity(255);
        node->runAction(c.make());
        // One uncounted step plus a full second; the longest case, 0.7 s, needs 43 frames.
        frames(61);
        EXPECT_TRUE(c.atTarget(*node)) << c.name;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    }
}

// Turns running side by side add up, whenever each started; alone, a turn ends exactly.
TEST_F(ActionTiming, RotateBysRunningTogetherAddTheirTurns) {
    node->runAction(RotateBy::create(1.0f, 360));
    frames(31);
    EXPECT_NEAR(node->getRotation(), 180, 0.01);
    // This turn has its own uncounted first step, so it is still halfway when the first turn has
    // ended.
    node->runAction(RotateBy::create(1.0f, 90));
    frames(31);
    EXPECT_NEAR(node->getRotation(), 405, 0.01);  // all of 360 and half of 90
    frames(30);
    EXPECT_NEAR(node->getRotation(), 450, 0.01);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, FadeInStartsFromTheCurrentOpacity) {
    node->setOpacity(100);
    node->runAction(FadeIn::create(1.0f));
    frames(31);
    // Halfway from 100 to 255 is 177.5; a fade that began at 0 would be near 128.
    EXPECT_NEAR(node->getOpacity(), 178, 1);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTiming, ZeroLengthActionCompletesOnItsFirstStep) {
    node->runAction(FadeOut::create(0));
    EXPECT_EQ(node->getOpacity(), 255);  // runs on the next frame, not at once
    frames();
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, SequenceRunsCallbacksWhenReachedAndCarriesTimeOver) {
    std::vector<uint64_t> calledAt;
    auto mark = [&] { calledAt.push_back(director().getFrame()); };
    node->runAction(Sequence::create(CallFunc::create(mark), DelayTime::create(1.5f), CallFunc::create(mark),
                                     MoveTo::create(0.5f, {10, 0}), CallFunc::create(mark)));
    const uint64_t start = director().getFrame();
    frames(200);
    ASSERT_EQ(calledAt.size(), 3u);
    EXPECT_EQ(calledAt[0], start + 1);        // first step
    EXPECT_EQ(calledAt[1], start + 1 + 90);   // 1.5 s later
    // The children do not each spend an uncounted step: 90 + 30 frames give 120, and a frame lost
    // between them would push this call later.
    EXPECT_EQ(calledAt[2], start + 1 + 120);  // 2.0 s later
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTiming, RepeatForeverKeepsAnExactPeriod) {
    // The blink: transparent 2.0 s, opaque 0.3 s.
    node->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(0), DelayTime::create(2.0f), FadeIn::create(0), DelayTime::create(0.3f))));
    std::vector<int> opaqueFrames;
    // 23 s is ten periods of 2.3 s. Frame f = 0 is the first step, so the node turns opaque at f =
    // 120 and stays so through 137.
    for (int f = 0; f < 60 * 23; ++f) {
        frames();
        if (node->getOpacity() == 255) opaqueFrames.push_back(f);
    }
    // Ten periods of 138 frames, 18 opaque frames each, none lost to rounding.
    ASSERT_EQ(opaqueFrames.size(), 180u);
    EXPECT_EQ(opaqueFrames.front(), 120);
    EXPECT_EQ(opaqueFrames[18], 120 + 138);
    // Index 162 is the first opaque frame of the tenth period, 1362; its 18 frames end at 1379,
    // the last frame run.
    EXPECT_EQ(opaqueFrames[18 * 9], 120 + 138 * 9);
}

TEST_F(ActionTiming, ElasticEaseOutOvershootsThenSettles) {
    EXPECT_EQ(EaseElasticOut::shape(0, 0.3), 0);
    EXPECT_EQ(EaseElasticOut::shape(1, 0.3), 1);
    double peak = 0;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseElasticOut::shape(i / 100.0, 0.3));
    EXPECT_GT(peak, 1.2);  // springs past the end
    EXPECT_NEAR(EaseElasticOut::shape(0.9, 0.3), 1, 0.01);

    node->runAction(EaseElasticOut::create(MoveTo::create(1.0f, {480, 263}), 0.3f));
    // Ten frames count 9/60 = 0.15 of the move; with the 51 below they make the 61 that finish it.
    frames(10);
    EXPECT_GT(node->getPositionX(), 480);  // past the target early on
    frames(51);
    EXPECT_EQ(node->getPosition(), Vec2(480, 263));
}

TEST_F(ActionTiming, StopAllActionsStopsOnlyThatNode) {
    Node* other = director().getRunningScene()->addChild(Node::create());
    node->runAction(MoveTo::create(1.0f, {100, 0}));
    node->runAction(RotateTo::create(1.0f, 90));
    other->runAction(MoveTo::create(1.0f, {100, 0}));
    frames(31);
    node->stopAllActions();
    const Vec2 stoppedAt = node->getPosition();
    // The other node has then run 71 frames, more than the 61 its move needs.
    frames(40);
    EXPECT_EQ(node->getPosition(), stoppedAt);  // stays where it was stopped
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getPosition(), Vec2(100, 0));
}

TEST_F(ActionTiming, CallbackMayStopItsOwnSequenceAndStartAnother) {
    int after = 0;
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         // The sequence is stopped from inside its own callback,
                                         // so its step must survive that and must not go on to the
                                         // second callback.
                                         node->stopAllActions();
                                         node->runAction(MoveTo::create(0.1f, {5, 5}));
                                     }),
                                     CallFunc::create([&] { ++after; })));
    frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTiming, HundredsOfPulsesOnOneNodeRunSideBySide) {
    // ScaleTo aims at an absolute factor, so 300 of them agree on 1.4 instead of adding up as
    // turns do.
    for (int i = 0; i < 300; ++i)
        node->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.4f), ScaleTo::create(0.5f, 1.0f))));
    frames(31);
    EXPECT_EQ(node->getNumberOfRunningActions(), 300u);
    EXPECT_NEAR(node->getScale(), 1.4f, 1e-4);
}

TEST_F(ActionTiming, ActionsWaitUntilTheirNodeIsInTheRunningScene) {
    auto loose = Node::create();
    loose->runAction(MoveTo::create(0.1f, {50, 50}));
    // The move needs 7 frames, so 20 would finish it if time ran for a detached node.
    frames(20);
    EXPECT_EQ(loose->getPosition(), Vec2(0, 0));
    // The move leaves loose empty, so the node is reached through the returned pointer from here
    // on.
    Node* attached = director().getRunningScene()->addChild(std::move(loose));
    frames(20);
    EXPECT_EQ(attached->getPosition(), Vec2(50, 50));
}
