// Every file the game loads is in the built pack and decodes the way the game loads it.
#include "BedroomAssetPaths.h"
#include "FrontendAssetPaths.h"
#include "KitchenAssetPaths.h"
#include "LaundryAssetPaths.h"
#include "TvLoungeAssetPaths.h"
#include "WashroomAssetPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace fs = std::filesystem;
using namespace assetpack;

namespace {

// Paths in the tables are relative to the pack's root, which the build supplies as TIDY_ASSET_DIR.
std::string packPath(const std::string& relative) { return std::string(TIDY_ASSET_DIR) + "/" + relative; }

// gtest names may hold only letters, digits and underscores.
std::string caseName(const char* path) {
    // "Main menu/girl.png" becomes "Main_menu_girl_png". Two paths in one table that differ just
    // in such replaced characters would give the same name, which gtest rejects.
    std::string name = path;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

template <typename Entry>
std::string nameOf(const testing::TestParamInfo<Entry>& info) {
    // Particle entries are bare paths and the others are structs with a path. The branch must be
    // chosen at compile time, since a const char* has no member to read.
    if constexpr (std::is_same_v<Entry, const char*>) {
        return caseName(info.param);
    } else {
        return caseName(info.param.path);
    }
}

struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

// Converts to four bytes per pixel in the memory order R, G, B, A, which the pixel checks below
// index directly. Gives null when loading or converting fails, so callers test the result before
// using it.
Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

bool everyPixelOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which may be more than 4 * w, so each row start is computed
        // from the pitch.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

// SDL_mixer on the dummy driver, opened once for all sound cases.
class AudioEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Must come before the audio subsystem starts, because SDL picks its driver then. The
        // dummy driver lets the tests run on a machine without a sound device.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mix_Init returns the set of formats that are ready, so the MP3 bit is tested rather than
        // the whole value.
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        // The font tests depend on this environment too, as SDL_ttf is started here and nowhere
        // else in these tests.
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    // Shuts down in the reverse order of SetUp, so each library goes before what it stands on.
    void TearDown() override {
        TTF_Quit();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_Quit();
    }
};
// Registered while globals are initialised, before the tests run. gtest takes ownership of the
// environment and deletes it, so it must not be freed here.
const auto* const kAudio = testing::AddGlobalTestEnvironment(new AudioEnvironment);

// A loaded chunk is already converted to the open device's format, so its length in bytes is
// divided by that format's rate. At 44100 Hz, 16-bit stereo, a frame is 4 bytes and 176400 bytes
// last 1 s. The device must be open, or the divisor would be zero.
double chunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen) / (frequency * bytesPerFrame);
}

// A failed ASSERT leaves just this helper; the calling test goes on after it.
void expectDecodablePicture(const std::string& path) {
    Surface picture(IMG_Load(path.c_str()));
    ASSERT_TRUE(picture) << path << ": " << IMG_GetError();
    EXPECT_GT(picture->w, 0);
    EXPECT_GT(picture->h, 0);
}

// The key/value pairs of a property-list <dict>; empty when the file is not one.
struct PropertyList {
    // The pointers belong to the XMLDocument the caller passed in, so that document must outlive
    // the list.
    std::map<std::string, const tinyxml2::XMLElement*> values;
    // Empty means the file was read in full; otherwise values may hold just the pairs before the
    // fault.
    std::string problem;
};

PropertyList readPropertyList(tinyxml2::XMLDocument& document, const std::string& path) {
    PropertyList list;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        list.problem = document.ErrorStr();
        return list;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    if (!dict) {
        list.problem = "no <plist><dict>";
        return list;
    }
    // Each pass uses up two elements: the body moves key on to its value, and the loop step then
    // goes to the next key. A key given twice keeps its last value.
    for (auto* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (std::string(key->Name()) != "key" || !value || !key->GetText()) {
            list.problem = "keys and values are not in pairs";
            return list;
        }
        list.values[key->GetText()] = value;
        key = value;
    }
    return list;
}

}  // namespace

// Failure messages name the file rather than dumping the table entry's bytes.
namespace assetpack {
// gtest finds these by the argument's namespace, so they must stand in assetpack beside the asset
// types.
void PrintTo(const PictureAsset& asset, std::ostream* out) { *out << asset.path; }
void PrintTo(const SoundAsset& asset, std::ostream* out) { *out << asset.path; }
void PrintTo(const FontAsset& asset, std::ostream* out) { *out << asset.path; }
}  // namespace assetpack

