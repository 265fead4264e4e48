#include "scenes/kitchen/KitchenFixture.h"

#include <ostream>
#include <vector>

using namespace engine;

namespace {
constexpr Vec2 kNextButtonShown{800, 300};  // where the finished kitchen shows its next button
}  // namespace

class Kitchen : public KitchenFixture {};

TEST_F(Kitchen, StartsWithTheFirstDirtyDishInTheHandAndTheCharacterWalkingIn) {
    EXPECT_EQ(errors_, std::vector<std::string>{});
    const Node* hand = node("characterHand");
    for (int i = 0; i < kDishCount; ++i) {
        EXPECT_EQ(dish(i)->getParent(), hand) << i;
        EXPECT_EQ(dish(i)->isVisible(), i == 0) << i;
        EXPECT_EQ(mud(i)->getParent(), dish(i)) << i;
        EXPECT_TRUE(mud(i)->isVisible()) << i;
    }
    for (const char* eye : {"eyeBall", "eyeBall1", "eyeBall2"}) EXPECT_EQ(node(eye)->getParent(), node("character"));
    EXPECT_FALSE(sprite("nextButton")->isVisible());
    EXPECT_TRUE(samePoint(sprite("nextButton")->getPosition(), {0, 0}));
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(sprite("openDoor1")->isVisible() && sprite("openDoor2")->isVisible());
    EXPECT_FALSE(sprite("window1")->isVisible() || sprite("window2")->isVisible());
    EXPECT_FALSE(sparkle()->isActive());

    seconds(2);
    EXPECT_TRUE(samePoint(node("character")->getPosition(), kCharacterAtSink));
}

// Only the dish in the hand answers at first: the bottle and the sponge are locked and
// the tap is dry while the foam is empty.
TEST_F(Kitchen, AtTheStartOnlyTheDishInTheHandAnswers) {
    seconds(2);
    for (Vec2 locked : {kShampooHome, kSpongeHome, kTap}) {
        drag(locked, {500, 400});
    }
    EXPECT_EQ(clicks(), 0u);
    EXPECT_TRUE(samePoint(sprite("shampoo")->getPosition(), kShampooHome));
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), kSpongeHome));
    EXPECT_FALSE(sprite("tapStream")->isVisible());
    EXPECT_EQ(countTrace(kShower), 0u);
    EXPECT_EQ(dish(0)->getParent(), node("characterHand"));

    down(onScreen(dish(0)));
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(Kitchen, ThePlaceOfTheHiddenNextButtonKeepsTheChildInTheRoom) {
    tap({10, 10});
    EXPECT_EQ(clicks(), 0u);
    seconds(1);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    EXPECT_EQ(runningSceneName(), "kitchenScene");
}

TEST_F(Kitchen, ADishOnTheSinkSnapsInAndTheCharacterLeavesPointingAtTheBottle) {
    seconds(2);
    down(onScreen(dish(0)));
    move({500, 300});
    EXPECT_EQ(dish(0)->getParent(), layer());
    EXPECT_EQ(dish(0)->getLocalZOrder(), kCarriedDishZ);
    EXPECT_EQ(sparkles(), 0u);
    move(kSink);
    EXPECT_TRUE(samePoint(dish(0)->getPosition(), kDishInSink));
    EXPECT_TRUE(samePoint(sparkle()->getPosition(), kSinkTarget));
    EXPECT_EQ(sparkles(), 1u);
    move({600, 500});  // placed: it no longer follows
    up({600, 500});
    EXPECT_TRUE(samePoint(dish(0)->getPosition(), kDishInSink));
    EXPECT_FALSE(sprite("hintHand")->isVisible());

    seconds(1.1f);
    EXPECT_TRUE(samePoint(node("character")->getPosition(), kCharacterGone));
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(samePoint(sprite("hintHand")->getPosition(), kHintShampoo));
}

