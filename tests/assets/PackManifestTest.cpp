// The pack's manifest: written by the build, read and checked at start, and the
// placeholder pictures it makes possible.
#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackManifest.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/FileBytes.h"
#include "support/HeadlessFixture.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

// Compares in both directions: first each listed entry against its file, then each file on disk
// against the list. One direction alone would miss either a stale entry or an unlisted file.
TEST(PackManifest, TheBuiltPackMatchesItsManifestFileByFile) {
    auto parsed = parseManifest(fileBytes(TIDY_ASSET_DIR "/manifest.txt"));
    // The message after << is evaluated only when the assertion fails, so asking for the error
    // there does not throw on a good manifest.
    ASSERT_TRUE(std::holds_alternative<std::vector<ManifestEntry>>(parsed)) << std::get<ManifestError>(parsed).message;
    const auto& entries = std::get<std::vector<ManifestEntry>>(parsed);
    std::set<std::string> listed;
    for (const ManifestEntry& entry : entries) {
        SCOPED_TRACE(entry.path);
        listed.insert(entry.path);
        // The entry is rebuilt from the file's present bytes and compared as a text line, which
        // covers all the fields written there at once.
        const ManifestEntry actual = describePackFile(entry.path, fileBytes(fs::path(TIDY_ASSET_DIR) / entry.path));
        EXPECT_EQ(manifestLine(actual), manifestLine(entry));
        // The line comparison would also pass if both sides lacked a picture size, so the width is
        // checked separately.
        if (entry.path.ends_with(".png")) {
            EXPECT_GT(entry.width, 0);
        }
    }
    for (const auto& file : fs::recursive_directory_iterator(TIDY_ASSET_DIR)) {
        // The generic form uses forward slashes on each platform, as the manifest paths do.
        const std::string path = fs::relative(file.path(), TIDY_ASSET_DIR).generic_string();
        // Folders have no entry, and the manifest is exempt because it cannot contain its own
        // checksum.
        if (file.is_regular_file() && path != kManifestFileName) {
            EXPECT_TRUE(listed.contains(path)) << "unlisted: " << path;
        }
    }
    // Guards against an empty pack with an empty manifest, for which both loops above would pass
    // without checking anything.
    EXPECT_TRUE(listed.contains("Main menu/play-button.png"));
}

// Each bad line follows a good one, so the reported number must be 2: lines are counted from 1,
// and the good line must not be blamed.
TEST(PackManifest, LinesThatAreNotEntriesAreRefusedWithTheirNumber) {
    const std::string good = "a b/c.png\t10\t3x4\t00000000000000ff\n";
    const std::string cases[] = {
        "a.png\t10\t3x4",                     // a field short
        "a.png\tten\t3x4\t00000000000000ff",  // bytes not a number
        "a.png\t10\t3by4\t00000000000000ff",  // no size
        "a.png\t10\t0x4\t00000000000000ff",   // no pixels
        "a.png\t10\t-\tnot-hex",              // no checksum
        "../a.png\t10\t-\t00000000000000ff",  // outside the pack
        "/etc/passwd\t10\t-\t00000000000000ff",
    };
    // Shows that the good line parses alone, spaces in its path included, so a refusal below comes
    // from the line added after it.
    ASSERT_TRUE(std::holds_alternative<std::vector<ManifestEntry>>(parseManifest(good)));
    for (const std::string& line : cases) {
        auto parsed = parseManifest(good + line + "\n");
        ASSERT_TRUE(std::holds_alternative<ManifestError>(parsed)) << line;
        // rfind with position 0 is a starts-with test: the number must open the message.
        EXPECT_EQ(std::get<ManifestError>(parsed).message.rfind("2: ", 0), 0u) << line;
    }
}

