// The planks and the hati: locked until their turn, carried on the screen, left loose
// while the garden scrolls, and settled back into the garden when placed.
#include "GardenFixture.h"

#include <ostream>
#include <vector>

using namespace engine;

namespace {

// In the order of play, because the test compares stages with >= and so plays each step up to the
// wanted one.
enum class Stage { Start, AllLitterIn, Wood1Placed };

// The pieces whose turn has not come at a stage: with plank 1 placed, for example, plank 2 is free
// and the hati is the one still locked.
struct LockedCase {
    const char* what;
    Stage playedUpTo;
    std::vector<const char*> locked;
};
void PrintTo(const LockedCase& c, std::ostream* out) { *out << c.what; }

}  // namespace

class GardenPieces : public GardenFixture {};

class GardenLockedPiece : public GardenPieces, public testing::WithParamInterface<LockedCase> {};

TEST_P(GardenLockedPiece, DoesNothingAndPlaysNoClick) {
    if (GetParam().playedUpTo >= Stage::AllLitterIn) collectAllLitter();
    if (GetParam().playedUpTo >= Stage::Wood1Placed) place("wood1", "siterTarget");
    for (const char* name : GetParam().locked) {
        SCOPED_TRACE(name);
        // The std::string makes this compare text; two const char pointers would compare
        // addresses.
        const char* target = name == std::string("hati") ? "hatiTarget" : "siterTarget";
        viewWith(name, target);
        Node* piece = node(name);
        const Vec2 rest = piece->getPosition();
        const size_t clicksBefore = clicks();
        const size_t logsBefore = logs_.size();
        drag(onScreen(name), onScreen(target));
        EXPECT_EQ(clicks(), clicksBefore);
        EXPECT_EQ(logs_.size(), logsBefore);
        EXPECT_EQ(piece->getParent(), background());
        EXPECT_EQ(piece->getPosition(), rest);
    }
}
INSTANTIATE_TEST_SUITE_P(Garden, GardenLockedPiece,
                         testing::Values(LockedCase{"at the start", Stage::Start, {"wood1", "wood2", "hati"}},
                                         LockedCase{"before plank 1 is placed", Stage::AllLitterIn, {"wood2", "hati"}},
                                         LockedCase{"before plank 2 is placed", Stage::Wood1Placed, {"hati"}}));

TEST_F(GardenPieces, APlankSettlesOnTheSiterWithASparkleOverTheGarden) {
    collectAllLitter();
    viewWith("wood1", "siterTarget");
    // How far the garden is shifted, zero or negative: at the left end stop the background's
    // centre is at 960.
    const float scroll = background()->getPositionX() - 960;
    const size_t sparkles = countTrace("sound sound/sparkle.wav");
    down(onScreen("wood1"));
    EXPECT_EQ(node("wood1")->getParent(), background()) << "picked, not yet carried";
    // One move both carries the plank and places it: it ends at its fixed resting point, not under
    // the finger, and is a child of the garden. The count goes on from the litter, 26 + 1 = 27.
    move(onScreen("siterTarget"));
    EXPECT_EQ(node("wood1")->getParent(), background());
    EXPECT_EQ(node("wood1")->getPosition(), Vec2(1304.14f, 375.77f));
    EXPECT_EQ(logs_.back(), "count 27");
    EXPECT_TRUE(samePoint(node("starParticle")->getPosition(), Vec2(1340 + scroll, 375)))
        << "over garden point (1340, 375), shifted by the scroll";
    frames(1);
    EXPECT_EQ(countTrace("sound sound/sparkle.wav"), sparkles + 1);
    EXPECT_TRUE(node("hintHand")->isVisible());
    EXPECT_EQ(node("hintHand")->getPosition(), Vec2(1652, 288)) << "pointing at plank 2";
    // Lifting the finger hides the hand while a plank is held, as the next test shows, so the hand
    // staying here proves that placing ended the hold.
    up(onScreen("siterTarget"));
    EXPECT_TRUE(node("hintHand")->isVisible()) << "a placed plank is no longer held";
}

TEST_F(GardenPieces, APlankLeftLooseStaysOnTheScreenWhileTheGardenScrollsAndIsPlacedFromThere) {
    collectAllLitter();
    viewWith("wood1", "siterTarget");
    const Vec2 loose{300, 520};
    drag(onScreen("wood1"), loose);
    // A plank left loose belongs to the layer, so its position is a screen point and scrolling
    // does not touch it.
    ASSERT_EQ(node("wood1")->getParent(), layer());
    EXPECT_EQ(node("wood1")->getPosition(), loose);
    EXPECT_FALSE(node("hintHand")->isVisible()) << "the hand goes when the touch that held the plank ends";

    const Vec2 siterBefore = onScreen("siter");
    // 20 frames at 15 points each give the 300 below, which needs at least that much room before
    // the left end stop.
    holdScroll(kLeftButton, 20);
    EXPECT_TRUE(samePoint(onScreen("siter"), siterBefore + Vec2(300, 0)));
    EXPECT_EQ(node("wood1")->getPosition(), loose);

    const size_t clicksBefore = clicks();
    down(loose);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    move(onScreen("siterTarget"));
    up(onScreen("siterTarget"));
    EXPECT_EQ(node("wood1")->getParent(), background());
    EXPECT_EQ(node("wood1")->getPosition(), Vec2(1304.14f, 375.77f));
    EXPECT_EQ(logs_.back(), "count 27");
}

TEST_F(GardenPieces, TheHatiTurnsIntoPlaceAndTheHammerButtonStartsPulsing) {
    collectAllLitter();
    placeBothPlanks();
    EXPECT_EQ(node("toolButtons[0]")->getNumberOfRunningActions(), 0u);
    // No scrolling here, unlike in place(): the view left by plank 2 has to show both the hati and
    // its target.
    drag(onScreen("hati"), onScreen("hatiTarget"));
    EXPECT_EQ(logs_.back(), "count 29");
    EXPECT_EQ(node("hati")->getParent(), background());
    EXPECT_EQ(node("hati")->getPosition(), Vec2(1415.19f, 254.04f));
    // The hati has its final position by the end of the drag but turns over time; 0.6 s is enough
    // for the turn to finish.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(node("hati")->getRotation(), 85.86f);
    EXPECT_EQ(node("toolButtons[0]")->getNumberOfRunningActions(), 1u);
}

TEST_F(GardenPieces, APlacedHatiStillClicksAndShowsItsPlaceButStaysPut) {
    collectAllLitter();
    placeBothPlanks();
    place("hati", "hatiTarget");
    seconds(0.6f);
    const Vec2 placed = node("hati")->getPosition();
    const size_t clicksBefore = clicks();

    down(onScreen("hati"));
    frames(1);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_TRUE(node("hintHand")->isVisible());
    EXPECT_EQ(node("hintHand")->getPosition(), Vec2(1396, 362));
    // The touch was answered, as the click shows, yet moving must not carry a placed hati off to
    // the layer or count it again.
    move(400, 500);
    EXPECT_EQ(node("hati")->getParent(), background());
    EXPECT_EQ(node("hati")->getPosition(), placed);
    up(400, 500);
    EXPECT_FALSE(node("hintHand")->isVisible());
    EXPECT_EQ(logs_.back(), "count 29");
}
