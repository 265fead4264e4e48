// Actions made only of plain values are let go without their destructor when their node
// goes; every other action is destroyed, and whatever its call-backs hold goes with it.
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

class ActionTeardown : public OneNodeFixture {};

// A container is as plain as its parts: one call-back, ease or pointer that needs its destructor
// makes the whole sequence or repeat need it too.
TEST_F(ActionTeardown, OnlyActionsOfPlainValuesNeedNoDestructor) {
    auto held = std::make_shared<int>(0);
    int counter = 0;
    struct Case {
        const char* name;
        std::unique_ptr<Action> action;
        bool plain;
    };
    // The small call-back captures just a reference, so it counts as plain. A std::function does
    // not, even around a lambda that captures nothing, because its own type has a destructor to
    // run.
    Case cases[] = {
        {"move", MoveTo::create(1, {10, 10}), true},
        {"repeated sequence with a small call-back",
         RepeatForever::create(Sequence::create(ScaleTo::create(1, 2), FadeTo::create(1, 9),
                                                CallFunc::create([&counter] { ++counter; }))),
         true},
        {"call-back holding a shared pointer", CallFunc::create([held] { ++*held; }), false},
        {"call-back given as a std::function", CallFunc::create(std::function<void()>([] {})), false},
        {"sequence holding an ease",
         Sequence::create(DelayTime::create(1), EaseElasticOut::create(MoveBy::create(1, {}))), false},
        {"sequence holding a part behind a pointer",
         Sequence::create(std::unique_ptr<FiniteTimeAction>(DelayTime::create(1)), Show::create()), false},
        {"repeat of a call-back holding a shared pointer", RepeatForever::create(CallFunc::create([held] {})), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.action->destroysTrivially(), c.plain) << c.name;
}

TEST_F(ActionTeardown, CallBacksOfBothKindsRunAndWhatTheyHoldGoesWithTheirNode) {
    auto held = std::make_shared<int>(0);
    int inPlace = 0;
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([held] { ++*held; }), CallFunc::create([&inPlace] { ++inPlace; }))));
    // This plain move shares the node with the repeat that holds the pointer, and at 10 s it is
    // meant to be still running when the node goes.
    node->runAction(MoveTo::create(10, {100, 0}));
    frames(60);
    // A round takes 0.1 s, so if 60 frames make one second, ten rounds fit and the bound of 9
    // allows for one lost to rounding.
    EXPECT_GE(*held, 9);
    EXPECT_EQ(inPlace, *held);
    // The two owners are the local pointer and the copy inside the running call-back.
    EXPECT_EQ(held.use_count(), 2);
    // Resetting the returned pointer lets the node go here, before the counts below are read.
    node->removeFromParent().reset();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(director().getActionManager().getNumberOfTargets(), 0u);
}

}  // namespace
