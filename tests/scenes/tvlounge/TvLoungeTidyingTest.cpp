// The loose things into the basket, then the table part, the chair, the vase and the cushion.
#include "TvLoungeFixture.h"

#include <ostream>

using namespace engine;

// Plays the tidying in the order the room unlocks it: things into the basket, the table part, then
// the chair, the vase and the cushion. The table part is locked until the thirteenth drop and the
// chair until the table is mended, so tests of later steps first run the fixture's helpers in that
// order. Progress is read from outside, through click and sparkle counts, positions and the hint
// hand. The counts keep growing during play, so most tests note them just before the step they
// check and compare the difference.
class TvLoungeTidying : public TvLoungeFixture {
protected:
    // Takes thing 1 out of the basket and drops it in again: one more drop counted.
    void dropThingOneAgain() { drag(kBasketDrop, kBasketDrop); }
    // Takes the part and lets go without moving it, so the table is not mended by asking. A locked
    // part gives no click. An answering one also hides the hint hand, so check the hand before
    // calling this.
    bool tablePartAnswers() {
        const size_t before = clicks();
        down(kTablePart);
        up(kTablePart);
        return clicks() == before + 1;
    }
};

TEST_F(TvLoungeTidying, TouchingAThingPointsAtTheBasketAndADropPutsItInside) {
    down(kItems[3]);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(node("hintHand"), {789.71f, 150}));
    move(500, 300);
    EXPECT_TRUE(standsAt(item(4), {500, 300}));
    EXPECT_EQ(item(4)->getLocalZOrder(), 1);
    // The finger lifts at {760, 80}, yet the thing must end at {787, 63}: a drop puts it at the
    // basket's fixed point, not where it was let go.
    move(760, 80);
    up(760, 80);
    EXPECT_TRUE(standsAt(item(4), kBasketDrop));
    EXPECT_EQ(item(4)->getLocalZOrder(), 1) << "inside the basket, under its front";
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    EXPECT_EQ(sparkles(), 1u);
    EXPECT_TRUE(standsAt(star(), kBasketDrop));
    EXPECT_TRUE(star()->isActive());
}

// The thing's box touching the basket's rim is a drop, though the finger is beside it.
TEST_F(TvLoungeTidying, AThingWhoseBoxTouchesTheBasketsRimDropsInWithTheFingerBesideIt) {
    const Rect basket = node("basket")->getBoundingBox();
    down(kItems[3]);
    const float halfWidth = item(4)->getBoundingBox().size.width / 2;
    ASSERT_GT(halfWidth, 4);
    // The held thing is centred on the finger, so its right edge ends 2 points inside the basket.
    // With a half width of 30, the finger is 28 points left of the rim. The check above for more
    // than 4 keeps the finger clearly outside.
    const Vec2 beside{basket.minX() - halfWidth + 2, (basket.minY() + basket.maxY()) / 2};
    ASSERT_FALSE(basket.containsPoint(beside));
    move(beside);
    up(beside);
    EXPECT_TRUE(standsAt(item(4), kBasketDrop));
    EXPECT_EQ(sparkles(), 1u);
}

TEST_F(TvLoungeTidying, OnlyTheFirstThingInListOrderUnderTheFingerIsTaken) {
    const Vec2 teddyOverSock{225, 35};  // things 1 and 5 overlap here
    drag(teddyOverSock, {400, 400});
    // One click for two overlapping things shows that the search ends at the first hit. Nearness
    // does not decide it: the finger is about 17 points from thing 5's position and 25 from thing
    // 1's, yet thing 1 is taken.
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(standsAt(item(1), {400, 400}));
    EXPECT_TRUE(standsAt(item(5), kItems[4]));
}

