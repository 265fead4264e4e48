// The bedroom's pictures fit the screen where the room lays them out.
#include "scenes/rooms/bedroom/BedRoomLayout.h"

#include "support/DrawnArea.h"

#include <gtest/gtest.h>

using namespace bedroom;

namespace {

constexpr float kScreenHeight = 640;
constexpr float kHintPulse = 1.4f;  // the hint hand's pulse

}  // namespace

TEST(BedRoomArt, TheToyBoxFrontEndsAboveTheScreensBottomEdge) {
    const DrawnArea rows = drawnArea("Bed room/18.png");
    ASSERT_GT(rows.height, 0);
    // Centred on its position, y up: the lowest drawn row's bottom on screen.
    const float bottom = kPieces[17].position.y + rows.height / 2.0f - (rows.bottom + 1);
    EXPECT_GE(bottom, 0) << "cut off by " << -bottom << " points";
    EXPECT_LT(rows.bottom + 1, rows.height) << "the drawing runs off the picture";
}

TEST(BedRoomArt, TheHintHandsCuffStaysOnScreenAtTheTopOfItsPulse) {
    const DrawnArea rows = drawnArea("Bed room/hand.png");
    ASSERT_GT(rows.height, 0);
    for (const DestinationRow& destination : kDestinations) {
        if (!destination.hint) continue;
        const float top = destination.hint->y + (rows.height / 2.0f - rows.top) * kHintPulse;
        EXPECT_LE(top, kScreenHeight) << "hint at y " << destination.hint->y << ": " << top - kScreenHeight
                                      << " points off the top";
    }
}
