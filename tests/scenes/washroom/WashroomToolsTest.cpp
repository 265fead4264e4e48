/*
 * Plays the washroom's cleaning stages, where broom, paint tool, wiper and shower each clean their
 * own dirt and enough of it gone unlocks the next button, up to the one that leaves for
 * SelectionScene. A test first plays the room to a stage, then takes the tool with the touch still
 * down, and then rubs: each move over a spot takes 10 off its opacity, and the 25th hides it.
 * Lifting the finger puts the tool away, so it must be taken again before more rubbing. Progress
 * is read from visibility, opacity, the sparkle sounds and the number of actions running on the
 * buttons.
 */
#include "scenes/washroom/WashroomFixture.h"

#include <functional>
#include <ostream>
#include <vector>

using namespace engine;

class WashroomTools : public WashroomFixture {};

// One dirt sprite and the tool that cleans it, reached by playing the room that far.
struct DirtCase {
    const char* label;
    // Pointers to members let each row choose its own stage and tool; they must be public in
    // WashroomFixture, since the rows are built outside any class.
    void (WashroomFixture::*reach)();
    // Called after reach, and leaves the touch down on the tool, so that moves can follow without
    // another down.
    void (WashroomFixture::*hold)();
    // The node's name; for a list member it carries the index, as in "cobwebs[0]".
    const char* dirt;
    Vec2 toolPoint;  // a point that puts the dirt, and no other dirt, under the tool
};
void PrintTo(const DirtCase& c, std::ostream* out) { *out << c.label; }

class WashroomDirt : public WashroomTools, public testing::WithParamInterface<DirtCase> {};

TEST_P(WashroomDirt, TheTwentyFifthMoveUnderItsToolCleansIt) {
    const DirtCase& c = GetParam();
    (this->*c.reach)();
    (this->*c.hold)();
    // Stays valid to the end of the test, because cleaned dirt is hidden and not removed from the
    // scene.
    const Sprite* dirt = sprite(c.dirt);
    const size_t sparklesBefore = sparkles();
    // 24 moves take 240 from 255 and leave 15, one move short of clean.
    rub(c.toolPoint, kMovesToClean - 1);
    EXPECT_TRUE(dirt->isVisible());
    EXPECT_EQ(dirt->getOpacity(), 15);
    EXPECT_EQ(sparkles(), sparklesBefore);
    EXPECT_EQ(at("starParticle"), dirt->getPosition());  // moved along, not restarted
    move(c.toolPoint);
    EXPECT_FALSE(dirt->isVisible());
    // 255 - 25 * 10 = 5: the spot is hidden with a little opacity left, so a test for clean dirt
    // should ask isVisible(), not look for zero.
    EXPECT_EQ(dirt->getOpacity(), 5);
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_TRUE(particles("starParticle")->isActive());
}

INSTANTIATE_TEST_SUITE_P(Tools, WashroomDirt,
                         testing::Values(DirtCase{"broom_cobweb", &WashroomFixture::reachTheBroom,
                                                  &WashroomFixture::holdBroom, "cobwebs[0]", kCobwebs[0]},
                                         DirtCase{"paint_stain", &WashroomFixture::reachThePaint,
                                                  &WashroomFixture::holdPaint, "wallStains[1]", kWallStains[1]},
                                         DirtCase{"wiper_puddle", &WashroomFixture::reachTheWiper,
                                                  &WashroomFixture::holdWiper, "floorWater2", kFloorWater2},
                                         DirtCase{"wiper_mud", &WashroomFixture::reachTheWiper,
                                                  &WashroomFixture::holdWiper, "floorMud", kFloorMud},
                                         DirtCase{"shower_crack", &WashroomFixture::reachTheShower,
                                                  &WashroomFixture::holdShower, "cracks[1]", kCracks[1]},
                                         DirtCase{"shower_germ",
                                                  &WashroomFixture::reachTheShower,
                                                  &WashroomFixture::holdShower,
                                                  "germs[2]",
                                                  {720, 300}}),
                         [](const auto& info) { return std::string(info.param.label); });

