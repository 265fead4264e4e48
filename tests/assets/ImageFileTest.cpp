#include "engine/assets/ImageFile.h"
#include "support/FileBytes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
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
