// The tool bar, the hammer and the four nails.
#include "GardenFixture.h"

#include <ostream>

using namespace engine;

class GardenHammer : public GardenFixture {
protected:
    size_t hammerings() const { return countTrace("sound sound/hammering.mp3"); }
    // Plays the steps in the order the room unlocks them: the litter, plank 1, plank 2, the hati,
    // then tool button 1. The ASSERT at the end leaves just this helper when it fails, so the
    // calling test still runs on.
    void readyToHammer() {
        collectAllLitter();
        placeBothPlanks();
        place("hati", "hatiTarget");
        bringOutTheHammer();
        ASSERT_TRUE(node("hammer")->isVisible());
    }
};

TEST_F(GardenHammer, EveryToolButtonClicksButOnlyAnUnlockedButton1BringsOutTheHammer) {
    for (const char* name : {"toolButtons[0]", "toolButtons[1]", "toolButtons[2]"}) {
        const size_t before = clicks();
        tap(node(name)->getPosition());
        EXPECT_EQ(clicks(), before + 1) << name << ", shown or not";
    }
    EXPECT_FALSE(node("hammer")->isVisible()) << "locked until the hati is placed";
    EXPECT_FALSE(node("nailA1")->isVisible());
}

TEST_F(GardenHammer, Button1StopsPulsingAndBringsOutTheHammerAndTheFirstStageOfEveryNail) {
    readyToHammer();
    EXPECT_EQ(node("toolButtons[0]")->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node("hammer")->isVisible());
    EXPECT_EQ(node("hammer")->getPosition(), Vec2(1171.31f, 449.02f));
    for (const char* nail : {"nailA1", "nailB1", "nailC1", "nailD1"}) EXPECT_TRUE(node(nail)->isVisible()) << nail;
    for (const char* nail : {"nailA2", "nailA3", "nailB2", "nailD3"}) EXPECT_FALSE(node(nail)->isVisible()) << nail;
}

TEST_F(GardenHammer, TheHiddenHammerCanBePickedUnseenBeforeItIsBroughtOut) {
    const size_t before = clicks();
    // The garden has not scrolled yet, so its points equal screen points and the touch at (320,
    // 320) meets the hammer where it waits hidden.
    down(320, 320);
    EXPECT_EQ(clicks(), before + 1);
    move(340, 300);
    up(340, 300);
    EXPECT_FALSE(node("hammer")->isVisible());
    EXPECT_EQ(node("hammer")->getPosition(), Vec2(340, 300));
    EXPECT_EQ(node("hammer")->getLocalZOrder(), 15);
}

TEST_F(GardenHammer, NailBBeforeNailADoesNothing) {
    readyToHammer();
    strike("nailB1");
    // A strike makes its first sound after 1.2 s, so 1.5 s is long enough to hear one that should
    // not have begun.
    seconds(1.5f);
    EXPECT_EQ(hammerings(), 0u);
    EXPECT_TRUE(node("nailB1")->isVisible());
    EXPECT_EQ(node("nailB1")->getTag(), 1);
    EXPECT_EQ(node("hammer")->getTag(), 1);
    EXPECT_EQ(node("hammer")->getPosition(), node("nailB1")->getPosition()) << "it only followed the finger";
}

// What is expected at one moment of a strike on nail A. Stage 1, 2 or 3 tells which sprite of the
// nail shows; the hammer's tag is 2 while it swings and 1 when it can be picked.
struct StrikeCheckpoint {
    float seconds;  // after the hit
    int stageShown;
    size_t hammerings;
    int hammerTag;
};
void PrintTo(const StrikeCheckpoint& c, std::ostream* out) { *out << c.seconds << " s"; }

class GardenNailStrike : public GardenHammer, public testing::WithParamInterface<StrikeCheckpoint> {};

