// Which of the pack's files are in place: the browser page writes them after the start.
#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackManifest.h"
#include "engine/assets/PackPresence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PackPresenceTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(testing::TempDir()) /
                ("tidy-presence-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        setAssetRoot(root_.string());
        // A room of 300 bytes in two pictures, a folder whose name begins alike, a single file.
        manifest_.setEntries(
            {{"Bed room/1.png", 100}, {"Bed room/sub/2.png", 200}, {"Bed room two/3.png", 50}, {"spray.plist", 10}});
        manifest_.setFilesArriveLater(true);
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& path, size_t bytes) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << std::string(bytes, 'x');
    }

    fs::path root_;
    PackManifest manifest_;
};

constexpr std::string_view kRoom[] = {"Bed room"};
constexpr std::string_view kRoomAndSpray[] = {"Bed room", "spray.plist"};

TEST_F(PackPresenceTest, CountsTheBytesOfTheFilesInPlaceUnderTheFoldersAndFilesAskedFor) {
    PackPresence presence(manifest_);
    EXPECT_EQ(presence.presentShare(kRoom), 0.0);
    EXPECT_FALSE(presence.allPresent(kRoom));

    // The other folder of a like name counts for nothing; a file cut short is not in place.
    write("Bed room two/3.png", 50);
    write("Bed room/sub/2.png", 120);
    EXPECT_EQ(presence.presentShare(kRoom), 0.0);

    write("Bed room/sub/2.png", 200);
    EXPECT_DOUBLE_EQ(presence.presentShare(kRoom), 200.0 / 300);
    EXPECT_DOUBLE_EQ(presence.presentShare(kRoomAndSpray), 200.0 / 310);

    write("Bed room/1.png", 100);
    EXPECT_TRUE(presence.allPresent(kRoom));
    EXPECT_FALSE(presence.allPresent(kRoomAndSpray));
    write("spray.plist", 10);
    EXPECT_TRUE(presence.allPresent(kRoomAndSpray));
}

TEST_F(PackPresenceTest, WhatTheManifestDoesNotListIsNeverWaitedFor) {
    constexpr std::string_view kUnlisted[] = {"Kitchen", "Bed"};
    EXPECT_TRUE(PackPresence(manifest_).allPresent(kUnlisted));
    EXPECT_TRUE(PackPresence(PackManifest()).allPresent(kRoom));
}

}  // namespace