// Builds a small pack whose four manifest entries all describe the same 80 by 60 button picture,
// while the files on disk differ: one intact, one absent, one cut and one altered.
class PackManifestPlaceholder : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The test's name is part of the folder, so tests running side by side do not share files;
        // remove_all clears what an earlier run left.
        root_ = fs::path(testing::TempDir()) /
                ("tidy-manifest-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "pics");
        const std::string button = fileBytes(TIDY_TEST_DATA "/demo/button.png");
        std::string text;
        // All four lines are made from the intact bytes. missing.png gets a line here but is never
        // written below.
        for (const char* name : {"whole.png", "missing.png", "cut.png", "flipped.png"})
            text += manifestLine(describePackFile(std::string("pics/") + name, button)) + "\n";
        std::ofstream(root_ / kManifestFileName) << text;
        std::ofstream(root_ / "pics/whole.png", std::ios::binary) << button;
        // Half the bytes, so the size alone gives it away.
        std::ofstream(root_ / "pics/cut.png", std::ios::binary) << button.substr(0, button.size() / 2);
        // Keeps the length and changes two bytes. XOR with a non-zero value always alters a byte,
        // so the size check passes and only the checksum can tell.
        std::string flipped = button;
        flipped[40] = static_cast<char>(flipped[40] ^ 0x5a);
        flipped[41] = static_cast<char>(flipped[41] ^ 0x5a);
        std::ofstream(root_ / "pics/flipped.png", std::ios::binary) << flipped;
        setAssetRoot(root_.string());
    }
    void TearDown() override {
        // The current manifest outlives the test; emptying it keeps these entries from being
        // applied to later tests in the same process.
        PackManifest::current().setEntries({});
        HeadlessFixture::TearDown();
    }
    fs::path root_;
};