// How many of a kind must go before the next tool's button answers.
struct UnlockCase {
    const char* label;
    void (WashroomFixture::*reach)();
    void (WashroomFixture::*hold)();
    // Needs at least two entries: all but the last are cleaned while the button must stay locked,
    // and the last one unlocks it.
    std::vector<Vec2> spots;  // cleaned in this order
    Vec2 nextButton;
    // The sprite that the button brings out, and also the key by which the test picks the button's
    // node.
    const char* nextTool;
};
void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.label; }

class WashroomUnlock : public WashroomTools, public testing::WithParamInterface<UnlockCase> {};

TEST_P(WashroomUnlock, TheNextButtonAnswersOnlyOnceEnoughIsClean) {
    const UnlockCase& c = GetParam();
    (this->*c.reach)();
    (this->*c.hold)();
    // Cleans all but the last spot in a single touch, 25 moves on each.
    for (size_t i = 0; i + 1 < c.spots.size(); ++i) rub(c.spots[i], kMovesToClean);
    // The finger has to be lifted before the button can be tapped, and it is lifted where it last
    // rubbed, the last spot but one.
    up(c.spots[c.spots.size() - 2]);
    tap(c.nextButton);
    EXPECT_FALSE(sprite(c.nextTool)->isVisible()) << "unlocked one too early";

    (this->*c.hold)();
    // The lift above hid the tool, so it has been fetched again; the earlier spots still count
    // towards the unlocking.
    rub(c.spots.back(), kMovesToClean);
    up(c.spots.back());
    // The names are compared as std::string because == on two const char* would compare addresses.
    // At least one action is asked for, since further moves can add more pulses to a button.
    EXPECT_GE(node(c.nextTool == std::string("shower")  ? "showerButton"
                   : c.nextTool == std::string("wiper") ? "wiperButton"
                                                        : "paintButton")
                  ->getNumberOfRunningActions(),
              1u);
    tap(c.nextButton);
    EXPECT_TRUE(sprite(c.nextTool)->isVisible());
}

