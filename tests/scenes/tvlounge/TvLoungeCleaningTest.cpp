// The broom over the cobwebs, the paint tool over the stains, and the end of the room.
#include "TvLoungeFixture.h"

using namespace engine;

class TvLoungeCleaning : public TvLoungeFixture {
protected:
    void SetUp() override {
        TvLoungeFixture::SetUp();
        seconds(0.2f);  // the broom's tilt, and with it the box it waits in at the origin
    }

    // Where the tools wait hidden (with the next button), and where their buttons bring them.
    static constexpr Vec2 kTheOrigin{10, 10};
    static constexpr Vec2 kBroughtOut{300, 300};
    static constexpr Vec2 kFarFromTheDirt{100, 600};

    void sweep(int cobwebNumber) { rub(kCobwebs[cobwebNumber - 1], kRubsToClean); }
    void paint(int stainNumber) { rub(kWallStains[stainNumber - 1], kRubsToClean); }
    // Plays to the broom, brings it out with its button and takes it; the touch stays down.
    void holdTheBroom() {
        playToTheBroom();
        tap(kBroomButton);
        down(kBroughtOut);
    }
    // With the broom held: three cobwebs swept unlock the paint tool, whose button brings it
    // out where it is taken; the touch stays down.
    void holdThePaintTool() {
        for (int n = 1; n <= 3; ++n) sweep(n);
        up(kCobwebs[2]);
        tap(kPaintButton);
        down(kBroughtOut);
    }
};

TEST_F(TvLoungeCleaning, TheBroomButtonAnswersOnlyOnceTheCushionIsOnTheSofa) {
    tap(kBroomButton);
    EXPECT_EQ(clicks(), 0u);
    EXPECT_FALSE(sprite("broom")->isVisible());

    playToTheBroom();
    const size_t before = clicks();
    tap(kBroomButton);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(sprite("broom")->isVisible());
    EXPECT_TRUE(standsAt(node("broom"), {300, 300}));
    seconds(0.5f);
    EXPECT_FLOAT_EQ(sprite("broomButton")->getScale(), 1.0f) << "its pulse stopped";
}

// Neither the hidden tools nor the hidden next button answer there, however long the child
// rubs over the dirt afterwards.
TEST_F(TvLoungeCleaning, NothingWaitingHiddenAtTheOriginAnswersATouchThere) {
    playToTheBroom();
    const size_t clicksBefore = clicks();
    down(kTheOrigin);
    sweep(1);
    paint(1);
    up(kWallStains[0]);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_EQ(cobweb(1)->getOpacity(), 255);
    EXPECT_EQ(stain(1)->getOpacity(), 255);
    seconds(1);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    EXPECT_EQ(runningSceneName(), "TvLoungeScene");
}

TEST_F(TvLoungeCleaning, TheBroomBroughtOutSweepsAndHidesAgainAtTouchUp) {
    playToTheBroom();
    const size_t clicksBefore = clicks();
    const size_t sparklesBefore = sparkles();
    tap(kBroomButton);
    down(kBroughtOut);
    EXPECT_EQ(clicks(), clicksBefore + 2);
    sweep(1);
    EXPECT_FALSE(cobweb(1)->isVisible());
    EXPECT_EQ(cobweb(1)->getOpacity(), 5);
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(node("hintHand"), {64.65f, 326}));
    up(kCobwebs[0]);
    EXPECT_FALSE(sprite("broom")->isVisible());
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    move(kCobwebs[1]);
    EXPECT_EQ(cobweb(2)->getOpacity(), 255) << "let go, the broom no longer follows";
}

// Both disappear on the 25th rub; a cobweb at 10 or less, a stain only at 5 or less.
TEST_F(TvLoungeCleaning, EachRubTakesTenOffAndTheTwentyFifthCleansAway) {
    holdTheBroom();
    rub(kCobwebs[3], kRubsToClean - 1);
    EXPECT_EQ(cobweb(4)->getOpacity(), 15);
    EXPECT_TRUE(cobweb(4)->isVisible());
    move(kCobwebs[3]);
    EXPECT_FALSE(cobweb(4)->isVisible());

    holdThePaintTool();
    rub(kWallStains[0], kRubsToClean - 1);
    EXPECT_EQ(stain(1)->getOpacity(), 15);
    move(kWallStains[0]);
    EXPECT_EQ(stain(1)->getOpacity(), 5);
    EXPECT_FALSE(stain(1)->isVisible());
}

TEST_F(TvLoungeCleaning, AGoneCobwebStillMovesTheHandAndTheSparkleButCountsNoMore) {
    holdTheBroom();
    sweep(1);
    move(kFarFromTheDirt);
    up(kFarFromTheDirt);
    const size_t sparklesBefore = sparkles();
    down(kFarFromTheDirt);
    star()->setPosition({0, 0});
    move(kCobwebs[0]);
    EXPECT_TRUE(standsAt(star(), kCobwebs[0]));
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(node("hintHand"), {64.65f, 326}));
    EXPECT_EQ(sparkles(), sparklesBefore);
    EXPECT_EQ(cobweb(1)->getOpacity(), 5);
}

TEST_F(TvLoungeCleaning, TheThirdCobwebUnlocksThePaintToolAndLaterSweepsGrowItsButtonAgain) {
    holdTheBroom();
    sweep(1);
    sweep(2);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(sprite("paintButton")->getScale(), 1.0f);
    sweep(3);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(sprite("paintButton")->getScale(), 1.2f);
    up(kCobwebs[2]);

    tap(kPaintButton);
    EXPECT_TRUE(sprite("paintTool")->isVisible());
    EXPECT_TRUE(standsAt(node("paintTool"), {300, 300}));
    seconds(0.6f);
    EXPECT_FLOAT_EQ(sprite("paintButton")->getScale(), 1.0f);

    down(kCobwebs[2]);  // where the broom was let go
    move(kCobwebs[0]);  // over a cobweb already gone
    seconds(0.6f);
    EXPECT_FLOAT_EQ(sprite("paintButton")->getScale(), 1.2f);
    sweep(4);
    EXPECT_FALSE(cobweb(4)->isVisible()) << "the fourth still goes";
}

TEST_F(TvLoungeCleaning, TheFourthStainShowsTheNextButtonAndEveryLaterStrokeRepeatsIt) {
    holdTheBroom();
    holdThePaintTool();
    for (int n = 1; n <= 3; ++n) paint(n);
    EXPECT_FALSE(sprite("nextButton")->isVisible());
    paint(4);
    const size_t sparklesAtTheEnd = sparkles();
    EXPECT_TRUE(sprite("nextButton")->isVisible());
    EXPECT_TRUE(standsAt(node("nextButton"), {800, 300}));
    EXPECT_TRUE(star()->isActive());

    move(kWallStains[1]);
    EXPECT_EQ(sparkles(), sparklesAtTheEnd + 1);
    up(kWallStains[1]);
    EXPECT_FALSE(sprite("paintTool")->isVisible());

    const size_t clicksBefore = clicks();
    tap({800, 300});
    EXPECT_GT(clicks(), clicksBefore);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 1u);
}
