// A scene change waits while the pack's files it needs are on their way (the browser page
// writes them after the start), with the loading bar over the scene, and goes once they are in.
#include "engine/assets/PackManifest.h"
#include "scenes/common/PackWait.h"
#include "scenes/frontend/FrontendFixture.h"

#include <string>

using namespace engine;

namespace {

class PackWaitTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        PackManifest::current().setFilesArriveLater(true);
    }
    void TearDown() override {
        PackManifest::current().setEntries({});
        PackManifest::current().setFilesArriveLater(false);
        FrontendFixture::TearDown();
    }
    // The manifest lists one more file under `folder`, not written yet.
    static void holdBack(const std::string& folder) {
        PackManifest::current().setEntries({{folder + "/on-its-way.png", 1000}});
    }
    static void arrive() { PackManifest::current().setEntries({}); }

    Node* bar() const { return node(PackWait::kName); }
};

struct HeldChange {
    const char* start;
    Vec2 touch;  // none for a room: its next button, shown
    const char* folder;
    const char* next;
};

TEST_F(PackWaitTest, AChangeWaitsBehindTheBarUntilItsFilesAreInThenGoes) {
    const HeldChange changes[] = {{"MainScene", {333.7472f, 258.9193f}, "Selection scene", "LoadingScene"},
                                  {"SelectionScene", {480, 263}, "Garden", "Garden"},
                                  {"SelectionScene", {480, 263}, "sound", "Garden"},
                                  {"laundaryScene", {}, "hanging sceen", "HangingScene"}};
    for (const HeldChange& change : changes) {
        SCOPED_TRACE(change.folder);
        start(change.start);
        frames(5);  // the pictures decoded, so the buttons have their size
        holdBack(change.folder);
        Vec2 touch = change.touch;
        if (touch == Vec2{}) {
            Node* next = node("nextButton");
            next->setVisible(true);
            touch = next->getPosition();
        }
        tap(touch);
        frames(200);
        EXPECT_EQ(runningSceneName(), change.start);
        ASSERT_NE(bar(), nullptr);
        EXPECT_TRUE(bar()->isVisible());

        arrive();
        frames(1);
        EXPECT_FALSE(bar()->isVisible());
        frames(80);
        EXPECT_EQ(runningSceneName(), change.next);
    }
}

}  // namespace
