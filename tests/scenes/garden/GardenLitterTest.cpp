// Litter into the basket: hit tests in the scrolled garden, the drop point fixed on the
// screen, hidden pieces that still answer, and the basket going away at the end.
#include "GardenFixture.h"

using namespace engine;

class GardenLitter : public GardenFixture {
protected:
    ParticleSystem* star() const { return particles("starParticle"); }
};

TEST_F(GardenLitter, RightAfterEnteringNothingEmitsAndTheToolsWaitHidden) {
    // Thirty frames give an emitter that was left running time to produce particles, so the zero
    // counts below mean that none started.
    frames(30);
    for (const char* name : {"starParticle", "completeParticle"}) {
        const ParticleSystem* emitter = particles(name);
        ASSERT_NE(emitter, nullptr) << name;
        EXPECT_FALSE(emitter->isActive()) << name;
        EXPECT_EQ(emitter->getParticleCount(), 0u) << name;
    }
    for (const char* name : {"hintHand", "hammer"}) {
        EXPECT_EQ(node(name)->getParent(), background()) << name;
        EXPECT_EQ(node(name)->getPosition(), Vec2(320, 320)) << name;
        EXPECT_FALSE(node(name)->isVisible()) << name;
    }
    EXPECT_FALSE(node("nextButton")->isVisible());
    EXPECT_EQ(node("nextButton")->getPosition(), node("scrollRightButton")->getPosition());
}

TEST_F(GardenLitter, TouchesHitPiecesWhereTheScrolledGardenShowsThem) {
    const Vec2 piece1 = node(item(1))->getPosition();  // garden point (679.11, 231.02)
    holdScroll(kRightButton, 30);                      // the garden 450 points to the left
    const size_t before = clicks();
    tap(piece1);
    EXPECT_EQ(clicks(), before) << "the piece is no longer under its garden point's screen position";

    // 30 frames at 15 points each move the garden by 450, so piece 1 shows at x 679.11 - 450 =
    // 229.11. After the drop the shift is added back: its garden x is 423.97 + 450 = 873.97.
    const Vec2 shown = piece1 - Vec2(450, 0);
    tap(shown);
    EXPECT_EQ(clicks(), before + 1);
    drag(shown, kLitterDropPoint);
    EXPECT_FALSE(node(item(1))->isVisible());
    EXPECT_EQ(logs_, std::vector<std::string>{"count 1"});
    EXPECT_TRUE(samePoint(node(item(1))->getPosition(), kLitterDropPoint + Vec2(450, 0)))
        << "it rests under the screen's drop point, in garden points";
}

TEST_F(GardenLitter, TheBasketTakesLitterAtTheSameScreenPointWhateverTheScroll) {
    struct Case {
        int framesHeld;  // on the right scroll button, added up
        int piece;       // a piece then in view
    };
    // The scroll adds up over the cases: 0, 17 and 17 + 47 = 64 frames, which is 0, 255 and 960
    // points. The drop point stays at screen x 423.97 while the garden x under it goes from 423.97
    // to 678.97 and 1383.97.
    for (const Case& c : {Case{0, 5}, Case{17, 7}, Case{47, 3}}) {
        SCOPED_TRACE(c.piece);
        const int n = c.piece;
        if (c.framesHeld) holdScroll(kRightButton, c.framesHeld);
        const size_t before = logs_.size();
        // Takes the piece by its centre, which works while no lower-numbered piece covers that
        // point; otherwise that one would take the touch.
        drag(overGarden(node(item(n))->getPosition()), kLitterDropPoint);
        EXPECT_EQ(logs_.size(), before + 1);
        EXPECT_FALSE(node(item(n))->isVisible());
        // The burst shows 20 points above the drop point, 144.05 + 20 = 164.05, and in screen
        // points, so the scroll does not change it.
        EXPECT_EQ(star()->getPosition(), Vec2(423.97f, 164.05f));
    }
}

TEST_F(GardenLitter, ACarriedPieceDrawsAboveEverythingAndStaysWhereItIsLetGo) {
    drag(node(item(26))->getPosition(), Vec2{700, 450});
    // The raised global order is checked after the touch has ended: letting go does not put it
    // back.
    EXPECT_FLOAT_EQ(node(item(26))->getGlobalZOrder(), 2);
    EXPECT_EQ(node(item(26))->getPosition(), Vec2(700, 450));
    EXPECT_TRUE(logs_.empty());
    holdScroll(kRightButton, 10);
    EXPECT_TRUE(samePoint(onScreen(item(26)), Vec2(550, 450))) << "it scrolls with the garden";
}

TEST_F(GardenLitter, APieceInTheBasketStillAnswersButCountsOnce) {
    drag(node(item(26))->getPosition(), kLitterDropPoint);
    ASSERT_EQ(logs_.size(), 1u);
    const size_t clicksBefore = clicks();
    const size_t sparklesBefore = sparkles();

    down(kLitterDropPoint);
    EXPECT_EQ(clicks(), clicksBefore + 1) << "hidden, it still takes the touch";
    // Leaving the drop point and coming back would count the piece a second time if the room did
    // not tell that it is already in the basket.
    move(600, 300);
    move(kLitterDropPoint);
    up(kLitterDropPoint);
    EXPECT_EQ(logs_.size(), 1u);
    EXPECT_EQ(sparkles(), sparklesBefore);
    EXPECT_FALSE(node(item(26))->isVisible());
}

TEST_F(GardenLitter, ACancelledTouchKeepsThePiecePickedForTheNextTouch) {
    down(node(item(26))->getPosition());
    move(700, 450);
    cancel(700, 450);
    EXPECT_EQ(node(item(26))->getPosition(), Vec2(700, 450));

    // This touch lands away from the piece at (700, 450), which follows it because the cancel did
    // not clear the pick. Lifting the finger does clear it, so the move after that changes
    // nothing.
    down(800, 600);
    move(810, 600);
    EXPECT_EQ(node(item(26))->getPosition(), Vec2(810, 600)) << "it jumps to the finger at the first move";
    up(810, 600);
    move(820, 600);
    EXPECT_EQ(node(item(26))->getPosition(), Vec2(810, 600));
}

TEST_F(GardenLitter, TheLastPieceHidesTheBasketWithTwoSparklesAndPointsAtPlank1) {
    // Stops at piece 25 so that the sparkles counted next belong to the last piece alone.
    for (int n = 1; n < kLitterCount; ++n) collectLitter(n);
    ASSERT_EQ(logs_.size(), 25u);
    ASSERT_TRUE(node("basket")->isVisible());
    const size_t before = sparkles();

    collectLitter(kLitterCount);
    EXPECT_EQ(logs_.back(), "count 26");
    EXPECT_FALSE(node("basket")->isVisible());
    EXPECT_EQ(sparkles(), before + 2);
    EXPECT_TRUE(star()->isActive());
    EXPECT_EQ(star()->getPosition(), Vec2(423.97f, 164.05f));
    frames(2);
    EXPECT_TRUE(node("hintHand")->isVisible());
    EXPECT_EQ(node("hintHand")->getPosition(), Vec2(1184.51f, 100.29f));
    EXPECT_EQ(node("hintHand")->getLocalZOrder(), 3);
}