class PackPicture : public testing::TestWithParam<PictureAsset> {};

TEST_P(PackPicture, DecodesAtTheLayoutSize) {
    const PictureAsset& asset = GetParam();
    Surface picture = loadRgba(packPath(asset.path));
    ASSERT_TRUE(picture) << asset.path << ": " << IMG_GetError();
    // A width of 0 means the table gives no size, and then decoding is the whole check.
    if (asset.width != 0) {
        EXPECT_EQ(picture->w, asset.width);
        EXPECT_EQ(picture->h, asset.height);
    }
    if (asset.opaque) {
        EXPECT_TRUE(everyPixelOpaque(picture.get())) << "a background shows through";
    }
}
INSTANTIATE_TEST_SUITE_P(Pack, PackPicture, testing::ValuesIn(kPictures), nameOf<PictureAsset>);
INSTANTIATE_TEST_SUITE_P(Bedroom, PackPicture, testing::ValuesIn(kBedroomPictures), nameOf<PictureAsset>);
INSTANTIATE_TEST_SUITE_P(Kitchen, PackPicture, testing::ValuesIn(kKitchenPictures), nameOf<PictureAsset>);
INSTANTIATE_TEST_SUITE_P(Laundry, PackPicture, testing::ValuesIn(kLaundryPictures), nameOf<PictureAsset>);
INSTANTIATE_TEST_SUITE_P(Hanging, PackPicture, testing::ValuesIn(kHangingPictures), nameOf<PictureAsset>);
INSTANTIATE_TEST_SUITE_P(TvLounge, PackPicture, testing::ValuesIn(kTvLoungePictures), nameOf<PictureAsset>);
INSTANTIATE_TEST_SUITE_P(Washroom, PackPicture, testing::ValuesIn(kWashroomPictures), nameOf<PictureAsset>);

// The main menu lays the girl's closed eyes over her open ones to blink; the positions are
// picture centres in the 960 x 640 menu, y up.
TEST(MainMenuBlink, ClosedEyesCoverTheOpenEyes) {
    constexpr double kGirlCentreX = 718.25, kGirlCentreY = 65.06;
    constexpr double kEyesCentreX = 775.84, kEyesCentreY = 382.55;
    constexpr int kDarkestFaceLuma = 70;  // only her pupils are this dark

    Surface girl = loadRgba(packPath("Main menu/girl.png"));
    Surface lids = loadRgba(packPath("Main menu/close-eye.png"));
    ASSERT_TRUE(girl && lids) << IMG_GetError();
    // Turns the menu positions into pixels of the girl's picture, whose origin is top left. The
    // eyes' centre lies 57.59 right of hers and 317.49 above it; the height is subtracted because
    // y runs down in a picture.
    const double lidsLeft = girl->w / 2.0 + (kEyesCentreX - kGirlCentreX) - lids->w / 2.0;
    const double lidsTop = girl->h / 2.0 - (kEyesCentreY - kGirlCentreY) - lids->h / 2.0;

    // Does no bounds check, so callers must pass coordinates inside the surface.
    auto pixel = [](SDL_Surface* surface, int x, int y) {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 4 * x;
    };
    int pupilPixels = 0;
    int uncovered = 0;
    // Scans just the top quarter of the picture, where the eyes are looked for.
    for (int y = 0; y < girl->h / 4; ++y) {
        for (int x = 0; x < girl->w; ++x) {
            const Uint8* p = pixel(girl.get(), x, y);
            const int luma = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
            if (p[3] < 255 || luma >= kDarkestFaceLuma) continue;
            ++pupilPixels;
            // floor, not a plain cast, keeps pixels just outside the lids outside: -0.4 becomes
            // -1, where a cast would give 0.
            const int lx = static_cast<int>(std::floor(x - lidsLeft));
            const int ly = static_cast<int>(std::floor(y - lidsTop));
            const bool inside = lx >= 0 && ly >= 0 && lx < lids->w && ly < lids->h;
            // The bounds test comes first, as reading the lids' pixel outside them would run past
            // the surface.
            if (!inside || pixel(lids.get(), lx, ly)[3] < 255) ++uncovered;
        }
    }
    // Without this the test would pass with nothing to cover, for instance if the threshold
    // matched no pixel.
    EXPECT_GT(pupilPixels, 100) << "no open eyes found on the girl";
    EXPECT_EQ(uncovered, 0) << "open-eye pixels show through the blink";
}

