// Where the TV lounge's things stand, go and point to, and the numbers of its play. All
// positions are design points of the 960 × 640 layer.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Carried.h"
#include "scenes/common/FadeRule.h"
#include "scenes/common/Rows.h"
#include "scenes/common/Tool.h"

#include <array>

namespace tvlounge {

using engine::Vec2;

// The loose things on the floor: "T.v room/n.png" is entry n - 1 of `items`.
inline constexpr int kItemCount = 13;
inline constexpr rows::ListRow kItemsList{"items", "T.v room/%d.png", 50};
inline constexpr std::array<Vec2, kItemCount> kItems = {{
    {239.47f, 56},
    {390, 7},
    {390.83f, 124},
    {340.2f, 50},
    {215.01f, 21},
    {606.41f, 86},
    {499.92f, 17},
    {614.17f, 14},
    {669.72f, 79},
    {540.21f, 51},
    {284.67f, 73},
    {667.49f, 19},
    {295.59f, 33},
}};
inline constexpr int kCarriedItemZ = 1;

// The dirt on the walls.
inline constexpr rows::ListRow kCobwebsList{"cobwebs", "T.v room/jala-%d.png", 10};
inline constexpr std::array<Vec2, 4> kCobwebs = {{{64.65f, 226}, {514.91f, 351}, {910.19f, 228}, {741.07f, 323}}};
inline constexpr rows::ListRow kWallStainsList{"wallStains", "T.v room/wall-%d.png", 15};
inline constexpr std::array<Vec2, 4> kWallStains = {{{238.88f, 394}, {508, 263}, {645.11f, 362}, {889.52f, 303}}};
static_assert(kItems.size() <= kItemsList.capacity && kCobwebs.size() <= kCobwebsList.capacity &&
                  kWallStains.size() <= kWallStainsList.capacity,
              "every list holds its sprites");

// Each move with a tool over a dirt sprite's centre takes 10 off its opacity while it is
// above 10; a cobweb at 10 or fainter is swept away, a stain at 5.
inline constexpr FadeRule kCobwebFade{10, 10, 10};
inline constexpr FadeRule kStainFade{10, 5, 10};

// The tool bar: the broom unlocks once the cushion is on the sofa, the paint tool after
// three cobwebs; the fourth stain painted over finishes the room. Both wait hidden at the
// origin; their buttons settle back to full size when pressed, and the paint button grows
// while it waits.
enum ToolIndex : size_t { kBroomTool, kPaintTool };
inline constexpr std::array<rows::ToolRow, 2> kTools = {{
    {{"broomButton", "T.v room/ui-1.png", {61.77f, 329}, 1},
     {"broom", "bath room/jaru.png", {}, 2},
     rows::Turn{40, 0.1f},
     {300, 300},
     {1.3f},
     0.5f,
     2,
     0,
     rows::kClicksWhenBroughtOut | rows::kSettlesWhenPressed},
    {{"paintButton", "T.v room/ui-3.png", {61.77f, 429}, 1},
     {"paintTool", "bath room/paint.png", {}, 2},
     std::nullopt,
     {300, 300},
     {1.2f, false},
     0.5f,
     3,
     0,
     rows::kClicksWhenBroughtOut | rows::kSettlesWhenPressed},
}};
static_assert(kPaintTool + 1 == kTools.size(), "one row for each tool, the paint tool last");

// More drops into the basket than this unlock the table part.
inline constexpr int kDropsBeforeTheTablePart = 12;
inline constexpr Vec2 kInTheBasket{787, 63};

// The hand's fingertip is at the bottom of its picture, so it stands above what it shows.
inline constexpr float kHintY = 150;             // over the basket and the table part
inline constexpr float kHintOverFurniture = 75;  // above the chair, the vase, the cushion
inline constexpr float kHintOverDirt = 100;      // above a cobweb or a stain
inline constexpr float kHintPulse = 1.3f;
inline constexpr float kShortPulseHalf = 0.2f;

// The table part: the table turns level while the part turns upright, then the part
// jumps into place under the table's right end.
inline constexpr float kTableWait = 0.2f;
inline constexpr float kTableTurnSeconds = 0.5f;
inline constexpr float kTableLevel = -11.42f;
inline constexpr float kTablePartWait = 0.5f;
inline constexpr float kTablePartTurnSeconds = 0.5f;
inline constexpr float kTablePartUpright = 73;
inline constexpr Vec2 kTablePartFitted{736.95f, 93};
inline constexpr Vec2 kTablePartSparkle{736, 95};

// The furniture, put in place one after the other.
enum Furniture : size_t { kTablePart, kChair, kVase, kCushion, kFurnitureCount };

inline constexpr rows::Landing kChairLanding{{808.64f, 123}, {808, 123}};
inline constexpr rows::Landing kVaseLanding{{700.43f, 214}, {700, 214}, std::nullopt, 2};

inline constexpr int kCushionOnTheSofaZ = 10;
inline constexpr float kCushionWait = 0.5f;
inline constexpr Vec2 kCushionOnTheSofa{183.44f, 156};
inline constexpr float kCushionTurnSeconds = 0.5f;
inline constexpr float kCushionTurn = 25;
inline constexpr Vec2 kCushionSparkle{183, 156};

// The remote rises onto the table, then the television's picture goes out.
inline constexpr Vec2 kRemoteRaised{640, 180};
inline constexpr float kRemoteRiseSeconds = 0.5f;
inline constexpr float kRemoteWait = 0.5f;
inline constexpr float kScreenFadeSeconds = 0.1f;
inline constexpr Vec2 kRemoteOnTheTable{640.6f, 160};
inline constexpr float kRemoteSettleSeconds = 0.3f;
inline constexpr float kRemoteTurn = 5;
inline constexpr float kRemoteTurnSeconds = 0.1f;
inline constexpr float kRemoteRestSeconds = 1;

// Waits hidden at the origin.
inline constexpr rows::NextButtonRow kNextButton{{}, {800, 300}, 10, rows::Beckon::Pulse, 1.4f};

}  // namespace tvlounge
