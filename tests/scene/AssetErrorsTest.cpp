/*
 * Checks that pictures, fonts and particle descriptions that cannot be used as they are give empty
 * or clamped objects and an error line that says why. The fixture gathers these lines in errors_,
 * which the loops clear before each path so that the count belongs to that path alone. Tests that
 * need damaged or oddly placed files write a small pack to the temporary folder, point the asset
 * root at it and load from there.
 */
#include "engine/assets/AssetRoot.h"
#include "engine/assets/ImageFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/FileBytes.h"
#include "support/HeadlessFixture.h"

#include <filesystem>
#include <fstream>

using namespace engine;

class AssetErrors : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        setAssetRoot(TIDY_TEST_DATA);
    }
};

TEST_F(AssetErrors, BrokenPicturesGiveEmptySpritesWithOneErrorEach) {
    for (const char* path : {"broken/missing.png", "broken/truncated.png", "broken/corrupt.png", "broken/empty.png"}) {
        errors_.clear();
        auto first = Sprite::create(path);
        auto second = Sprite::create(path);  // remembered: no second line
        EXPECT_EQ(first->getContentSize(), Size(0, 0)) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
        // More than 20 characters beyond the path, so a line that only named the file would fail.
        EXPECT_GT(errors_[0].size(), std::string(path).size() + 20) << "the reason is given: " << errors_[0];
    }
}

TEST_F(AssetErrors, BrokenFontsGiveEmptyLabelsWithOneErrorEach) {
    for (const char* path : {"broken/missing.ttf", "broken/corrupt.ttf", "broken/empty.png"}) {
        errors_.clear();
        auto label = Label::createWithTTF("8843", path, 15);
        // A new text on a label without a usable font must neither give it a width nor report the
        // font again.
        label->setString("8842");
        EXPECT_EQ(label->getContentSize().width, 0) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
    }
}

TEST_F(AssetErrors, LabelsMeasureTheirText) {
    setAssetRoot(TIDY_ASSET_DIR);
    auto label = Label::createWithTTF("8843", "fonts/arial.ttf", 15);
    const float four = label->getContentSize().width;
    EXPECT_GT(four, 10);
    label->setString("88431");
    EXPECT_GT(label->getContentSize().width, four);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
    EXPECT_TRUE(errors_.empty());
}

namespace {

// A pack of this test's own under the temporary folder, holding the given files.
std::string packWith(const std::vector<std::pair<std::string, std::string>>& files) {
    // The folder is named after the running test, so tests with different names do not mix their
    // files, but two calls in one test would share it. Nothing here removes it afterwards.
    std::string root =
        testing::TempDir() + "tidy-pack-" + testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const auto& [path, bytes] : files) {
        // An output stream does not create folders; without this a nested path would silently
        // write nothing.
        std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
        std::ofstream(root + "/" + path, std::ios::binary) << bytes;
    }
    return root;
}

// The fixture picture with its header claiming another size (the pixels stay as they are).
std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string png = fileBytes(TIDY_TEST_DATA "/demo/button.png");
    for (int i = 0; i < 4; ++i) {
        // A PNG has its width at byte 16 and its height at byte 20, after the 8-byte signature and
        // the length and type of the header chunk, most significant byte first: 4097 becomes 00 00
        // 10 01.
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

}  // namespace

TEST_F(AssetErrors, PicturesLargerThanTheTextureLimitAreRefusedFromTheirHeader) {
    // Both sides far over the limit, both moderately over, one side a single pixel over, and the
    // largest 32-bit value on one side.
    const std::pair<uint32_t, uint32_t> sizes[] = {{1000000, 1000000}, {8000, 8000}, {4097, 16}, {16, 0xffffffff}};
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [w, h] : sizes)
        files.emplace_back(std::to_string(w) + "x" + std::to_string(h) + ".png", pngClaiming(w, h));
    setAssetRoot(packWith(files));
    for (const auto& [path, bytes] : files) {
        errors_.clear();
        auto sprite = Sprite::create(path);
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0)) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find("\"" + path + "\": picture of "), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find("larger than 4096 x 4096"), std::string::npos) << errors_[0];
    }
    // The limit itself is allowed: 4096 on both sides gives no complaint.
    EXPECT_EQ(checkPngStructure(pngClaiming(4096, 4096)), "");
}

