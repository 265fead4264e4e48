// The home button over every room: a hold leaves, an early release does nothing, the room
// never hears a touch on it, nothing a child must touch lies under it, and the end of a
// room's playthrough marks it finished.
#include "engine/platform/headless/Dump.h"
#include "engine/platform/headless/ReplayDriver.h"
#include "host/PlayerSettings.h"
#include "scenes/common/HomeButton.h"
#include "scenes/common/SceneLayer.h"
#include "scenes/rooms/RoomTable.h"
#include "support/SceneFixture.h"

#include <fstream>
#include <set>
#include <sstream>

using engine::Node;
using engine::Rect;
using engine::ReplayCommand;
using engine::Vec2;

namespace {

constexpr int kHoldFrames = 60;  // one second
constexpr Vec2 kHome = HomeButton::kCentre;

std::vector<ReplayCommand> readReplay(const std::string& name) {
    const std::string path = std::string(TIDY_REPLAY_DIR) + "/" + name + ".replay";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = engine::parseReplay(text.str(), path, {});
    if (auto* error = std::get_if<engine::ReplayError>(&parsed)) ADD_FAILURE() << error->message;
    auto* commands = std::get_if<std::vector<ReplayCommand>>(&parsed);
    return commands ? *commands : std::vector<ReplayCommand>{};
}

Rect screenBox(const Node& node) {
    const engine::Size size = node.getContentSize();
    return node.getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// Backdrops span much of the screen, and effects take no touch: scenery, not things to touch.
bool isScenery(const Node& node) {
    const Rect box = screenBox(node);
    return box.size.width * box.size.height >= 0.2f * 960 * 640 || dynamic_cast<const engine::ParticleSystem*>(&node);
}

// What no room answers a touch on, though it reaches into the corner.
bool isNeverTouched(const std::string& room, const std::string& name) {
    static const std::set<std::pair<std::string, std::string>> kNeverTouched = {
        {"kitchenScene", "openDoor1"},  // the cupboard's doors: they open and close by themselves
        {"kitchenScene", "window1"},
    };
    return name == "hintHand" || kNeverTouched.contains({room, name});  // the hint only points
}

// Every node of the room, shown or hidden (drop points and waiting tools are hidden), that
// is not scenery, answers touches and whose box on the screen meets the home button.
void collectUnderHome(const Node& node, std::set<std::string>& found, const std::string& room) {
    for (const auto& child : node.getChildren()) {
        const Rect box = screenBox(*child);
        if (box.size.width > 0 && box.size.height > 0 && !isScenery(*child) &&
            !isNeverTouched(room, child->getName()) && box.intersectsRect(HomeButton::area()))
            found.insert(child->getName());
        collectUnderHome(*child, found, room);
    }
}

}  // namespace

class HomeButtonTest : public SceneFixture {};

class HomeButtonInRoom : public HomeButtonTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    std::string room() const { return std::string(GetParam()); }
    // Where everything of the room stands, and what it shows.
    std::string roomState() const {
        return engine::dumpSceneGraph(engine::Director::getInstance()->getRunningScene(), 0);
    }
    const SceneLayer* roomLayer() const { return dynamic_cast<const SceneLayer*>(layer()); }
};

TEST_P(HomeButtonInRoom, HeldForASecondTheRoomGoesBackToTheSelectionWithTheClickAndTheWipe) {
    start(room());
    frames();
    down(kHome);
    frames(kHoldFrames - 2);
    EXPECT_EQ(clicks(), 0u) << "left before the second was over";
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    frames();
    EXPECT_EQ(clicks(), 1u);
    frames();
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 1u);
    up(kHome);
    seconds(0.5f);
    EXPECT_EQ(runningSceneName(), "SelectionScene");
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(playerSettings().isFinished(room())) << "leaving early is not finishing";
}

