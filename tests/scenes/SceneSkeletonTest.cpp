/*
 * Checks what all scenes have in common: how a layer is wrapped in a scene, how keys are handled,
 * and whether the room table and the scene registry agree with the scenes they name. Two tiny
 * layers stand in for real ones where only the wrapping or the keys matter. The table and registry
 * tests loop over every entry, and those that run scenes reset the director after each one.
 */
#include "scenes/common/SceneLayer.h"
#include "scenes/rooms/RoomTable.h"
#include "support/SceneFixture.h"

#include <set>

using namespace engine;

namespace {
// createSceneWith() must turn this false into a null scene and one logged error that names the
// class.
struct FailingLayer : SceneLayer {
    bool init() override { return false; }
};
struct KeyedLayer : SceneLayer {
    bool init() override { return beginInit({false, Keys::Listener}); }
};
}  // namespace

class SceneSkeleton : public SceneFixture {};

TEST_F(SceneSkeleton, ALayerThatFailsToInitialiseGivesNoSceneAndNoCrash) {
    EXPECT_EQ(SceneLayer::createSceneWith<FailingLayer>("FailingLayer"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("FailingLayer"), std::string::npos);
}

TEST_F(SceneSkeleton, TheSceneAndItsLayerCarryTheClassName) {
    auto scene = SceneLayer::createSceneWith<KeyedLayer>("KeyedLayer");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "KeyedLayer");
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0]->getName(), "KeyedLayer");
}

// Three keys give three identical log lines, so A and Space log the back button text as well; only
// Back reaches the host.
TEST_F(SceneSkeleton, EveryKeyLogsAndOnlyBackOpensTheExitDialogue) {
    director().runWithScene(SceneLayer::createSceneWith<KeyedLayer>("KeyedLayer"));
    runtime().keyReleased(KeyCode::A);
    runtime().keyReleased(KeyCode::Space);
    frames();
    EXPECT_EQ(host->count(HostMethod::ShowExitDialogue), 0u);
    runtime().keyReleased(KeyCode::Back);
    frames();
    EXPECT_EQ(host->count(HostMethod::ShowExitDialogue), 1u);
    EXPECT_EQ(logs_, (std::vector<std::string>(3, "You pressed back button")));
}

TEST_F(SceneSkeleton, TheRoomTableListsEveryRoomOnceInPageOrder) {
    std::set<std::string_view> names;
    int page = 0;
    for (const RoomEntry& room : roomTable()) {
        EXPECT_TRUE(names.insert(room.className).second) << room.className << " twice";
        // `page` is raised before the comparison, so the rooms must be numbered 1, 2, 3 and so on
        // up to 7, in table order and without a gap.
        EXPECT_EQ(room.page, ++page) << room.className;
        // Compares addresses: the lookup must lead to the table's own entry, not to an equal copy.
        EXPECT_EQ(findRoom(room.className), &room);
        EXPECT_TRUE(isSceneName(room.exit.destination)) << room.className;
    }
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(findRoom("MainScene"), nullptr);
}

// Every room of the table is built, draws all its assets, stays put when the place of its
// still hidden next button is touched, and leaves by the button once shown to its destination.
TEST_F(SceneSkeleton, EveryRoomBuildsLoadsItsAssetsAndLeavesOnlyByItsShownNextButton) {
    for (const RoomEntry& room : roomTable()) {
        SCOPED_TRACE(std::string(room.className));
        errors_.clear();
        trace_.clear();
        start(std::string(room.className));
        frames(5);
        EXPECT_TRUE(errors_.empty()) << (errors_.empty() ? "" : errors_[0]);
        auto* button = dynamic_cast<Sprite*>(node("nextButton"));
        ASSERT_NE(button, nullptr);
        const Rect box = button->getBoundingBox();
        // The bounding box is in the parent's coordinates, so its centre is converted to a world
        // point before it is tapped.
        const Vec2 centre =
            button->getParent()->convertToWorldSpace({(box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2});
        tap(centre);
        // The transition lasts 0.5 s, which is 30 frames; by frame 31 a wrongly started one would
        // also show in the running scene's name.
        frames(31);
        const std::string leaving = "transition progress-horizontal 0.5 " + std::string(room.exit.destination);
        EXPECT_EQ(countTrace(leaving), 0u);
        EXPECT_EQ(runningSceneName(), room.className);
        // Shown by hand instead of playing the room to its end. The second tap hits the same
        // point, so visibility is the only difference between staying and leaving.
        button->setVisible(true);
        tap(centre);
        frames(31);
        EXPECT_EQ(countTrace(leaving), 1u);
        EXPECT_EQ(runningSceneName(), room.exit.destination);
        // The next room starts from a reset director with a new view of the same size, not from
        // the scene this one left running.
        director().reset();
        director().setOpenGLView(std::make_unique<View>("test", Size(960, 640)));
    }
}

// Asks the game itself for what it loads: every scene is built and run for a moment, and
// any picture, sound, font or particle description it cannot load fails the test.
TEST_F(SceneSkeleton, EverySceneLoadsAllItsAssets) {
    for (const SceneEntry& entry : sceneRegistry()) {
        errors_.clear();
        start(std::string(entry.name));
        frames(5);
        EXPECT_TRUE(errors_.empty()) << entry.name << ": " << (errors_.empty() ? "" : errors_[0]);
        director().reset();
        director().setOpenGLView(std::make_unique<View>("test", Size(960, 640)));
    }
}

TEST_F(SceneSkeleton, EverySceneNameIsRegisteredOnceAndBuildsItsOwnClass) {
    std::set<std::string_view> names;
    for (const SceneEntry& entry : sceneRegistry()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
        auto scene = entry.create();
        ASSERT_NE(scene, nullptr) << entry.name;
        // A registry entry that builds another entry's class is caught here, because the scene
        // carries its layer's class name.
        EXPECT_EQ(scene->getName(), entry.name);
    }
    EXPECT_EQ(names.size(), 10u);
}
