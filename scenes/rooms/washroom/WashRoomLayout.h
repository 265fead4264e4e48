// The washroom as data: where every sprite stands, the six things to put away with their
// places on the shelves above the tub, the dirt the tools clean and how fast it fades,
// and the counts that unlock each next tool.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Carried.h"
#include "scenes/common/FadeRule.h"
#include "scenes/common/Rows.h"
#include "scenes/common/Tool.h"

#include <array>
#include <optional>

namespace washroom {

using engine::Size;
using engine::Vec2;

using rows::SpriteRow;
using rows::TargetRow;

// The fixtures, the bath and the sink.
inline constexpr SpriteRow kToilet{"toilet", "bath room/toilet.png", {803.51f, 256}, 0};
inline constexpr SpriteRow kSink{"sink", "bath room/sink/sink.png", {500.4f, 281}, 0};
inline constexpr SpriteRow kTub{"tub", "bath room/tub.png", {201.69f, 234}, 0};
inline constexpr SpriteRow kSinkButton{"sinkButton", "bath room/sink/sink-button.png", {521.92f, 383}, 0};
inline constexpr SpriteRow kSinkWater{"sinkWater", "bath room/sink/sink-water.png", {502.77f, 346}, 0};
inline constexpr SpriteRow kSinkLayer{"sinkLayer", "bath room/sink/sink-layer.png", {496.64f, 378}, 0};
inline constexpr SpriteRow kSinkWaterLayer{"sinkWaterLayer", "bath room/sink/sink-water-layer.png", {503.53f, 322}, 0};
inline constexpr SpriteRow kSinkWrinkle{"sinkWrinkle", "bath room/sink/sink-wrinkle.png", {499.7f, 343}, 0};
inline constexpr SpriteRow kBathWrinkle{"bathWrinkle", "bath room/bath-wrinkle.png", {177.88f, 300}, 2};
inline constexpr SpriteRow kBathButton{"bathButton", "bath room/bath-wall.png", {223.67f, 359}, 2};
inline constexpr SpriteRow kBathWater{"bathWater", "bath room/bath-water.png", {200.86f, 306}, 2};
inline constexpr SpriteRow kBathWaterLayer{"bathWaterLayer", "bath room/bath-water-layer.png", {203.93f, 287}, 2};
inline constexpr SpriteRow kBathLayer{"bathLayer", "bath room/bath-layer.png", {157.5f, 353}, 2};
inline constexpr SpriteRow kTubTaps{"tubTaps", "bath room/tubTaps.png", {196.96f, 354}, 0};
inline constexpr SpriteRow kMirror{"mirror", "bath room/mirror.png", {500.4f, 490}, 0};

// The spray comes out of the shower head, pointing down.
inline constexpr const char* kSprayDescription = "sprayWhite.plist";
inline constexpr Vec2 kSprayInShower{29.40474f, 189.70448f};
inline constexpr float kSprayTurn = 180;

// The dirt on the floor, which the wiper wipes in this order of precedence.
inline constexpr SpriteRow kFloorWater{"floorWater", "bath room/water.png", {138.3f, 86}, 0};
inline constexpr SpriteRow kFloorWater2{"floorWater2", "bath room/water-2.png", {785.21f, 65}, 0};
inline constexpr SpriteRow kFloorMud{"floorMud", "bath room/mud.png", {472.51f, 79}, 0};

inline constexpr rows::NextButtonRow kNextButton{{689.03f, 70.16f}, {800, 500}, 0, rows::Beckon::LongPulse};
inline constexpr SpriteRow kHintHand{"hintHand", "bath room/hand.png", {}, 0};

// The hidden drop points of the things.
inline constexpr int kTargetZ = 4;
inline constexpr TargetRow kTowelTarget{"towelTarget", {121, 108}, {666.88f, 444}};
inline constexpr TargetRow kThingsTarget{"thingsTarget", {150, 150}, {298.68f, 452}};

// --- the things to put away -------------------------------------------------------------

enum class Thing { Towel, Thing6, Thing7, Thing8, Thing9, Thing10 };
inline constexpr int kThingCount = 6;

// A thing's tag: lying on the floor (it may be taken), or in its place.
inline constexpr int kOnTheFloor = 1;
inline constexpr int kPutAway = 2;

enum class Target { Towel, Things };

// A thing is put away when its box meets its target's.
struct ThingRow {
    SpriteRow sprite;
    Target target;
    Vec2 hint;        // where the hand points while the thing is held
    float hintAngle;  // degrees
    rows::Landing lands;
    bool logsCount;  // writes "count %d" once placed
};
// Turned to over a second once placed.
constexpr rows::Turn turnedTo(float degrees) { return {degrees, 1.0f}; }

// Indexed by Thing.
inline constexpr std::array<ThingRow, kThingCount> kThings = {{
    {{"towel", "bath room/things/towel.png", {425.13f, 65}, 2},
     Target::Towel,
     {602, 479},
     -51,
     {{661.11f, 391}, {661, 391}, std::nullopt},
     true},
    {{"thing6", "bath room/things/6.png", {260.35f, 47}, 0},
     Target::Things,
     {173.41f, 455},
     -89,
     {{335.62f, 476}, {335, 476}, turnedTo(-89)},
     true},
    {{"thing7", "bath room/things/7.png", {671.28f, 163}, 0},
     Target::Things,
     {173.41f, 455},
     -89,
     {{372.24f, 474}, {372, 474}, turnedTo(-94)},
     true},
    {{"thing8", "bath room/things/8.png", {296.97f, 118}, 0},
     Target::Things,
     {173.41f, 455},
     -89,
     {{284.77f, 476}, {284, 476}, turnedTo(94)},
     false},
    {{"thing9", "bath room/things/9.png", {913.03f, 125}, 0},
     Target::Things,
     {42, 525},
     -89,
     {{123.72f, 517}, {123, 530}, turnedTo(-90)},
     true},
    {{"thing10", "bath room/things/10.png", {600.08f, 163}, 0},
     Target::Things,
     {42, 525},
     -89,
     {{209.5f, 511}, {209, 525}, turnedTo(-87)},
     true},
}};

// A touch down takes the things in this order, a move carries them in the other.
inline constexpr std::array<Thing, kThingCount> kTouchDownOrder = {Thing::Towel,  Thing::Thing8,  Thing::Thing7,
                                                                   Thing::Thing6, Thing::Thing10, Thing::Thing9};
inline constexpr std::array<Thing, kThingCount> kTouchMoveOrder = {Thing::Towel,  Thing::Thing8,  Thing::Thing6,
                                                                   Thing::Thing7, Thing::Thing10, Thing::Thing9};
static_assert(rows::namesEachOnce(kTouchDownOrder) && rows::namesEachOnce(kTouchMoveOrder),
              "each order takes every thing once");

inline constexpr float kHintPulse = 1.2f;
// With all six away the hand shows the bath's plug, then the sink's.
inline constexpr Vec2 kBathHint{223, 379};
inline constexpr Vec2 kSinkHint{571, 400};
inline constexpr float kControlHintAngle = 45;
inline constexpr float kControlHintTurnSeconds = 0.5f;
inline constexpr float kQuickPulse = 1.3f;
inline constexpr float kQuickPulseHalf = 0.2f;
inline constexpr float kControlPulse = 1.2f;

// --- draining ---------------------------------------------------------------------------

inline constexpr Vec2 kBathSparkle{177.88f, 300};
inline constexpr Vec2 kSinkSparkle{552.77f, 346};

// --- the dirt and the tools -------------------------------------------------------------

using rows::ListRow;
inline constexpr ListRow kWallStainsList{"wallStains", "bath room/wall/wall-%d.png", 15};
inline constexpr ListRow kCracksList{"cracks", "bath room/cracks/crack-%d.png", 15};
inline constexpr ListRow kGermsList{"germs", "bath room/Germs/g%d.png", 15};
inline constexpr ListRow kCobwebsList{"cobwebs", "bath room/jala/jala-%d.png", 10};

inline constexpr std::array<Vec2, 7> kWallStains = {{
    {100.61f, 362},
    {336.04f, 370},
    {415.6f, 258},
    {656.75f, 300},
    {797.5f, 500},
    {928.25f, 349},
    {600.74f, 250},
}};
inline constexpr std::array<Vec2, 5> kCracks = {{
    {103.96f, 233},
    {499.34f, 273},
    {792.1f, 334},
    {798.49f, 146},
    {258.04f, 228},
}};
inline constexpr std::array<Vec2, 5> kCobwebs = {{
    {127.24f, 447},
    {415.22f, 488},
    {580.69f, 523},
    {693.04f, 485},
    {895.18f, 464},
}};
inline constexpr std::array<Vec2, 5> kGerms = {{
    {819.34f, 287},
    {821.25f, 290},
    {769.24f, 278},
    {821.47f, 253},
    {781.29f, 253},
}};
static_assert(kWallStains.size() <= kWallStainsList.capacity && kCracks.size() <= kCracksList.capacity &&
                  kCobwebs.size() <= kCobwebsList.capacity && kGerms.size() <= kGermsList.capacity,
              "every dirt list holds its sprites");

// Each move that finds a dirt sprite's centre under its tool rubs it by these rules.
inline constexpr int kFadeStep = 10;
inline constexpr FadeRule kCobwebFade{10, 10, kFadeStep};
inline constexpr FadeRule kStainFade{10, 5, kFadeStep};
inline constexpr FadeRule kPuddleFade{10, 10, kFadeStep};
inline constexpr FadeRule kMudFade{5, 5, kFadeStep};
inline constexpr FadeRule kCrackFade{4, 5, kFadeStep};
inline constexpr FadeRule kGermFade{10, 5, kFadeStep};

// The tool bar, in the order the tools unlock: the broom (once the sink is drained), the
// paint roller after four cobwebs, the wiper after four stains, the shower after two spots
// of the floor; the third crack washed shows the next button. A position of (0, 0) is a
// tool that waits at the origin until its button first moves it; the shower waits in the
// middle of the room and is taken there even before its button brings it out.
enum ToolIndex : size_t { kBroomTool, kPaintTool, kWiperTool, kShowerTool };
inline constexpr std::array<rows::ToolRow, 4> kTools = {{
    {{"broomButton", "bath room/ui-1.png", {38.95f, 253}, 1},
     {"broom", "bath room/jaru.png", {}, 10},
     rows::Turn{180, 0.1f},
     {500, 300},
     {1.8f},
     0.1f,
     3,
     0,
     rows::kClicksWhenBroughtOut | rows::kLogsCount},
    {{"paintButton", "bath room/ui-3.png", {38, 169}, 1},
     {"paintTool", "bath room/paint.png", {}, 2},
     std::nullopt,
     {500, 300},
     {1.2f},
     0.1f,
     3,
     0.5f,
     rows::kClicksWhenBroughtOut | rows::kCleansOnceUnlocked},
    {{"wiperButton", "bath room/ui-5.png", {38, 337}, 2},
     {"wiper", "bath room/wiper.png", {}, 10},
     std::nullopt,
     {200, 600},
     {1.2f},
     0.1f,
     1,
     0,
     rows::kClicksWhenBroughtOut | rows::kCleansOnceUnlocked | rows::kFirstDirtOnly | rows::kUnlocksOncePerMove |
         rows::kUnlocksFromTheTool},
    {{"showerButton", "bath room/ui-4.png", {38, 89}, 1},
     {"shower", "bath room/shower.png", {400, 200}, 10},
     std::nullopt,
     {200, 300},
     {1.2f},
     0.1f,
     2,
     0,
     rows::kCleansOnceUnlocked | rows::kUnlocksOncePerMove | rows::kCountStartsOver | rows::kAnswersWhileWaiting},
}};
static_assert(rows::namesEachOnce(std::array{kBroomTool, kPaintTool, kWiperTool, kShowerTool}) &&
                  kShowerTool + 1 == kTools.size(),
              "one row for each tool, the shower last");

}  // namespace washroom
