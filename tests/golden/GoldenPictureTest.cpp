// Golden pictures: what the headless game draws at the first frame of every scene and at the
// end of every room (its replay in tests/replays up to the down on its next button), kept
// here at half size. A picture passes with the tolerance of the browser comparison: a
// pixel is off when a channel differs by more than 48 from each of the 3 x 3 pixels around
// its place in the other picture, and at most 0.2 % of them may be. A failure keeps the
// actual picture and a difference picture (off pixels red) in the build folder.
// tools/refresh-golden rewrites the pictures on purpose (TIDY_REFRESH_GOLDEN=1).
#include "replays/BinaryRun.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr int kChannelTolerance = 48;
constexpr double kMaxDiffering = 0.002;

struct GoldenCase {
    const char* name;    // the picture's file name without ".png"
    const char* scene;   // the scene the run starts in
    const char* replay;  // in tests/replays; nothing: the first frame
    int nextButtonDown;  // which of the replay's downs on "the next button" it stops before
};

const GoldenCase kCases[] = {
    {"MainScene-first", "MainScene", nullptr, 0},
    {"LoadingScene-first", "LoadingScene", nullptr, 0},
    {"SelectionScene-first", "SelectionScene", nullptr, 0},
    {"Garden-first", "Garden", nullptr, 0},
    {"BedRoomScene-first", "BedRoomScene", nullptr, 0},
    {"kitchenScene-first", "kitchenScene", nullptr, 0},
    {"washRoomScene-first", "washRoomScene", nullptr, 0},
    {"laundaryScene-first", "laundaryScene", nullptr, 0},
    {"HangingScene-first", "HangingScene", nullptr, 0},
    {"TvLoungeScene-first", "TvLoungeScene", nullptr, 0},
    {"Garden-end", "Garden", "garden", 1},
    {"BedRoomScene-end", "BedRoomScene", "bedroom", 1},
    {"kitchenScene-end", "kitchenScene", "kitchen", 1},
    {"washRoomScene-end", "washRoomScene", "washroom", 1},
    {"laundaryScene-end", "laundaryScene", "laundry", 1},
    {"HangingScene-end", "laundaryScene", "laundry", 2},
    {"TvLoungeScene-end", "TvLoungeScene", "tvlounge", 1},
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA bytes in memory order, whatever the file held.
Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

Surface blankLike(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
}

Uint8* pixel(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x; }

// Each 2 x 2 block averaged, rounded half up.
Surface halfSize(SDL_Surface* full) {
    Surface half = blankLike(full->w / 2, full->h / 2);
    for (int y = 0; y < half->h; ++y)
        for (int x = 0; x < half->w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sum = pixel(full, 2 * x, 2 * y)[c] + pixel(full, 2 * x + 1, 2 * y)[c] +
                                pixel(full, 2 * x, 2 * y + 1)[c] + pixel(full, 2 * x + 1, 2 * y + 1)[c];
                pixel(half.get(), x, y)[c] = static_cast<Uint8>((sum + 2) / 4);
            }
    return half;
}

int channelDelta(const Uint8* a, const Uint8* b) {
    int delta = 0;
    for (int c = 0; c < 3; ++c) delta = std::max(delta, std::abs(a[c] - b[c]));
    return delta;
}

// The share of off pixels; `diff` shows them red over the actual picture dimmed.
double differing(SDL_Surface* actual, SDL_Surface* golden, SDL_Surface* diff) {
    int off = 0;
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < actual->w && ny < actual->h)
                        nearest = std::min(nearest, channelDelta(pixel(actual, x, y), pixel(golden, nx, ny)));
                }
            const Uint8* a = pixel(actual, x, y);
            Uint8* d = pixel(diff, x, y);
            const bool isOff = nearest > kChannelTolerance;
            off += isOff;
            d[0] = isOff ? 255 : a[0] / 3;
            d[1] = isOff ? 0 : a[1] / 3;
            d[2] = isOff ? 0 : a[2] / 3;
            d[3] = 255;
        }
    return static_cast<double>(off) / (actual->w * actual->h);
}

// A replay line's comment, without its '#' and the blanks after it.
std::string commentOf(const std::string& line) {
    const size_t hash = line.find('#');
    if (hash == std::string::npos) return "";
    const size_t text = line.find_first_not_of(' ', hash + 1);
    return text == std::string::npos ? "" : line.substr(text);
}

// The room's replay up to (not including) its nth down on the next button.
std::string replayUpToTheNextButton(const GoldenCase& c) {
    std::ifstream file(std::string(TIDY_REPLAY_DIR) + "/" + c.replay + ".replay");
    std::string text;
    int downs = 0;
    for (std::string line; std::getline(file, line);) {
        const bool onNextButton = line.rfind("down ", 0) == 0 && commentOf(line).rfind("the next button", 0) == 0;
        if (onNextButton && ++downs == c.nextButtonDown) return text;
        text += line + "\n";
    }
    ADD_FAILURE() << c.replay << ".replay has no down number " << c.nextButtonDown << " on \"# the next button\"";
    return text;
}

}  // namespace

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, PictureMatchesTheKeptOne) {
    const GoldenCase& c = GetParam();
    const std::string shot = testTempPath("shot.png");
    const std::string replay = testTempPath("shot.replay");
    std::ofstream(replay) << (c.replay ? replayUpToTheNextButton(c) : "frames 1\n") << "screenshot " << shot << "\n";
    const BinaryRun run =
        runBinary("--headless --seed 1 --scene " + std::string(c.scene) + " --replay '" + replay + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    Surface full = loadRgba(shot);
    ASSERT_TRUE(full) << shot << ": " << IMG_GetError();
    Surface actual = halfSize(full.get());

    const std::string goldenPath = std::string(TIDY_GOLDEN_DIR) + "/" + c.name + ".png";
    if (std::getenv("TIDY_REFRESH_GOLDEN")) {
        ASSERT_EQ(IMG_SavePNG(actual.get(), goldenPath.c_str()), 0) << goldenPath << ": " << IMG_GetError();
        return;
    }
    const std::string out = std::string(TIDY_GOLDEN_OUT) + "/" + c.name;
    std::filesystem::remove(out + "-actual.png");  // a passing run leaves none of an earlier failure
    std::filesystem::remove(out + "-diff.png");
    Surface golden = loadRgba(goldenPath);
    const bool sameSize = golden && golden->w == actual->w && golden->h == actual->h;
    Surface diff = blankLike(actual->w, actual->h);
    const double share = sameSize ? differing(actual.get(), golden.get(), diff.get()) : 1;
    if (share <= kMaxDiffering) return;

    std::filesystem::create_directories(TIDY_GOLDEN_OUT);
    IMG_SavePNG(actual.get(), (out + "-actual.png").c_str());
    if (sameSize) IMG_SavePNG(diff.get(), (out + "-diff.png").c_str());
    ADD_FAILURE() << goldenPath
                  << (!golden     ? " is missing"
                      : !sameSize ? " has another size"
                                  : " differs")
                  << (sameSize ? " in " + std::to_string(share * 100) + " % of its pixels" : "") << "; kept: " << out
                  << "-actual.png" << (sameSize ? ", " + out + "-diff.png" : "")
                  << " (tools/refresh-golden takes a change on purpose)";
}

INSTANTIATE_TEST_SUITE_P(Pictures, Golden, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});
