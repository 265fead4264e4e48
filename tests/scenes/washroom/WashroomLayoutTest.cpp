/*
 * Checks the washroom as it is built, before any task is played. The tests look up the layer's
 * children by name and compare their places, sizes, visibility and draw order with the fixture's
 * tables and with each other. The last test ties the pictures to the fixed points that the playing
 * helpers touch, so a picture of another size or place fails here and not only somewhere in the
 * middle of a longer game. Apart from one short wait for the broom's turn, no time is played.
 */
#include "scenes/washroom/WashroomFixture.h"

#include <algorithm>
#include <vector>

using namespace engine;

class WashroomLayout : public WashroomFixture {
protected:
    // The index of a named child of the layer in draw order.
    long drawIndex(const std::string& name) const {
        const auto& children = layer()->getChildren();
        // The first child with the name wins, so an empty name finds the earliest unnamed child. A
        // name that is not there gives -1, which is below every real index.
        const auto found =
            std::find_if(children.begin(), children.end(), [&](const auto& child) { return child->getName() == name; });
        return found == children.end() ? -1 : found - children.begin();
    }
};

TEST_F(WashroomLayout, BuildsEveryMemberFromThePackWithEveryTaskOpen) {
    // Compared with an empty list rather than asked whether it is empty, so a failure prints the
    // errors themselves.
    EXPECT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(host->count(HostMethod::HideAddBanner), 0u);
    // For the four lists only the last entry is named: wallStains[6] stands for seven stains, and
    // index 4 for five cracks, germs or cobwebs.
    for (const char* name :
         {"background",     "toilet",         "sink",         "tub",           "sinkButton",  "sinkWater",
          "sinkLayer",      "sinkWaterLayer", "sinkWrinkle",  "bathWrinkle",   "bathButton",  "bathWater",
          "bathWaterLayer", "bathLayer",      "tubTaps",      "mirror",        "floorWater",  "floorWater2",
          "floorMud",       "towelTarget",    "thingsTarget", "broomButton",   "paintButton", "showerButton",
          "wiperButton",    "showerSpray",    "starParticle", "wallStains[6]", "cracks[4]",   "germs[4]",
          "cobwebs[4]"})
        EXPECT_NE(node(name), nullptr) << name;
    for (const ThingCase& thing : kThings) {
        EXPECT_EQ(sprite(thing.name)->getTag(), kOnTheFloor) << thing.name;
        EXPECT_EQ(at(thing.name), thing.onTheFloor) << thing.name;
    }
    for (const char* hidden : {"broom", "paintTool", "shower", "wiper", "hintHand", "nextButton"})
        EXPECT_FALSE(sprite(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(particles("starParticle")->isActive());
    EXPECT_FALSE(particles("showerSpray")->isActive());
    // Exactly one action must be running on each plug from the start; a second one started on top
    // would give 2.
    EXPECT_EQ(sprite("sinkButton")->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(sprite("bathButton")->getNumberOfRunningActions(), 1u);
}

TEST_F(WashroomLayout, HiddenToolsWaitAtTheOriginAndTheShowerInTheMiddleWithItsSprayBelowTheHead) {
    for (const char* tool : {"broom", "paintTool", "wiper"}) EXPECT_EQ(at(tool), Vec2(0, 0)) << tool;
    EXPECT_EQ(at("shower"), Vec2(400, 200));
    const Node* spray = node("showerSpray");
    // The spray is a child of the shower, so its position is measured from the shower and it moves
    // along when the tool is carried.
    EXPECT_EQ(spray->getParent(), node("shower"));
    EXPECT_EQ(spray->getPosition(), kSprayInShower);
    EXPECT_FLOAT_EQ(spray->getRotation(), 180);
    // The turn is read after 0.2 s of play, not straight after the scene is built.
    seconds(0.2f);
    EXPECT_FLOAT_EQ(node("broom")->getRotation(), 180);  // held bristles up
}

TEST_F(WashroomLayout, TheTapsAreDrawnTwiceAtOnePlace) {
    int taps = 0;
    for (const auto& child : layer()->getChildren()) {
        // The layer also holds children that are not sprites, such as the particles; for those the
        // cast gives null and they are passed over.
        const auto* picture = dynamic_cast<const Sprite*>(child.get());
        // The copy has no name, so it is recognised by having the same position and picture size
        // as the named taps.
        if (picture && picture->getPosition() == kTubTaps &&
            picture->getContentSize() == node("tubTaps")->getContentSize())
            ++taps;
    }
    EXPECT_EQ(taps, 2);
    // The empty name finds the first unnamed child, which must be drawn before the named taps.
    EXPECT_LT(drawIndex(""), drawIndex("tubTaps"));  // the member is the later one
}

TEST_F(WashroomLayout, TheDirtIsDrawnOverEveryOtherPlainSpriteAndUnderTheToolsAndTargets) {
    // The dirt is taken as one block from wallStains[0] to germs[4]: what belongs below is
    // compared with its first entry, what belongs above with its last.
    const long firstDirt = drawIndex("wallStains[0]");
    for (const char* below : {"background", "toilet", "sink", "mirror", "thing9", "nextButton", "hintHand"})
        EXPECT_LT(drawIndex(below), firstDirt) << below;
    // Within the block the cracks come before the cobwebs and the cobwebs before the germs.
    EXPECT_LT(drawIndex("cracks[0]"), drawIndex("cobwebs[0]"));
    EXPECT_LT(drawIndex("cobwebs[4]"), drawIndex("germs[0]"));
    for (const char* above : {"broom", "shower", "wiper", "paintTool", "towelTarget", "thingsTarget"})
        EXPECT_GT(drawIndex(above), drawIndex("germs[4]")) << above;
}

TEST_F(WashroomLayout, TheTargetsHaveTheirFixedSizes) {
    // The targets are not visible, so a wrong size would not be noticed on the screen; it would
    // only change where things can be brought.
    EXPECT_EQ(node("towelTarget")->getContentSize(), Size(121, 108));
    EXPECT_EQ(node("thingsTarget")->getContentSize(), Size(150, 150));
    EXPECT_FALSE(sprite("towelTarget")->isVisible());
    EXPECT_FALSE(sprite("thingsTarget")->isVisible());
}

// The pictures fit the fixed points: a thing lying on the floor is clear of its target,
// and each plug is where the hand's fingertip points once the bath or the sink answers.
TEST_F(WashroomLayout, PicturesFitTheFixedPoints) {
    // The fingertip is the middle of the hand picture's lower edge, half its height from the
    // centre, and it swings to the left as the hand turns clockwise. For a height of 100 at 45
    // degrees the reach is 50, so the tip is 50 × 0.707, about 35 points, left of the centre and
    // 35 below it.
    auto fingertip = [&](Vec2 hand, float degrees) {
        const float radians = degrees * 3.14159265f / 180;
        const float reach = node("hintHand")->getContentSize().height / 2;
        return Vec2(hand.x - reach * std::sin(radians), hand.y - reach * std::cos(radians));
    };
    for (const ThingCase& thing : kThings) {
        const Rect target = node(thing.target)->getBoundingBox();
        // Whole boxes are compared, not centres, so a thing that only reaches into its target with
        // an edge fails too.
        EXPECT_FALSE(node(thing.name)->getBoundingBox().intersectsRect(target)) << thing.name;
    }
    EXPECT_TRUE(node("bathButton")->getBoundingBox().containsPoint(fingertip(kBathHint, kControlHintAngle)));
    EXPECT_TRUE(node("sinkButton")->getBoundingBox().containsPoint(fingertip(kSinkHint, kControlHintAngle)));
    // These are the points drainBath() and drainSink() tap. If a plug's picture no longer covered
    // its point, every test that plays past the plugs would be stuck there.
    EXPECT_TRUE(node("bathButton")->getBoundingBox().containsPoint(kBathPlug));
    EXPECT_TRUE(node("sinkButton")->getBoundingBox().containsPoint(kSinkPlug));
}