// What unlocks is a number cleaned, not the whole set: the stain row skips wallStains[3], and the
// wiper row leaves the mud lying.
INSTANTIATE_TEST_SUITE_P(Chain, WashroomUnlock,
                         testing::Values(UnlockCase{"fourth_cobweb_unlocks_the_paint",
                                                    &WashroomFixture::reachTheBroom,
                                                    &WashroomFixture::holdBroom,
                                                    {kCobwebs[0], kCobwebs[1], kCobwebs[2], kCobwebs[3]},
                                                    kPaintButton,
                                                    "paintTool"},
                                         UnlockCase{"fourth_stain_unlocks_the_wiper",
                                                    &WashroomFixture::reachThePaint,
                                                    &WashroomFixture::holdPaint,
                                                    {kWallStains[0], kWallStains[1], kWallStains[2], kWallStains[4]},
                                                    kWiperButton,
                                                    "wiper"},
                                         UnlockCase{"second_floor_spot_unlocks_the_shower",
                                                    &WashroomFixture::reachTheWiper,
                                                    &WashroomFixture::holdWiper,
                                                    {kFloorWater, kFloorWater2},
                                                    kShowerButton,
                                                    "shower"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WashroomTools, EveryMoveOverACobwebPastTheFourthAddsAPulseUntilThePaintIsTaken) {
    reachTheBroom();
    holdBroom();
    cleanWith(kCobwebs, 4);
    // The pulse started by the move that finished the fourth cobweb.
    EXPECT_EQ(node("paintButton")->getNumberOfRunningActions(), 1u);
    down(at("broom"));
    // The cobweb is hidden by now, but its place still counts as under the broom, so each of the
    // three moves adds a pulse.
    rub(kCobwebs[0], 3);  // over a swept cobweb's place
    const Vec2 clearOfCobwebs{300, 300};
    move(clearOfCobwebs);
    // 1 + 3 = 4 pulses side by side; the move to the clear point added none.
    EXPECT_EQ(node("paintButton")->getNumberOfRunningActions(), 4u);
    up(clearOfCobwebs);
    holdPaint();
    EXPECT_EQ(node("paintButton")->getNumberOfRunningActions(), 1u);  // only the settling scale
    frames(7);
    EXPECT_EQ(node("paintButton")->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node("paintButton")->getScale(), 1.0f);
}

TEST_F(WashroomTools, PastTheFourthStainEachMoveSettlesThePaintButtonAndPulsesTheWiperButton) {
    reachTheWiper();
    EXPECT_EQ(node("wiperButton")->getNumberOfRunningActions(), 1u);
    holdPaint();
    rub(kWallStains[0], 2);
    // The pulse from the unlocking and one for each of the two moves: 1 + 2 = 3.
    EXPECT_EQ(node("wiperButton")->getNumberOfRunningActions(), 3u);
    // Two moves, yet one action: the settling scale replaces the one before it, while the wiper
    // button's pulses pile up.
    EXPECT_EQ(node("paintButton")->getNumberOfRunningActions(), 1u);  // the 0.5 s scale back to 1
    up(kWallStains[0]);
    holdWiper();
    EXPECT_EQ(node("wiperButton")->getNumberOfRunningActions(), 1u);
}

// Unlike the broom and the paint tool, the wiper needs no dirt under it to pulse again.
TEST_F(WashroomTools, PastTheSecondFloorSpotEveryWiperMoveAddsAPulseUntilTheShowerIsTaken) {
    reachTheShower();
    EXPECT_EQ(node("showerButton")->getNumberOfRunningActions(), 1u);
    holdWiper();
    const Vec2 clearOfTheFloorSpots{300, 400};
    rub(clearOfTheFloorSpots, 3);
    // 1 + 3 = 4, although the point touches none of the floor spots.
    EXPECT_EQ(node("showerButton")->getNumberOfRunningActions(), 4u);
    up(clearOfTheFloorSpots);
    holdShower();
    EXPECT_EQ(node("showerButton")->getNumberOfRunningActions(), 1u);  // only the settling scale
}

// The broom, the paint tool and the wiper wait hidden at the origin; none answers there,
// before or after its button unlocks, until the button has brought it out.
TEST_F(WashroomTools, ToolsWaitingHiddenAtTheOriginAnswerNoTouchThere) {
    // Both rounds run in the same scene, so the counts are read afresh in each: playing on to the
    // broom adds clicks and logs of its own.
    for (bool unlocked : {false, true}) {
        if (unlocked) reachTheBroom();
        const size_t clicksBefore = clicks();
        const std::vector<std::string> logsBefore = logs_;
        down(10, 10);
        // Enough moves to clean the cobweb, so a hidden broom that had been picked up would give
        // itself away here as well as by its position.
        rub(kCobwebs[4], kMovesToClean);
        up(kCobwebs[4]);
        EXPECT_EQ(clicks(), clicksBefore) << unlocked;
        EXPECT_TRUE(sprite("cobwebs[4]")->isVisible()) << unlocked;
        EXPECT_EQ(at("broom"), Vec2(0, 0)) << unlocked;
        EXPECT_EQ(logs_, logsBefore) << unlocked;
    }
}

TEST_F(WashroomTools, AToolPutDownIsHiddenWhereItIsAndItsButtonBringsItBackToItsStart) {
    reachTheBroom();
    holdBroom();
    move(kEmptyWall);
    up(kEmptyWall);
    EXPECT_FALSE(sprite("broom")->isVisible());
    // Putting it down does not send it back; the button alone resets its position.
    EXPECT_EQ(at("broom"), kEmptyWall);
    tap(kBroomButton);
    EXPECT_TRUE(sprite("broom")->isVisible());
    EXPECT_EQ(at("broom"), kBroomBroughtOut);
}

// The mud is laid on the first puddle: the wiper only ever wipes the puddle.
TEST_F(WashroomTools, AWiperOverTwoSpotsWipesOnlyTheFirstEvenOnceItIsGone) {
    reachTheWiper();
    // Put by hand at the puddle's place, so that one wiper position covers both.
    node("floorMud")->setPosition(kFloorWater);
    holdWiper();
    // 30 moves: 25 finish the puddle and 5 go on over its hidden sprite, which still keeps the mud
    // from being wiped.
    rub(kFloorWater, kMovesToClean + 5);
    EXPECT_FALSE(sprite("floorWater")->isVisible());
    EXPECT_TRUE(sprite("floorMud")->isVisible());
    EXPECT_EQ(sprite("floorMud")->getOpacity(), 255);
}

TEST_F(WashroomTools, TheShowerButtonIsSilentAndTheShowerSpraysWhileHeld) {
    reachTheShower();
    const size_t clicksBefore = clicks();
    tap(kShowerButton);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_TRUE(sprite("shower")->isVisible());
    EXPECT_EQ(at("shower"), kShowerBroughtOut);
    // The click and the spray come from touching the shower itself, not from the button that
    // brought it out.
    down(kShowerBroughtOut);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_TRUE(particles("showerSpray")->isActive());
    move(kEmptyWall);
    up(kEmptyWall);
    EXPECT_FALSE(particles("showerSpray")->isActive());
    EXPECT_FALSE(sprite("shower")->isVisible());
}

TEST_F(WashroomTools, ACancelledTouchKeepsTheShowerOutAndSpraying) {
    reachTheShower();
    holdShower();
    move(kEmptyWall);
    // A lift here would hide the shower and stop the spray; a cancel does neither and leaves it
    // where the last move took it.
    cancel(kEmptyWall);
    EXPECT_TRUE(sprite("shower")->isVisible());
    EXPECT_TRUE(particles("showerSpray")->isActive());
    EXPECT_EQ(at("shower"), kEmptyWall);
}

TEST_F(WashroomTools, TheThirdCrackShowsTheNextButtonAndTheLastTwoDoNotShowItAgain) {
    reachTheShower();
    holdShower();
    const size_t sparklesBefore = sparkles();
    rub(kCracks[0], kMovesToClean);
    rub(kCracks[1], kMovesToClean);
    EXPECT_FALSE(sprite("nextButton")->isVisible());
    // Crack 4 is taken as the third because it lies clear of the germs: a germ washed away here
    // would add a sparkle to the count below.
    rub(kCracks[4], kMovesToClean);
    EXPECT_TRUE(sprite("nextButton")->isVisible());
    EXPECT_EQ(at("nextButton"), kNextButtonShown);
    // Three cracks and one for the button appearing: 3 + 1 = 4.
    EXPECT_EQ(sparkles(), sparklesBefore + 4);

    rub({795, 240}, kMovesToClean);  // the cracks on the cistern and at the toilet's foot
    EXPECT_FALSE(sprite("cracks[2]")->isVisible());
    EXPECT_FALSE(sprite("cracks[3]")->isVisible());
    frames();
    // The same point also has the germs under the shower, so 25 moves there clean seven sprites at
    // once.
    EXPECT_EQ(sparkles(), sparklesBefore + 4 + 2 + 5);  // two cracks and the five germs, no button
}

TEST_F(WashroomTools, AShowerLeftOverTheToiletWashesTheGermsDuringLaterMovesOfAnyTouch) {
    reachTheShower();
    holdShower();
    rub(kOverTheGerms, 10);
    up(kOverTheGerms);
    EXPECT_FALSE(sprite("shower")->isVisible());
    // 255 - 10 * 10 = 155, so each germ needs 15 more moves.
    EXPECT_EQ(sprite("germs[0]")->getOpacity(), 155);
    down(at("broom"));  // the broom, hidden where it was put down
    // The finger is far from the toilet and on another tool, yet 10 + 15 = 25 moves finish the
    // germs: what matters is where the hidden shower stands, not what the touch holds.
    rub({300, 300}, kMovesToClean - 10);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(sprite(entry("germs", i))->isVisible()) << i;
    EXPECT_FALSE(sprite("nextButton")->isVisible());  // they count for nothing
}

TEST_F(WashroomTools, TheNextButtonAnswersOnlyOnceShown) {
    tap(kNextButtonShown);
    // The transition takes 0.5 s, 30 frames, so 40 would have carried it through had the tap been
    // answered.
    frames(40);
    // countTrace compares the whole line after the frame number, so this text must match the trace
    // exactly, or the zero would prove nothing; the same text is found once below.
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    EXPECT_EQ(clicks(), 0u);
    reachTheShower();
    holdShower();
    for (int crack : {0, 1, 4}) rub(kCracks[crack], kMovesToClean);
    // Ends the rubbing, so that the tap on the button is a touch of its own.
    up(kCracks[4]);
    tap(kNextButtonShown);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 1u);
    frames(40);
    // Read after the transition has ended, when the new scene has taken over as the running one.
    EXPECT_EQ(runningSceneName(), "SelectionScene");
}