TEST_F(Kitchen, TheBottlePoursOntoTheSpongeAndThenUnlocksIt) {
    seconds(2);
    intoSink(0);
    down(kShampooHome);
    frames();
    EXPECT_TRUE(samePoint(sprite("hintHand")->getPosition(), kHintSponge));
    move(kOverSponge);
    EXPECT_TRUE(samePoint(sprite("shampoo")->getPosition(), kShampooPouring));
    move({500, 400});  // locked again while it pours: it stays put
    up({500, 400});
    EXPECT_TRUE(samePoint(sprite("shampoo")->getPosition(), kShampooPouring));

    down(kSpongeHome);  // still locked
    move(kSink);
    up(kSink);
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), kSpongeHome));

    seconds(1);
    EXPECT_FLOAT_EQ(sprite("shampoo")->getRotation(), 90);
    EXPECT_FALSE(sprite("soapLiquid")->isVisible());
    const size_t before = sparkles();
    seconds(1);
    EXPECT_TRUE(sprite("soapLiquid")->isVisible());
    EXPECT_EQ(sparkles(), before + 1);
    EXPECT_TRUE(samePoint(sparkle()->getPosition(), kSpongeHome));
    seconds(2.1f);
    EXPECT_FLOAT_EQ(sprite("shampoo")->getRotation(), 0);
    EXPECT_TRUE(samePoint(sprite("shampoo")->getPosition(), kShampooHome));

    down(kSpongeHome);
    frames();
    EXPECT_TRUE(samePoint(sprite("hintHand")->getPosition(), kHintSink));
    move({300, 300});
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), {300, 300}));
    EXPECT_EQ(sprite("sponge")->getLocalZOrder(), kScrubbingSpongeZ);
}

// From the second dish on, the bottle unlocks at every sink drop; pouring again only
// replays its pour, and the sponge stays free all the while.
TEST_F(Kitchen, TheBottlePoursAgainForALaterDishWithoutLockingTheSponge) {
    seconds(2);
    wash(0);
    intoSink(1);
    const size_t before = sparkles();
    drag(kShampooHome, kOverSponge);
    EXPECT_TRUE(samePoint(sprite("shampoo")->getPosition(), kShampooPouring));
    drag(kSpongeHome, {300, 300});
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), {300, 300}));
    seconds(4.2f);
    EXPECT_TRUE(sprite("soapLiquid")->isVisible());
    EXPECT_EQ(sparkles(), before + 1);
    EXPECT_TRUE(samePoint(sprite("shampoo")->getPosition(), kShampooHome));
    drag({300, 300}, {320, 320});
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), {320, 320}));
}

// A cancelled touch runs no touch-up: the sponge stays where the last move put it, still
// held, so the next touch carries it wherever that touch began.
TEST_F(Kitchen, ACancelledDragLeavesTheSpongeWhereItWasAndStillHeld) {
    seconds(2);
    intoSink(0);
    pourSoap();
    down(kSpongeHome);
    move({300, 300});
    cancel({300, 300});
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), {300, 300}));
    down(kEmptyWall);
    move({350, 320});
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), {350, 320}));
}

struct ScrubCase {
    const char* label;
    int overSink;
    int offSink;  // moves elsewhere, between the scrubs
    bool clean;
};
void PrintTo(const ScrubCase& c, std::ostream* out) { *out << c.label; }

class KitchenScrubbing : public KitchenFixture, public testing::WithParamInterface<ScrubCase> {};

