// The bedroom's pictures fit the screen where the room lays them out.
#include "scenes/rooms/bedroom/BedRoomTables.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

using namespace bedroom;

namespace {

// The first and last rows (from the top) holding a pixel that is not transparent.
struct DrawnRows {
    int height = 0, top = -1, bottom = -1;
};

DrawnRows drawnRows(const std::string& packPath) {
    DrawnRows rows;
    SDL_Surface* loaded = IMG_Load((std::string(TIDY_ASSET_DIR) + "/" + packPath).c_str());
    if (!loaded) return rows;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    rows.height = picture->h;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x)
            if ((row[x] >> 24) > 16) {
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
    }
    SDL_FreeSurface(picture);
    return rows;
}

constexpr float kScreenHeight = 640;
constexpr float kHintPulse = 1.4f;  // the hint hand's pulse

}  // namespace

TEST(BedRoomArt, TheToyBoxFrontEndsAboveTheScreensBottomEdge) {
    const DrawnRows rows = drawnRows("Bed room/18.png");
    ASSERT_GT(rows.height, 0);
    // Centred on its position, y up: the lowest drawn row's bottom on screen.
    const float bottom = kPieces[17].position.y + rows.height / 2.0f - (rows.bottom + 1);
    EXPECT_GE(bottom, 0) << "cut off by " << -bottom << " points";
    EXPECT_LT(rows.bottom + 1, rows.height) << "the drawing runs off the picture";
}

TEST(BedRoomArt, TheHintHandsCuffStaysOnScreenAtTheTopOfItsPulse) {
    const DrawnRows rows = drawnRows("Bed room/hand.png");
    ASSERT_GT(rows.height, 0);
    for (const DestinationRow& destination : kDestinations) {
        if (!destination.hint) continue;
        const float top = destination.hint->y + (rows.height / 2.0f - rows.top) * kHintPulse;
        EXPECT_LE(top, kScreenHeight) << "hint at y " << destination.hint->y << ": " << top - kScreenHeight
                                      << " points off the top";
    }
}