TEST_F(AssetErrors, APictureInAnotherFormatIsRefusedByName) {
    setAssetRoot(
        packWith({{"Main menu/bg.png", "<svg xmlns='http://www.w3.org/2000/svg' width='16000' height='16000'/>"}}));
    EXPECT_EQ(Sprite::create("Main menu/bg.png")->getContentSize(), Size(0, 0));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "cannot load image \"Main menu/bg.png\": not a PNG picture");
}

TEST_F(AssetErrors, AssetPathsThatLeaveThePackAreRefusedAndReported) {
    const std::string burst = fileBytes(TIDY_TEST_DATA "/particles/burst.plist");
    std::string escaping = burst;
    // 7 is the length of "dot.png"; if that name were not in the description, replace would throw.
    escaping.replace(escaping.find("dot.png"), 7, "../../../../etc/passwd");
    setAssetRoot(packWith(
        {{"inner/button.png", fileBytes(TIDY_TEST_DATA "/demo/button.png")}, {"particles/escaping.plist", escaping}}));
    // The second path would lead back to a file that exists in the pack, and is refused all the
    // same.
    auto sprites = {"../inner/button.png", "inner/../inner/button.png", "/etc/passwd", ".."};
    for (const char* path : sprites) {
        errors_.clear();
        EXPECT_EQ(Sprite::create(path)->getContentSize(), Size(0, 0)) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find("outside the asset pack"), std::string::npos) << errors_[0];
    }
    errors_.clear();
    EXPECT_EQ(Label::createWithTTF("8843", "../fonts/arial.ttf", 15)->getContentSize().width, 0);
    ParticleSystem::create("../particles/burst.plist");
    ParticleSystem::create("particles/escaping.plist");
    // One each for the font, the first description's own path and the picture named inside the
    // second description.
    ASSERT_EQ(errors_.size(), 3u);
    for (const std::string& error : errors_)
        EXPECT_NE(error.find("outside the asset pack"), std::string::npos) << error;
    EXPECT_NE(errors_[2].find("textureFileName \"../../../../etc/passwd\""), std::string::npos) << errors_[2];
    EXPECT_EQ(Sprite::create("inner/button.png")->getContentSize().width, 80);
}

TEST_F(AssetErrors, FontsCutShortAreRefusedWithOneError) {
    const std::string font = fileBytes(TIDY_ASSET_DIR "/fonts/arial.ttf");
    // Guards the cuts below: with fewer than 100 bytes, size() - 100 would wrap round and keep the
    // whole font.
    ASSERT_GT(font.size(), 10000u);
    // Cut in the middle, near the end, and inside the table directory: after its 12-byte head come
    // 16-byte records, so 40 bytes stop within the second one.
    setAssetRoot(packWith({{"fonts/half.ttf", font.substr(0, font.size() / 2)},
                           {"fonts/most.ttf", font.substr(0, font.size() - 100)},
                           {"fonts/directory.ttf", font.substr(0, 40)}}));
    for (const char* path : {"fonts/half.ttf", "fonts/most.ttf", "fonts/directory.ttf"}) {
        errors_.clear();
        EXPECT_EQ(Label::createWithTTF("8843", path, 15)->getContentSize().width, 0) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find("truncated font"), std::string::npos) << errors_[0];
    }
}

TEST_F(AssetErrors, AParticleDescriptionWithValuesOutOfRangeLoadsClampedWithOneError) {
    std::string wild = fileBytes(TIDY_TEST_DATA "/particles/burst.plist");
    // Each text searched for is 16 characters long. 1e300 is a valid double but far beyond the
    // range of a float.
    wild.replace(wild.find("<real>120</real>"), 16, "<real>1e300</real>");   // speed
    wild.replace(wild.find("<real>0.2</real>"), 16, "<real>-7</real>");      // duration
    wild.replace(wild.find("<real>-50</real>"), 16, "<real>-1e300</real>");  // gravity
    // The picture that the description names is packed too, since its absence would be an error of
    // its own.
    setAssetRoot(packWith(
        {{"particles/wild.plist", wild}, {"particles/dot.png", fileBytes(TIDY_TEST_DATA "/particles/dot.png")}}));
    auto system = ParticleSystem::create("particles/wild.plist");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0],
              "particle description \"particles/wild.plist\": values out of range, clamped: duration, speed, gravityy");
}