TEST_F(TvLoungeTidying, ThirteenDropsOfOneThingTakenOutAgainUnlockTheTablePart) {
    EXPECT_FALSE(tablePartAnswers()) << "locked at the start";
    drag(kItems[0], kBasketDrop);
    // One drop is already made, so the loop brings the count to 12, one short of unlocking.
    for (int drop = 2; drop <= 12; ++drop) dropThingOneAgain();
    EXPECT_EQ(sparkles(), 12u) << "every drop counts, also of a thing taken back out";
    EXPECT_FALSE(tablePartAnswers());

    dropThingOneAgain();
    // The hand is checked before tablePartAnswers(), because taking the part would hide it.
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(node("hintHand"), {599.6f, 150}));
    EXPECT_TRUE(tablePartAnswers());
}

TEST_F(TvLoungeTidying, EveryDropAfterTheThirteenthPointsAtTheTablePartAgain) {
    fillTheBasket();
    down(kTablePart);  // taking the table part hides the hand
    up(kTablePart);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    // All thirteen things now lie at the same point; the touch takes thing 1 because it comes
    // first in the list.
    dropThingOneAgain();
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(node("hintHand"), {599.6f, 150}));
}

// The table turns from 0.2 s to 0.7 s after the drop, the part from 0.5 s to 1.0 s, and the
// part jumps into place at 1.5 s with the sparkle; the hand over the chair shows at once.
struct RepairCheckpoint {
    // Time since the held part was moved onto the table.
    float seconds;
    float tableTurn;  // NAN: still turning
    float partTurn;
    bool fitted;
};
// GoogleTest finds this by its argument's type, so it must stay in the same namespace as
// RepairCheckpoint. Without it a failing case would be shown as raw bytes instead of its time.
void PrintTo(const RepairCheckpoint& c, std::ostream* out) { *out << c.seconds << " s"; }

// Each checkpoint is a test of its own, with a new scene and a new repair, so a late one does not
// build on an earlier one.
class TvLoungeRepair : public TvLoungeTidying, public testing::WithParamInterface<RepairCheckpoint> {};

TEST_P(TvLoungeRepair, TheTableAndItsPartTurnThenThePartIsFitted) {
    const RepairCheckpoint& check = GetParam();
    fillTheBasket();
    const size_t sparklesBefore = sparkles();
    down(kTablePart);
    // The finger is not lifted in this test: reaching the table with the part is enough to start
    // the repair, and the clock below runs from this move.
    move(kOverTheTable);
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(node("hintHand"), {442.37f, 178}));
    seconds(check.seconds);

    const float table = sprite("table")->getRotation();
    const float part = sprite("tableHand")->getRotation();
    // NAN equals nothing, not even itself, so it needs isnan. For a piece still turning, only the
    // range is checked: it has left its start and not yet reached its final angle.
    if (std::isnan(check.tableTurn)) {
        EXPECT_LT(table, 0);
        EXPECT_GT(table, -11.42f);
    } else {
        EXPECT_FLOAT_EQ(table, check.tableTurn);
    }
    if (std::isnan(check.partTurn)) {
        EXPECT_GT(part, 0);
        EXPECT_LT(part, 73);
    } else {
        EXPECT_FLOAT_EQ(part, check.partTurn);
    }
    // Compared with the flag rather than expected true, so the early checkpoints also fail if the
    // part is in place too soon.
    EXPECT_EQ(standsAt(node("tableHand"), {736.95f, 93}), check.fitted);
    EXPECT_EQ(sparkles(), sparklesBefore + (check.fitted ? 1 : 0));
    if (check.fitted) {
        EXPECT_TRUE(standsAt(star(), {736, 95}));
    }
}

// The times lie 0.05 s to one side of a change. 0.45 s is just before the part starts to turn,
// 0.75 s just after the table stops, and 1.45 s and 1.55 s are on either side of the fitting.
// Moving a step by more than that makes a row fail.
INSTANTIATE_TEST_SUITE_P(Timeline, TvLoungeRepair,
                         testing::Values(RepairCheckpoint{0.15f, 0, 0, false}, RepairCheckpoint{0.45f, NAN, 0, false},
                                         RepairCheckpoint{0.75f, -11.42f, NAN, false},
                                         RepairCheckpoint{1.05f, -11.42f, 73, false},
                                         RepairCheckpoint{1.45f, -11.42f, 73, false},
                                         RepairCheckpoint{1.55f, -11.42f, 73, true}));

