// The TV lounge as it is built, the remote and the way out.
#include "TvLoungeFixture.h"

#include <string>
#include <vector>

using namespace engine;

// Looks at the room as the fixture leaves it after starting the scene, then at what a first tap or
// two changes. The draw order, the resting places and the hidden pieces are read straight from the
// layer and compared with the fixture's own tables. The tests of the remote tap it, let a chosen
// time run, and read its position, its turn and the screen's opacity at that moment. SetUp starts
// the scene anew for each test, so none relies on what another did.
class TvLoungeLayout : public TvLoungeFixture {};

// Draw order is z-order, then creation order among equal z.
TEST_F(TvLoungeLayout, DrawsEveryMemberInZOrderThenCreationOrder) {
    // The message reads errors_[0] only when the check fails, and then the list has at least one
    // entry, so an empty list is not indexed.
    EXPECT_TRUE(errors_.empty()) << errors_[0];
    std::vector<std::string> expected = {"background", "sofa", "table",  "tableHand", "window",  "lamp",    "vase",
                                         "remote",     "tv",   "stairs", "basket",    "cushion", "stairArm"};
    // These indexes count from 0, while item(n), cobweb(n) and stain(n) in the fixture count from
    // 1.
    for (const char* list : {"cobwebs", "wallStains"})
        for (int i = 0; i < 4; ++i) expected.push_back(entry(list, i));
    for (int i = 0; i < 13; ++i) expected.push_back(entry("items", i));
    for (const char* name : {"broomButton", "paintButton", "chair", "tvScreen", "broom", "paintTool", "basketFront",
                             "hintHand", "nextButton", "starParticle"})
        expected.push_back(name);

    // Whole lists are compared, so an extra, missing or unnamed child fails here as surely as two
    // that changed places.
    std::vector<std::string> drawn;
    for (const auto& child : layer()->getChildren()) drawn.push_back(child->getName());
    EXPECT_EQ(drawn, expected);
}

TEST_F(TvLoungeLayout, StartsWithEveryTaskOpenAndTheToolsHiddenAtTheOrigin) {
    for (int n = 1; n <= kItemCount; ++n) EXPECT_TRUE(standsAt(item(n), kItems[n - 1]));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(standsAt(cobweb(n), kCobwebs[n - 1]));
        EXPECT_TRUE(standsAt(stain(n), kWallStains[n - 1]));
        EXPECT_EQ(cobweb(n)->getOpacity(), 255);
        EXPECT_EQ(stain(n)->getOpacity(), 255);
    }
    for (const char* name : {"nextButton", "broom", "paintTool", "hintHand"}) {
        EXPECT_FALSE(sprite(name)->isVisible()) << name;
        EXPECT_TRUE(standsAt(node(name), {0, 0}));
    }
    EXPECT_EQ(sprite("tvScreen")->getOpacity(), 255);
    EXPECT_FALSE(star()->isActive());
    seconds(0.2f);
    EXPECT_FLOAT_EQ(sprite("broom")->getRotation(), 40) << "held tilted from the start";
}

// The hidden broom and paint tool wait there too, and answer no more than the button.
TEST_F(TvLoungeLayout, TheHiddenNextButtonsPlaceAtTheOriginKeepsTheChildInTheRoom) {
    tap({10, 10});
    EXPECT_EQ(clicks(), 0u);
    // 0.6 s is longer than the 0.5 s transition named below, so a change of scene set off by the
    // tap would have had time to show.
    seconds(0.6f);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    EXPECT_EQ(runningSceneName(), "TvLoungeScene");
}

// Counted from the tap: at 0.5 s the remote is at its highest point with the screen still lit, at
// 1.1 s the screen is dark, and at 1.4 s the remote lies at y 160, turned by 5 degrees.
TEST_F(TvLoungeLayout, TheRemoteRisesOntoTheTableAndTheTelevisionGoesOut) {
    tap(kRemote);
    EXPECT_EQ(clicks(), 1u);
    seconds(0.5f);
    EXPECT_TRUE(standsAt(node("remote"), {640, 180}));
    EXPECT_EQ(sprite("tvScreen")->getOpacity(), 255) << "the picture waits another half second";
    seconds(0.6f);
    EXPECT_EQ(sprite("tvScreen")->getOpacity(), 0);
    seconds(0.3f);
    EXPECT_TRUE(standsAt(node("remote"), {640.6f, 160}));
    EXPECT_FLOAT_EQ(sprite("remote")->getRotation(), 5);
}

TEST_F(TvLoungeLayout, TappingTheRemoteAgainStartsItsMovesFromWhereItStands) {
    tap(kRemote);
    seconds(2);
    tap({640.6f, 160});
    EXPECT_EQ(clicks(), 2u);
    // Catches the remote in mid-rise. Starting from the table it is between y 160 and 180, while
    // an even rise from the floor, about y 12, would be near (12 + 180) / 2 = 96 at half way.
    frames(15);
    const Vec2 halfway = at("remote");
    EXPECT_GT(halfway.y, 160);
    EXPECT_LT(halfway.y, 180) << "it rises from the table, not from the floor";
    seconds(2);
    EXPECT_TRUE(standsAt(node("remote"), {640.6f, 160}));
    EXPECT_EQ(sprite("tvScreen")->getOpacity(), 0) << "the picture stays out";
}
