// The garden played from the first piece of litter to the way out.
#include "GardenFixture.h"

#include <vector>

using namespace engine;

class GardenPlay : public GardenFixture {};

TEST_F(GardenPlay, EveryPlacedPieceLogsTheCountFromOneToTwentyNine) {
    collectAllLitter();
    placeBothPlanks();
    place("hati", "hatiTarget");
    std::vector<std::string> expected;
    for (int count = 1; count <= 29; ++count) expected.push_back("count " + std::to_string(count));
    // Comparing the whole list also catches a count that is missing, doubled or out of order; 29
    // is 26 pieces of litter, two planks and the hati.
    EXPECT_EQ(logs_, expected);

    tap(kToolButton1);
    hammerAllNails();
    EXPECT_EQ(logs_, expected) << "hammering counts nothing";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GardenPlay, TheNextButtonLeadsBackToTheSelectionOnlyOnceShown) {
    playToTheHammer();
    const size_t clicksBefore = countTrace("sound sound/btnclick.wav");
    tap(Vec2{800, 500});
    EXPECT_EQ(countTrace("sound sound/btnclick.wav"), clicksBefore) << "hidden: its place does nothing";
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);

    hammerAllNails();
    ASSERT_TRUE(node("nextButton")->isVisible());
    EXPECT_EQ(node("nextButton")->getPosition(), Vec2(800, 500));
    // Counted afresh after the hammering, so that the difference comes from this tap alone.
    const size_t clicks = countTrace("sound sound/btnclick.wav");
    tap(Vec2{800, 500});
    EXPECT_EQ(countTrace("sound sound/btnclick.wav"), clicks + 1);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 1u);
    // The transition lasts 0.5 s; these frames let it finish, so that the selection is the running
    // scene.
    frames(40);
    EXPECT_EQ(runningSceneName(), "SelectionScene");
}