TEST_F(TvLoungeTidying, TheChairWaitsForTheTableThenGoesBesideIt) {
    const Vec2 chairAtStart = at("chair");
    drag(chairAtStart, {700, 120});
    EXPECT_EQ(clicks(), 0u);
    EXPECT_TRUE(standsAt(node("chair"), chairAtStart)) << "locked until the table is mended";

    fillTheBasket();
    mendTheTable();
    const size_t sparklesBefore = sparkles();
    drag(chairAtStart, {420, 300});  // let go away from the table: it stays there
    EXPECT_TRUE(standsAt(node("chair"), {420, 300}));
    // Let go at {700, 120} over the table, the chair goes on to its own place at {808.64, 123}.
    // The sparkle is expected once, for this drag and not for the one before it.
    drag({420, 300}, {700, 120});
    EXPECT_TRUE(standsAt(node("chair"), {808.64f, 123}));
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_TRUE(standsAt(star(), {808, 123}));
    EXPECT_TRUE(standsAt(node("hintHand"), {270.63f, 219}));
    EXPECT_TRUE(sprite("hintHand")->isVisible());
}

// The vase has no target of its own: it counts as placed at the first move after it is taken.
TEST_F(TvLoungeTidying, TheVaseGoesOntoTheTableAtTheFirstMoveAfterItIsTaken) {
    fillTheBasket();
    mendTheTable();
    drag(at("chair"), {700, 120});
    const size_t sparklesBefore = sparkles();
    down(at("vase"));
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    // {100, 500} is far from the vase's place, which shows that the move itself places it and not
    // where the finger is.
    move(100, 500);
    EXPECT_TRUE(standsAt(node("vase"), {700.43f, 214}));
    EXPECT_EQ(sprite("vase")->getLocalZOrder(), 2);
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_TRUE(standsAt(star(), {700, 214}));
    move(150, 500);
    EXPECT_TRUE(standsAt(node("vase"), {700.43f, 214})) << "let go once placed";
    up(150, 500);
    EXPECT_TRUE(standsAt(node("hintHand"), {844, 118}));
}

TEST_F(TvLoungeTidying, TheCushionSettlesOnTheSofaAndTheBroomButtonStartsToPulse) {
    fillTheBasket();
    mendTheTable();
    drag(at("chair"), {700, 120});
    drag(at("vase"), {600, 200});
    const size_t sparklesBefore = sparkles();
    down(kCushion);
    move(kOverTheSofa);
    EXPECT_EQ(sprite("cushion")->getLocalZOrder(), 10);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    up(kOverTheSofa);
    // Counted from letting go: at 0.45 s the cushion is still under the finger's last point, at
    // 0.55 s it is in place, and at 1.05 s it has turned to 25 degrees. The sparkle comes with the
    // end of the turn, not with the arrival.
    seconds(0.45f);
    EXPECT_TRUE(standsAt(node("cushion"), kOverTheSofa)) << "it waits half a second";
    seconds(0.1f);
    EXPECT_TRUE(standsAt(node("cushion"), {183.44f, 156}));
    EXPECT_EQ(sparkles(), sparklesBefore);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(sprite("cushion")->getRotation(), 25);
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_TRUE(standsAt(star(), {183, 156}));
    // The pulse is caught part way, so only growth beyond the normal size can be expected, not an
    // exact scale.
    EXPECT_GT(sprite("broomButton")->getScale(), 1.0f) << "pulsing";
}

TEST_F(TvLoungeTidying, APlacedPieceCanBeTakenAgainAndRepeatsItsPlacement) {
    playToTheBroom();
    const size_t sparklesBefore = sparkles();
    drag({808.64f, 123}, {700, 120});
    EXPECT_TRUE(standsAt(node("chair"), {808.64f, 123}));
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    // The hand points at where the vase is now, 75 points above its place at {700.43, 214}. After
    // the chair's first placement, with the vase not yet moved, it was at {270.63, 219}.
    EXPECT_TRUE(standsAt(node("hintHand"), {700.43f, 289}));
}
