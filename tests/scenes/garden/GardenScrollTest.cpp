// The wide garden under the two held scroll buttons.
#include "GardenFixture.h"

#include <map>
#include <ostream>

using namespace engine;

class GardenScroll : public GardenFixture {};

// One hold to the right, then one to the left, in a garden just entered. The background's centre
// runs from 960 at the left end stop to 0 at the right one.
struct ScrollCase {
    const char* what;
    int rightFrames;  // held on the right button first
    int leftFrames;   // then on the left one
    float x;          // the background's centre after both
};
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.what; }

class GardenScrollHeld : public GardenFixture, public testing::WithParamInterface<ScrollCase> {};

TEST_P(GardenScrollHeld, Moves15PointsAFrameUpToTheEndStops) {
    const ScrollCase& c = GetParam();
    // A count of 0 must skip the call: holdScroll would still press the button, and the touch down
    // alone runs one frame and can move the garden 15 points.
    if (c.rightFrames) holdScroll(kRightButton, c.rightFrames);
    if (c.leftFrames) holdScroll(kLeftButton, c.leftFrames);
    EXPECT_FLOAT_EQ(background()->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(background()->getPositionY(), 320);
}
// Each x is 960 less 15 points a frame, held between 0 and 960: 10 frames give 810, 64 give
// exactly 0 and 80 still 0; from there 20 frames back give 300 and 90 stop at 960.
INSTANTIATE_TEST_SUITE_P(Garden, GardenScrollHeld,
                         testing::Values(ScrollCase{"one frame to the right", 1, 0, 945},
                                         ScrollCase{"ten frames to the right", 10, 0, 810},
                                         ScrollCase{"a full scroll takes 64 frames", 64, 0, 0},
                                         ScrollCase{"the right end stop holds", 80, 0, 0},
                                         ScrollCase{"the left end stop holds from the start", 0, 5, 960},
                                         ScrollCase{"back to the left by 20 frames", 64, 20, 300},
                                         ScrollCase{"back to the left end stop", 64, 90, 960}));

TEST_F(GardenScroll, EachPressClicksOnce) {
    holdScroll(kRightButton, 5);
    holdScroll(kLeftButton, 5);
    EXPECT_EQ(countTrace("sound sound/btnclick.wav"), 2u);
}

TEST_F(GardenScroll, AFingerSlidingOffTheButtonScrollsOnUntilItIsLifted) {
    down(kRightButton);
    move(600, 400);
    move(100, 600);
    // Each touch event runs one frame, so the down and two moves make three steps. Seven more
    // frames make ten, 960 - 150 = 810.
    EXPECT_FLOAT_EQ(background()->getPositionX(), 960 - 3 * 15);
    frames(7);
    EXPECT_FLOAT_EQ(background()->getPositionX(), 960 - 10 * 15);
    up(100, 600);
    frames(10);
    EXPECT_FLOAT_EQ(background()->getPositionX(), 960 - 10 * 15) << "lifted anywhere, it stops";
}

TEST_F(GardenScroll, ACancelledTouchLeavesTheScrollArmedUntilTheNextTouchEnds) {
    down(kRightButton);
    cancel(kRightButton);
    frames(10);
    // The touch down, the cancel and ten frames make 12 steps; the next down and move bring it to
    // 14, which is 960 - 210 = 750.
    EXPECT_FLOAT_EQ(background()->getPositionX(), 960 - 12 * 15) << "it scrolls on after the cancel";

    down(500, 500);
    move(520, 500);
    EXPECT_FLOAT_EQ(background()->getPositionX(), 960 - 14 * 15) << "and on through the next touch";
    up(520, 500);
    frames(5);
    EXPECT_FLOAT_EQ(background()->getPositionX(), 960 - 14 * 15) << "until that touch ends";
}

TEST_F(GardenScroll, TheGardenScrollsWithItsChildrenAndTheScreenSpritesStayPut) {
    // The first list hangs on the background and shifts left by 30 x 15 = 450 points; the second
    // does not, so its screen points must be unchanged.
    const char* inGarden[] = {"slide",    "siter",  "wood1",  "hati",       "items[0]",
                              "hintHand", "hammer", "nailA1", "siterTarget"};
    const char* onScreenOnly[] = {"basket",         "scrollRightButton", "scrollLeftButton", "nextButton",
                                  "toolButtons[0]", "starParticle",      "completeParticle"};
    std::map<std::string, Vec2> before;
    for (const char* name : inGarden) before[name] = onScreen(name);
    for (const char* name : onScreenOnly) before[name] = onScreen(name);

    holdScroll(kRightButton, 30);
    for (const char* name : inGarden) EXPECT_TRUE(samePoint(onScreen(name), before[name] - Vec2(450, 0))) << name;
    for (const char* name : onScreenOnly) EXPECT_TRUE(samePoint(onScreen(name), before[name])) << name;
}
