// The player's settings across runs of the game binary: a room finished in one run is
// ticked in the selection of the next; without --settings a headless run keeps nothing.
#include "replays/BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string writeReplay(const std::string& leaf, const std::string& text) {
    std::string path = testTempPath(leaf);
    std::ofstream(path) << text;
    return path;
}

// The selection's dump lines of ticks, by the thumbnail that carries each.
std::vector<std::string> tickedThumbnails(const BinaryRun& run) {
    std::vector<std::string> ticked;
    for (const std::string& line : run.out) {
        const size_t at = line.find(" node tick parent=");
        if (at == std::string::npos) continue;
        const size_t start = at + std::string(" node tick parent=").size();
        ticked.push_back(line.substr(start, line.find(' ', start) - start));
    }
    return ticked;
}

}  // namespace

TEST(SettingsAcrossRuns, ARoomFinishedInOneRunIsTickedInTheNextSelection) {
    const std::string settings = testTempPath("settings");
    std::filesystem::remove(settings);
    const std::string dump = writeReplay("dump.replay", "dump\n");
    const std::string bedroom = std::string(TIDY_REPLAY_DIR) + "/bedroom.replay";

    const BinaryRun before =
        runBinary("--headless --scene SelectionScene --settings '" + settings + "' --replay '" + dump + "'");
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_TRUE(tickedThumbnails(before).empty());

    const BinaryRun play =
        runBinary("--headless --seed 1 --scene BedRoomScene --settings '" + settings + "' --replay '" + bedroom + "'");
    ASSERT_EQ(play.status, 0) << play.err;
    const BinaryRun after =
        runBinary("--headless --scene SelectionScene --settings '" + settings + "' --replay '" + dump + "'");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(tickedThumbnails(after), std::vector<std::string>{"roomThumbnails[1]"});

    // Without --settings the same playthrough leaves nothing behind for the next run.
    const BinaryRun plain = runBinary("--headless --scene SelectionScene --replay '" + dump + "'");
    EXPECT_TRUE(tickedThumbnails(plain).empty());
}

TEST(SettingsAcrossRuns, ADamagedFileGivesOneErrorLineAndTheRunGoesOn) {
    const std::string settings = testTempPath("settings");
    std::ofstream(settings) << "music = loud\nfinished = Garden, Nowhere\n\x01\x02\n";
    const std::string dump = writeReplay("dump.replay", "dump\n");
    const BinaryRun run =
        runBinary("--headless --trace --scene SelectionScene --settings '" + settings + "' --replay '" + dump + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    size_t errors = 0;
    for (const std::string& line : run.out) errors += line.find(" error settings ") != std::string::npos;
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(tickedThumbnails(run), std::vector<std::string>{"roomThumbnails[0]"}) << "the garden was readable";
}