// The nail reaches stage 2 after 1.2 s and stage 3 after 2.4 s, three hammerings in all,
// and the hammer is ready again at 4.1 s.
TEST_P(GardenNailStrike, FollowsTheSwingsOfTheHammer) {
    readyToHammer();
    down(onScreen("hammer"));
    // The finger stays down: reaching the nail starts the strike without a lift.
    move(onScreen("nailA1"));
    seconds(GetParam().seconds);
    const int stage = GetParam().stageShown;
    EXPECT_EQ(node("nailA1")->isVisible(), stage == 1);
    EXPECT_EQ(node("nailA2")->isVisible(), stage == 2);
    EXPECT_EQ(node("nailA3")->isVisible(), stage == 3);
    EXPECT_EQ(hammerings(), GetParam().hammerings);
    EXPECT_EQ(node("hammer")->getTag(), GetParam().hammerTag);
    EXPECT_EQ(node("nailA1")->getTag(), 2) << "nail A never takes a second hit";
}
// The moments sit 0.05 s either side of each change: 1.15 and 1.25 around stage 2 and the first
// sound, 2.35 and 2.45 around stage 3 and the second, 3.55 and 3.65 around the third sound, which
// changes no sprite, and 4.05 and 4.15 around the tag going back to 1.
INSTANTIATE_TEST_SUITE_P(Garden, GardenNailStrike,
                         testing::Values(StrikeCheckpoint{0.05f, 1, 0, 2}, StrikeCheckpoint{1.15f, 1, 0, 2},
                                         StrikeCheckpoint{1.25f, 2, 1, 2}, StrikeCheckpoint{2.35f, 2, 1, 2},
                                         StrikeCheckpoint{2.45f, 3, 2, 2}, StrikeCheckpoint{3.55f, 3, 2, 2},
                                         StrikeCheckpoint{3.65f, 3, 3, 2}, StrikeCheckpoint{4.05f, 3, 3, 2},
                                         StrikeCheckpoint{4.15f, 3, 3, 1}));

TEST_F(GardenHammer, TheSwingingHammerCannotBePickedUntilItRestsWithABurst) {
    readyToHammer();
    down(onScreen("hammer"));
    move(onScreen("nailA1"));
    EXPECT_EQ(node("hammer")->getPosition(), Vec2(1160, 431)) << "it jumps to nail A's hammer point";
    const Vec2 sparkle = overGarden({1169, 431});
    EXPECT_TRUE(samePoint(node("starParticle")->getPosition(), sparkle));
    // Nail B is passed over while the hammer is swinging; its tag of 1 at the end shows that this
    // did not count as a hit.
    move(onScreen("nailB1"));
    up(onScreen("nailB1"));
    seconds(0.5f);

    const size_t before = clicks();
    strike("hammer");
    EXPECT_EQ(clicks(), before) << "tag 2: the hammer does not answer";
    // With the 0.5 s above this makes 4.1 s, and the frames of the touch events in between come on
    // top, so the hammer has come to rest.
    seconds(3.6f);
    EXPECT_EQ(node("hammer")->getPosition(), Vec2(1160, 391));
    EXPECT_FLOAT_EQ(node("hammer")->getRotation(), 0);
    EXPECT_EQ(clicks(), before + 1) << "the burst with a click";
    auto* star = particles("starParticle");
    EXPECT_TRUE(star->isActive());
    EXPECT_TRUE(node("nailB1")->isVisible()) << "nail B was never tried";
    EXPECT_EQ(node("nailB1")->getTag(), 1);
}

TEST_F(GardenHammer, TheFourthNailEndsTheRoomWithTheCompletionEffect) {
    readyToHammer();
    for (const char* nail : {"nailA1", "nailB1", "nailC1"}) {
        strike(nail);
        // The hammer is ready again 4.1 s after a hit; after a shorter wait the next strike would
        // meet a hammer that cannot be picked.
        seconds(4.2f);
    }
    EXPECT_EQ(hammerings(), 9u);
    strike("nailD1");
    // The room ends between 4.0 s and 4.2 s after the hit, so the checks before and after bracket
    // that moment. The sparkles are counted in between to cover just that step.
    seconds(4.0f);
    auto* complete = particles("completeParticle");
    EXPECT_FALSE(complete->isActive());
    EXPECT_FALSE(node("nextButton")->isVisible());
    const size_t sparkles = countTrace("sound sound/sparkle.wav");
    seconds(0.2f);
    EXPECT_TRUE(complete->isActive());
    EXPECT_EQ(countTrace("sound sound/sparkle.wav"), sparkles + 1);
    EXPECT_TRUE(node("nextButton")->isVisible());
    EXPECT_EQ(node("nextButton")->getPosition(), Vec2(800, 500));
    EXPECT_EQ(node("hammer")->getPosition(), Vec2(-1162.98f, 381)) << "out of sight beyond the picture's left edge";
    for (const char* nail : {"nailA3", "nailB3", "nailC3", "nailD3"}) EXPECT_TRUE(node(nail)->isVisible()) << nail;
    EXPECT_EQ(hammerings(), 12u);
}
