// A headless run plays through the silent backend and never starts SDL's audio.
#include "app/HeadlessMain.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Every log line of the run notes whether audio was started at that moment: with an
// empty asset root the main menu's pictures and its music are missing, so lines come
// from the middle of the run, the music's from the audio backend itself.
TEST(HeadlessAudio, ARunOpensNoAudioDeviceAndStillReportsAMissingSound) {
    const std::filesystem::path emptyRoot = std::filesystem::temp_directory_path() / "tidy-headless-audio";
    std::filesystem::create_directories(emptyRoot);
    engine::setAssetRoot(emptyRoot.string());
    std::vector<bool> audioStarted;
    std::vector<std::string> lines;
    const engine::LogSink previous = engine::setLogSink([&](engine::LogKind, std::string_view text) {
        audioStarted.push_back(SDL_WasInit(SDL_INIT_AUDIO) != 0);
        lines.emplace_back(text);
    });
    CommandLineOptions options;
    options.headless = true;
    runHeadless(options);
    engine::setLogSink(previous);
    engine::setAssetRoot(TIDY_ASSET_DIR);

    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::count(audioStarted.begin(), audioStarted.end(), true), 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("cannot load music \"", 0) == 0; }),
              1);
}

}  // namespace
