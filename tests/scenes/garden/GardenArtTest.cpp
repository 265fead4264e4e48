// The garden's pictures fit the screen where the room lays them out.
#include "scenes/rooms/garden/GardenLayout.h"

#include "support/DrawnArea.h"

#include <gtest/gtest.h>

using namespace garden;

// Tool button 1 stops pulsing where it is when tapped, so any scale up to the pulse's
// peak may stay on the screen for the rest of the room; the peak draws it largest.
TEST(GardenArt, ToolButton1StaysInsideTheScreenAtEveryScaleOfItsPulse) {
    const DrawnArea drawn = drawnArea("Garden/Buttons/ui-1.png");
    ASSERT_GT(drawn.width, 0);
    const Vec2 centre = kToolButtons[0].position;
    const float scale = kToolButtonPulse;
    // Scaled about the picture's centre, y up.
    const float left = centre.x - (drawn.width / 2.0f - drawn.left) * scale;
    const float right = centre.x + (drawn.right + 1 - drawn.width / 2.0f) * scale;
    const float top = centre.y + (drawn.height / 2.0f - drawn.top) * scale;
    const float bottom = centre.y - (drawn.bottom + 1 - drawn.height / 2.0f) * scale;
    EXPECT_GE(left, 0) << "cut off by " << -left << " points at the left";
    EXPECT_LE(right, 960) << right - 960 << " points off the right";
    EXPECT_LE(top, 640) << top - 640 << " points off the top";
    EXPECT_GE(bottom, 0) << "cut off by " << -bottom << " points at the bottom";
}