// Each move over the sink raises the foam by a tenth; summed in single precision the
// tenth ends just above full and finishes the scrubbing in that move.
TEST_P(KitchenScrubbing, TheTenthMoveOverTheSinkFinishesIt) {
    const ScrubCase& c = GetParam();
    seconds(2);
    intoSink(0);
    pourSoap();
    const size_t before = sparkles();
    down(kSpongeHome);
    for (int m = 0; m < c.offSink; ++m) move({300, 350});
    for (int m = 0; m < c.overSink; ++m) move(kSink);
    EXPECT_EQ(mud(0)->isVisible(), !c.clean);
    EXPECT_EQ(foamScale() >= 1.0f, c.clean);
    EXPECT_EQ(sparkles(), before + (c.clean ? 1 : 0));
    EXPECT_FALSE(sprite("soapLiquid")->isVisible() && c.overSink > 0);
    move({300, 350});
    EXPECT_EQ(samePoint(sprite("sponge")->getPosition(), {300, 350}), !c.clean) << "a clean dish sends it home";
    up({300, 350});
    seconds(1);
    if (c.clean) {
        EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), kSpongeHome));
        EXPECT_TRUE(samePoint(sprite("hintHand")->getPosition(), kHintTapScrubbed));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, KitchenScrubbing,
                         testing::Values(ScrubCase{"nine_scrubs_leave_the_dirt", 9, 0, false},
                                         ScrubCase{"ten_scrubs_clean_it", 10, 0, true},
                                         ScrubCase{"moves_off_the_sink_do_not_count", 9, 12, false},
                                         ScrubCase{"off_the_sink_first_then_ten", 10, 5, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Kitchen, TheScaleOfAFullFoamIsTheTenthSinglePrecisionSum) {
    seconds(2);
    intoSink(0);
    pourSoap();
    scrub(10);
    float expected = 0;
    for (int m = 0; m < 10; ++m) expected = static_cast<float>(static_cast<double>(expected) + 0.1);
    EXPECT_EQ(foamScale(), expected);
    EXPECT_GT(foamScale(), 1.0f);
}

TEST_F(Kitchen, TheSpongeTakenAgainOnAFullFoamGoesStraightHome) {
    seconds(2);
    intoSink(0);
    pourSoap();
    scrub(10);
    drag(kSpongeHome, kSink);
    seconds(1);
    EXPECT_TRUE(samePoint(sprite("sponge")->getPosition(), kSpongeHome));
}

// The stream at once, water and ripples after a second, bubbles after two; only then does
// the tap turn it off, and the rinsed dish follows the next move wherever it began.
TEST_F(Kitchen, TheTapRinsesAndTurnsOffOnlyOnceTheBubblesShow) {
    seconds(2);
    intoSink(0);
    pourSoap();
    scrub(10);
    waterOn();
    EXPECT_TRUE(sprite("tapStream")->isVisible());
    EXPECT_EQ(countTrace(kShower), 1u);
    EXPECT_EQ(foamScale(), 0.0f);
    EXPECT_TRUE(samePoint(sprite("hintHand")->getPosition(), kHintTapRinsing));
    EXPECT_FALSE(sprite("sinkWater")->isVisible());
    seconds(1);
    EXPECT_TRUE(sprite("sinkWater")->isVisible() && sprite("ripple")->isVisible());
    EXPECT_FALSE(sprite("sinkBubbles")->isVisible());

    tap(kTap);  // too early: the water keeps running and the dish stays in the sink
    drag(kEmptyWall, kCupboard);
    EXPECT_TRUE(sprite("tapStream")->isVisible());
    EXPECT_TRUE(samePoint(dish(0)->getPosition(), kDishInSink));

    seconds(0.75f);  // a sixth of a second before the two seconds are up
    EXPECT_FALSE(sprite("sinkBubbles")->isVisible());
    seconds(0.25f);
    EXPECT_TRUE(sprite("sinkBubbles")->isVisible());
    EXPECT_FALSE(sprite("foam")->isVisible());
    tap(kTap);
    for (const char* water : {"tapStream", "sinkBubbles", "sinkWater", "ripple"})
        EXPECT_FALSE(sprite(water)->isVisible()) << water;
    EXPECT_TRUE(samePoint(sprite("hintHand")->getPosition(), kHintCupboard));
    EXPECT_EQ(countTrace(kShower), 1u);

    down(kEmptyWall);
    move({600, 400});
    EXPECT_TRUE(samePoint(dish(0)->getPosition(), {600, 400}));
    move({427, 90});  // the sink takes it no more
    EXPECT_TRUE(samePoint(dish(0)->getPosition(), {427, 90}));
    move({223, 474});
    EXPECT_TRUE(samePoint(dish(0)->getPosition(), kRackSlots[0]));
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    EXPECT_FALSE(mud(0)->isVisible());
}

TEST_F(Kitchen, TheCharacterBringsTheNextDishAndTheSpongeNeedsNoMoreSoap) {
    seconds(2);
    wash(0);
    EXPECT_TRUE(samePoint(node("character")->getPosition(), kCharacterAtSink));
    EXPECT_TRUE(dish(1)->isVisible());
    EXPECT_EQ(dish(1)->getParent(), node("characterHand"));
    intoSink(1);
    scrub(10);
    EXPECT_FALSE(mud(1)->isVisible());
}

// Every dish, wherever it is dropped on the cupboard, rests in the slot of its number;
// the ninth closes the cupboard and shows the next button after two more sparkles.
TEST_F(Kitchen, NineDishesGoToTheirSlotsAndTheLastClosesTheCupboard) {
    seconds(2);
    for (int i = 0; i < kDishCount; ++i) {
        intoSink(i);
        if (i == 0) pourSoap();
        scrub(10);
        rinse();
        const size_t before = sparkles();
        drag(kEmptyWall, {kCupboard.x + 20 - 5 * i, kCupboard.y - 10 + 3 * i});
        EXPECT_TRUE(samePoint(dish(i)->getPosition(), kRackSlots[i])) << i;
        EXPECT_FALSE(mud(i)->isVisible()) << i;
        EXPECT_EQ(sparkles(), before + (i + 1 < kDishCount ? 1 : 3)) << i;
        seconds(1.2f);
    }
    EXPECT_FALSE(sprite("openDoor1")->isVisible() || sprite("openDoor2")->isVisible());
    EXPECT_TRUE(sprite("window1")->isVisible() && sprite("window2")->isVisible());
    EXPECT_TRUE(sprite("nextButton")->isVisible());
    EXPECT_TRUE(samePoint(sprite("nextButton")->getPosition(), kNextButtonShown));
    EXPECT_TRUE(samePoint(sparkle()->getPosition(), kLastDishSparkle));
    EXPECT_TRUE(samePoint(node("character")->getPosition(), kCharacterGone));

    // The sponge and the tap still work after the end, but no dish moves any more.
    scrub(10);
    rinse();
    drag(kEmptyWall, {500, 300});
    for (int i = 0; i < kDishCount; ++i) EXPECT_TRUE(samePoint(dish(i)->getPosition(), kRackSlots[i])) << i;

    tap(kNextButtonShown);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 1u);
}

