/*
 * Releases four keys in each of three front-end scenes and checks what reaches the log and the
 * host, with the scene's name as the test parameter.
 */
#include "scenes/frontend/FrontendFixture.h"

using namespace engine;

class FrontendKeys : public FrontendFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FrontendKeys, EveryKeyLogsAndOnlyBackOpensTheExitDialogue) {
    start(GetParam());
    frames();
    for (KeyCode key : {KeyCode::A, KeyCode::Space, KeyCode::Enter}) runtime().keyReleased(key);
    frames();
    EXPECT_EQ(host->count(HostMethod::ShowExitDialogue), 0u);
    runtime().keyReleased(KeyCode::Back);
    frames();
    EXPECT_EQ(host->count(HostMethod::ShowExitDialogue), 1u);
    // Four entries for four releases: A, Space and Enter log the same back-button text as Back
    // itself.
    EXPECT_EQ(logs_, std::vector<std::string>(4, "You pressed back button"));
    EXPECT_EQ(runningSceneName(), GetParam()) << "keys never change the scene";
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrontendKeys, ::testing::Values("MainScene", "LoadingScene", "SelectionScene"),
                         [](const auto& info) { return std::string(info.param); });
