// The TV lounge's pictures fit the screen where the room lays them out.
#include "scenes/common/Names.h"
#include "scenes/rooms/tvlounge/TvLoungeLayout.h"

#include "support/DrawnArea.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

using namespace tvlounge;

namespace {

// Each picture of a numbered series, centred on its position (y up), must be drawn
// wholly inside the 960 × 640 screen: a child cannot find a thing that is half off it.
void expectWhollyOnScreen(const char* format, std::span<const Vec2> positions) {
    for (size_t i = 0; i < positions.size(); ++i) {
        const std::string path = numbered(format, i + 1);
        const DrawnArea drawn = drawnArea(path);
        ASSERT_GT(drawn.width, 0) << path;
        const Vec2 centre = positions[i];
        const float left = centre.x - drawn.width / 2.0f + drawn.left;
        const float right = centre.x - drawn.width / 2.0f + drawn.right + 1;
        const float top = centre.y + drawn.height / 2.0f - drawn.top;
        const float bottom = centre.y + drawn.height / 2.0f - (drawn.bottom + 1);
        EXPECT_GE(left, 0) << path << " cut off by " << -left << " points at the left";
        EXPECT_LE(right, 960) << path << " " << right - 960 << " points off the right";
        EXPECT_LE(top, 640) << path << " " << top - 640 << " points off the top";
        EXPECT_GE(bottom, 0) << path << " cut off by " << -bottom << " points at the bottom";
    }
}

}  // namespace

TEST(TvLoungeArt, EveryLooseThingAndEveryPieceOfDirtIsWhollyOnTheScreen) {
    expectWhollyOnScreen("T.v room/%d.png", kItems);
    expectWhollyOnScreen("T.v room/jala-%d.png", kCobwebs);
    expectWhollyOnScreen("T.v room/wall-%d.png", kWallStains);
}