class PackEffect : public testing::TestWithParam<SoundAsset> {};

TEST_P(PackEffect, DecodesWithTheExpectedLength) {
    const SoundAsset& asset = GetParam();
    Mix_Chunk* chunk = Mix_LoadWAV(packPath(asset.path).c_str());
    ASSERT_NE(chunk, nullptr) << asset.path << ": " << Mix_GetError();
    // Measured before the chunk is freed, and freed before the checks, so a failing check leaks
    // nothing.
    const double seconds = chunkSeconds(*chunk);
    Mix_FreeChunk(chunk);
    EXPECT_GE(seconds, asset.minSeconds);
    EXPECT_LE(seconds, asset.maxSeconds);
}
INSTANTIATE_TEST_SUITE_P(Pack, PackEffect, testing::ValuesIn(kEffects), nameOf<SoundAsset>);

class PackMusic : public testing::TestWithParam<SoundAsset> {};

TEST_P(PackMusic, StreamsWithTheExpectedLength) {
    const SoundAsset& asset = GetParam();
    Mix_Music* music = Mix_LoadMUS(packPath(asset.path).c_str());
    ASSERT_NE(music, nullptr) << asset.path << ": " << Mix_GetError();
    // The music must really be MP3 data, whatever its file name says.
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    EXPECT_GE(seconds, asset.minSeconds);
    EXPECT_LE(seconds, asset.maxSeconds);
}
INSTANTIATE_TEST_SUITE_P(Pack, PackMusic, testing::ValuesIn(kMusic), nameOf<SoundAsset>);

class PackFont : public testing::TestWithParam<FontAsset> {};

TEST_P(PackFont, OpensAndMeasuresTextWithItsLicenceBeside) {
    const FontAsset& asset = GetParam();
    TTF_Font* font = TTF_OpenFont(packPath(asset.path).c_str(), 24);
    ASSERT_NE(font, nullptr) << asset.path << ": " << TTF_GetError();
    int width = 0;
    int height = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "Tidy House", &width, &height), 0);
    TTF_CloseFont(font);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);

    const fs::path licence = packPath(asset.licence);
    // Must stop the test when the licence is missing, because file_size throws for a file that
    // does not exist.
    ASSERT_TRUE(fs::exists(licence)) << licence;
    EXPECT_GT(fs::file_size(licence), 0u);
}
INSTANTIATE_TEST_SUITE_P(Pack, PackFont, testing::ValuesIn(kFonts), nameOf<FontAsset>);

class PackParticles : public testing::TestWithParam<const char*> {};

TEST_P(PackParticles, DescribesAnEmitterWithADecodableTexture) {
    const std::string path = packPath(GetParam());
    tinyxml2::XMLDocument document;
    const PropertyList list = readPropertyList(document, path);
    ASSERT_TRUE(list.problem.empty()) << path << ": " << list.problem;

    // Keys that a description must have with a numeric value; an emitter with one missing ends the
    // test at that key.
    static constexpr const char* kNumbers[] = {
        "maxParticles",
        "duration",
        "particleLifespan",
        "emitterType",
        "speed",
        "angle",
        "angleVariance",
        "gravityx",
        "gravityy",
        "startParticleSize",
        "finishParticleSize",
        "startColorRed",
        "startColorGreen",
        "startColorBlue",
        "startColorAlpha",
        "finishColorRed",
        "finishColorGreen",
        "finishColorBlue",
        "finishColorAlpha",
        "blendFuncSource",
        "blendFuncDestination",
    };
    for (const char* key : kNumbers) {
        const auto found = list.values.find(key);
        ASSERT_NE(found, list.values.end()) << "missing " << key;
        const std::string type = found->second->Name();
        EXPECT_TRUE(type == "real" || type == "integer") << key << " is a <" << type << ">";
        double number = 0;
        EXPECT_EQ(found->second->QueryDoubleText(&number), tinyxml2::XML_SUCCESS) << key;
    }

    const auto texture = list.values.find("textureFileName");
    ASSERT_NE(texture, list.values.end()) << "missing textureFileName";
    ASSERT_NE(texture->second->GetText(), nullptr);
    // The texture's name is relative to the folder of the description, not to the pack's root.
    expectDecodablePicture((fs::path(path).parent_path() / texture->second->GetText()).string());
}
INSTANTIATE_TEST_SUITE_P(Pack, PackParticles, testing::ValuesIn(kParticleDescriptions), nameOf<const char*>);
