#include "engine/assets/ImageFile.h"
#include "support/FileBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {
std::string writeTemp(const std::string& bytes) {
    // One file per test: ctest runs the tests of this file side by side.
    std::string path = testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
}  // namespace

// The decoder spins for ever on a cut-off PNG unless it is caught first: every cut of a
// real file must be refused, quickly, and only the whole file decodes.
TEST(ImageFile, EveryCutOfAPngIsRefusedAndOnlyTheWholeFileDecodes) {
    const std::string png = fileBytes(TIDY_TEST_DATA "/demo/button.png");
    ASSERT_GT(png.size(), 100u);
    for (size_t length = 0; length < png.size(); ++length) {
        auto result = decodeImageFile(writeTemp(png.substr(0, length)));
        ASSERT_TRUE(std::holds_alternative<ImageError>(result)) << "cut at " << length;
    }
    auto whole = decodeImageFile(writeTemp(png));
    ASSERT_TRUE(std::holds_alternative<SDL_Surface*>(whole));
    EXPECT_EQ(std::get<SDL_Surface*>(whole)->w, 80);
    SDL_FreeSurface(std::get<SDL_Surface*>(whole));
}

TEST(ImageFile, DamagedBytesInsideAPngGiveAnErrorOrAPictureNeverAHang) {
    const std::string png = fileBytes(TIDY_TEST_DATA "/demo/button.png");
    for (size_t at = 8; at < png.size(); at += 7) {
        std::string damaged = png;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        auto result = decodeImageFile(writeTemp(damaged));
        if (auto* surface = std::get_if<SDL_Surface*>(&result)) SDL_FreeSurface(*surface);
    }
    SUCCEED();
}

TEST(ImageFile, NamesTheReason) {
    EXPECT_EQ(std::get<ImageError>(decodeImageFile("/no/such/file.png")).reason, "no such file");
    EXPECT_EQ(std::get<ImageError>(decodeImageFile(writeTemp(""))).reason, "empty file");
    EXPECT_NE(checkPngStructure(std::string("\x89PNG\r\n\x1a\n", 8)).find("truncated"), std::string::npos);
}

// The image library takes other formats by their content, with no size limit: an SVG or
// a PNM header claiming 10^6 × 10^6 pixels must never reach it, whatever the file's name.
TEST(ImageFile, OnlyPngReachesTheDecoder) {
    const std::string cases[] = {
        "<svg xmlns='http://www.w3.org/2000/svg' width='16000' height='16000'><rect width='16000' "
        "height='16000'/></svg>",
        "P6\n1000000 1000000\n255\n",
        "BM" + std::string(60, '\0'),
        "GIF89a" + std::string(20, '\xff'),
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(std::get<ImageError>(decodeImageFile(writeTemp(bytes))).reason, "not a PNG picture") << bytes;
}

namespace {
// The pixels of a surface as the textures hold them (ARGB8888), or empty.
std::string argbPixels(SDL_Surface* surface) {
    SDL_Surface* argb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!argb) return {};
    std::string pixels;
    for (int y = 0; y < argb->h; ++y)
        pixels.append(static_cast<const char*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                      static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    return pixels;
}
}  // namespace

// The engine decodes with libpng itself: every kind of PNG (palettes, grey levels, 16-bit
// channels, interlacing, transparency chunks, gamma chunks, which are not applied) gives the
// pixels SDL_image gives, as do the pack's own pictures.
TEST(ImageFile, DecodesEveryKindOfPngAsTheImageLibraryDoes) {
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(TIDY_TEST_DATA "/png-kinds"))
        if (entry.path().extension() == ".png" && entry.path().filename() != "gray-key.png")
            pictures.push_back(entry.path());
    for (const char* packPicture : {"Main menu/bg.png", "Main menu/girl.png", "ParticalSystem/star.png"})
        pictures.push_back(std::filesystem::path(TIDY_ASSET_DIR) / packPicture);
    ASSERT_EQ(pictures.size(), 14u);
    for (const std::filesystem::path& picture : pictures) {
        auto decoded = decodeImageFile(picture.string());
        ASSERT_TRUE(std::holds_alternative<SDL_Surface*>(decoded)) << picture;
        const std::string expected = argbPixels(IMG_Load(picture.c_str()));
        ASSERT_FALSE(expected.empty()) << picture;
        EXPECT_TRUE(argbPixels(std::get<SDL_Surface*>(decoded)) == expected) << picture;
    }
}

// Where SDL_image errs: it gives a grey picture with a transparent level as 16-bit colour
// with nothing transparent. The level the tRNS chunk names (170 of 0, 85, 170, 255) is the
// transparent one, the others stay opaque and exact.
TEST(ImageFile, AGreyPicturesTransparentLevelIsTheOneItsChunkNames) {
    const std::string pixels =
        argbPixels(std::get<SDL_Surface*>(decodeImageFile(TIDY_TEST_DATA "/png-kinds/gray-key.png")));
    ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
    int transparent = 0;
    for (size_t at = 0; at < pixels.size(); at += 4) {
        uint32_t argb;
        std::memcpy(&argb, pixels.data() + at, 4);
        const uint32_t level = argb & 0xff;
        EXPECT_EQ(argb >> 24, level == 170 ? 0u : 255u) << at;
        EXPECT_EQ(argb & 0xffffff, level * 0x010101u) << at;
        transparent += level == 170;
    }
    EXPECT_GT(transparent, 0);
}