TEST_F(PackManifestPlaceholder, MissingOrDamagedPicturesAreVisiblePlaceholdersOfTheirListedSizeWithOneErrorEach) {
    PackManifest::loadAndCheck();
    // The start-up check reads no file: the missing and the cut one, by their sizes.
    ASSERT_EQ(errors_.size(), 2u);
    // The manifest lists missing.png before cut.png, yet cut.png is reported first, so the order
    // of errors is not the order of lines.
    EXPECT_NE(errors_[0].find("\"pics/cut.png\" is damaged"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[1].find("\"pics/missing.png\" is missing"), std::string::npos) << errors_[1];
    for (const char* name : {"pics/missing.png", "pics/cut.png", "pics/flipped.png", "pics/whole.png"}) {
        auto sprite = Sprite::create(name);
        // For the missing picture there is no file to measure, so 80 by 60 can only come from the
        // manifest.
        EXPECT_EQ(sprite->getContentSize(), Size(80, 60)) << name;
    }
    // The flipped bytes are found by their checksum when the picture is first read;
    // nothing is reported twice.
    ASSERT_EQ(errors_.size(), 3u);
    EXPECT_NE(errors_[2].find("cannot load image \"pics/flipped.png\": damaged (checksum "), std::string::npos)
        << errors_[2];

    // Drawn, a placeholder shows its checkerboard where the picture would be.
    const auto pixel = [this](int x, int y) {
        const SDL_Surface* shot = runtime().surface();
        // pitch counts bytes and a pixel takes four, hence the division; the mask drops the alpha
        // byte.
        return static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xffffff;
    };
    for (const char* name : {"pics/missing.png", "pics/flipped.png"}) {
        auto scene = Scene::create();
        scene->addChild(Sprite::create(name))->setPosition(480, 320);
        director().runWithScene(std::move(scene));
        frames(TextureCache::kFramesToDecode);
        runtime().render();
        // Centred on 480, 320, the 80 by 60 picture begins at 440, 290. The first probe, at 448,
        // 298, must hit a white square, and the second, 16 pixels to the right, a coloured one.
        EXPECT_EQ(pixel(480 - 40 + 8, 320 - 30 + 8), 0xffffffu) << name;
        EXPECT_EQ(pixel(480 - 40 + 8 + 16, 320 - 30 + 8), 0xe600c8u) << name;
    }
    EXPECT_EQ(errors_.size(), 3u);
}

// Dropping unused pictures keeps a failed path's placeholder: the file is not read again.
TEST_F(PackManifestPlaceholder, AFailedPictureIsNotReadAgainWhenUnusedPicturesAreDropped) {
    PackManifest::loadAndCheck();
    TextureCache& cache = director().getTextureCache();
    // Only half the file is there, so this width is the listed one.
    ASSERT_EQ(cache.addImage("pics/cut.png")->getWidth(), 80);
    // A picture of another size now stands where the cut one was.
    std::ofstream(root_ / "pics/cut.png", std::ios::binary) << fileBytes(TIDY_TEST_DATA "/demo/golden.png");
    cache.removeUnused();
    EXPECT_EQ(cache.addImage("pics/cut.png")->getWidth(), 80);
}

// The lack of a manifest is not itself an error. With no listed size to fall back on, the missing
// picture measures 0 by 0, and its one error comes when it is loaded, not at the start.
TEST_F(PackManifestPlaceholder, APackWithoutAManifestIsNotCheckedAndBrokenPicturesStayEmpty) {
    fs::remove(root_ / kManifestFileName);
    PackManifest::loadAndCheck();
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(Sprite::create("pics/missing.png")->getContentSize(), Size(0, 0));
    EXPECT_EQ(errors_.size(), 1u);
}

// A sound, a font and a particle description changed in place (same size, other bytes)
// are refused by their checksum when first read, like a damaged file: one line each,
// silence, an empty label, no particles.
TEST_F(PackManifestPlaceholder, FilesWhoseBytesDifferFromTheirChecksumAreRefusedAsDamaged) {
    const std::pair<std::string, std::string> files[] = {
        {"sound/tone.wav", fileBytes(TIDY_TEST_DATA "/audio/tone.wav")},
        {"fonts/arial.ttf", fileBytes(TIDY_ASSET_DIR "/fonts/arial.ttf")},
        {"particles/burst.plist", fileBytes(TIDY_TEST_DATA "/particles/burst.plist")},
        {"particles/dot.png", fileBytes(TIDY_TEST_DATA "/particles/dot.png")},
    };
    std::string manifest;
    for (const auto& [path, bytes] : files) {
        manifest += manifestLine(describePackFile(path, bytes)) + "\n";
        std::string changed = bytes;
        // Flips one bit in the last byte but one, keeping the size, so the start-up check stays
        // silent. The picture is left intact, which is why four files give three errors.
        if (!path.ends_with(".png")) changed[changed.size() - 2] = static_cast<char>(changed[changed.size() - 2] ^ 1);
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << changed;
    }
    std::ofstream(root_ / kManifestFileName) << manifest;
    PackManifest::loadAndCheck();
    ASSERT_TRUE(errors_.empty()) << errors_[0];

    // The three loads run in the order of the expected messages below; reordering them means
    // reordering that list.
    createSilentAudioBackend()->playEffect(assetPath("sound/tone.wav"), {});
    EXPECT_EQ(Label::createWithTTF("8843", "fonts/arial.ttf", 15)->getContentSize().width, 0);
    ParticleSystem::create("particles/burst.plist");
    ASSERT_EQ(errors_.size(), 3u);
    const char* expected[] = {"cannot load sound \"sound/tone.wav\": damaged (checksum ",
                              "cannot load font \"fonts/arial.ttf\": damaged (checksum ",
                              "cannot load particle description \"particles/burst.plist\": damaged (checksum "};
    // Only the beginnings are compared, since the checksum that follows depends on the bytes. The
    // size was asserted to be 3, so the index stays inside expected.
    for (size_t i = 0; i < errors_.size(); ++i) EXPECT_EQ(errors_[i].rfind(expected[i], 0), 0u) << errors_[i];
    EXPECT_NE(errors_[0].find(", the manifest lists "), std::string::npos) << errors_[0];
}