// The washing stage belongs to the room: scrubbed and rinsed while the next dish is still
// in the hand, that dish must go straight to the cupboard, dirt and all.
TEST_F(Kitchen, RinsingBeforeTheNextDishIsTakenSendsItToTheCupboardDirty) {
    seconds(2);
    wash(0);
    scrub(10);
    EXPECT_TRUE(mud(1)->isVisible());
    rinse();
    down(onScreen(dish(1)));
    move(kSink);
    EXPECT_TRUE(samePoint(dish(1)->getPosition(), kSink)) << "the sink does not take it";
    move(kCupboard);
    up(kCupboard);
    EXPECT_TRUE(samePoint(dish(1)->getPosition(), kRackSlots[1]));
    EXPECT_TRUE(mud(1)->isVisible());
}

// Each hint adds one more endless pulse to the hand; none is stopped.
TEST_F(Kitchen, EveryHintAddsAPulseToTheHand) {
    seconds(2);
    intoSink(0);
    EXPECT_EQ(sprite("hintHand")->getNumberOfRunningActions(), 1u);
    down(kShampooHome);
    frames();
    EXPECT_EQ(sprite("hintHand")->getNumberOfRunningActions(), 2u);
    move(kOverSponge);
    up(kOverSponge);
    seconds(4.2f);
    scrub(10);  // the sponge's touch and the full foam: two more
    EXPECT_EQ(sprite("hintHand")->getNumberOfRunningActions(), 4u);
}