TEST_P(HomeButtonInRoom, LetGoEarlyOrSlidOffNothingHappensAndTheRoomHearsNothing) {
    // The same room twice from the same seed: once left alone, once with touches on the
    // button that end early. Both must stand exactly alike at the same frame of the room.
    constexpr uint64_t kFrames = kHoldFrames * 3;
    engine::seedRandom(7);
    start(room());
    uint64_t began = director().getFrame();
    frames(kFrames);
    const std::string untouched = roomState();

    engine::seedRandom(7);
    start(room());
    began = director().getFrame();
    frames();
    down(kHome);
    frames(kHoldFrames - 5);
    EXPECT_GT(roomLayer()->homeButton()->progress(), 0.9f);
    up(kHome);  // a hair short of the second
    EXPECT_EQ(roomLayer()->homeButton()->progress(), 0) << "the ring empties";
    down(kHome);
    frames(kHoldFrames / 2);
    move(kHome.x + 200, kHome.y - 200);  // slides off: lets go, and the touch stays the button's
    frames(kHoldFrames);
    up(kHome.x + 200, kHome.y - 200);
    frames(static_cast<int>(kFrames - (director().getFrame() - began)));
    EXPECT_EQ(runningSceneName(), room());
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(roomState(), untouched);
}

TEST_P(HomeButtonInRoom, NothingToTouchLiesUnderItAtItsStart) {
    start(room());
    frames();
    std::set<std::string> under;
    collectUnderHome(*layer(), under, runningSceneName());
    EXPECT_EQ(under, std::set<std::string>{});
}

std::vector<std::string_view> roomNames() {
    std::vector<std::string_view> names;
    for (const RoomEntry& room : roomTable()) names.push_back(room.className);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Rooms, HomeButtonInRoom, ::testing::ValuesIn(roomNames()),
                         [](const auto& info) { return std::string(info.param); });

// Each room's playthrough and the room it starts in (the laundry's goes on into the hanging).
struct Playthrough {
    const char* replay;
    const char* room;
    std::vector<std::string> finished;  // the rooms whose end it reaches
};

class HomeButtonPlaythrough : public HomeButtonTest, public ::testing::WithParamInterface<Playthrough> {};

// After every step of the playthrough (while a room runs) nothing to touch is under the
// button, no touch of the child's begins on it, and at the end the room counts as finished.
TEST_P(HomeButtonPlaythrough, NothingToTouchIsUnderItAndTheEndMarksTheRoomFinished) {
    const std::vector<ReplayCommand> commands = readReplay(GetParam().replay);
    ASSERT_FALSE(commands.empty());
    engine::ReplayHooks hooks;
    hooks.print = [](const std::string&) {};
    engine::ReplayDriver driver(runtime(), hooks);
    start(GetParam().room);
    std::set<std::string> under;
    bool fingerDown = false;
    for (const ReplayCommand& command : commands) {
        const bool begins = command.kind == ReplayCommand::Kind::Down || command.kind == ReplayCommand::Kind::Drag;
        EXPECT_FALSE(begins && HomeButton::area().containsPoint(command.from)) << "line " << command.line;
        std::string error;
        ASSERT_TRUE(driver.run({command}, GetParam().replay, &error)) << error;
        if (command.kind == ReplayCommand::Kind::Down) fingerDown = true;
        if (command.kind == ReplayCommand::Kind::Up || command.kind == ReplayCommand::Kind::Cancel) fingerDown = false;
        // A tool in the hand follows the finger, which began elsewhere: only what waits counts.
        if (!fingerDown && !engine::Director::getInstance()->isTransitionRunning() && findRoom(runningSceneName()))
            collectUnderHome(*layer(), under, runningSceneName());
        EXPECT_EQ(under, std::set<std::string>{}) << "after line " << command.line;
        under.clear();
    }
    for (const std::string& finished : GetParam().finished)
        EXPECT_TRUE(playerSettings().isFinished(finished)) << finished;
    EXPECT_EQ(playerSettings().current().finishedRooms.size(), GetParam().finished.size());
}

INSTANTIATE_TEST_SUITE_P(Replays, HomeButtonPlaythrough,
                         ::testing::Values(Playthrough{"garden", "Garden", {"Garden"}},
                                           Playthrough{"bedroom", "BedRoomScene", {"BedRoomScene"}},
                                           Playthrough{"kitchen", "kitchenScene", {"kitchenScene"}},
                                           Playthrough{"washroom", "washRoomScene", {"washRoomScene"}},
                                           Playthrough{"laundry", "laundaryScene", {"laundaryScene", "HangingScene"}},
                                           Playthrough{"tvlounge", "TvLoungeScene", {"TvLoungeScene"}}),
                         [](const auto& info) { return std::string(info.param.replay); });
