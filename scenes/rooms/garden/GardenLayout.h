// Where the garden's pieces stand and go. Garden points are positions in the wide
// background picture (origin at its lower left); screen points are design points of
// the 960 × 640 layer.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Rows.h"

#include <array>
#include <optional>

namespace garden {

using engine::Size;
using engine::Vec2;

// The background's centre stays between these screen x values; it starts on the left part.
inline constexpr float kLeftPartShownX = 960;
inline constexpr float kRightPartShownX = 0;
inline constexpr float kScrollStep = 15;  // points a frame

// Screen points of the layer's sprites.
inline constexpr Vec2 kBasket{304.02f, 144.62f};
inline constexpr Vec2 kScrollRightButton{689.03f, 70.16f};
inline constexpr Vec2 kScrollLeftButton{310.35f, 72.36f};
// Waits hidden on top of the scroll button until the end of the room moves it.
inline constexpr rows::NextButtonRow kNextButton{kScrollRightButton, {800, 500}, 0, rows::Beckon::LongPulse};
// The basket target's position value, read as the screen point litter is dropped on.
inline constexpr Vec2 kLitterDropPoint{423.97f, 144.05f};
inline constexpr Vec2 kLitterSparkle{423.97f, 164.05f};
inline constexpr Size kBasketTargetSize{150, 150};

// Garden points of the scenery and tools.
inline constexpr Vec2 kSlide{783.79f, 339.48f};
inline constexpr Vec2 kSiter{1305.37f, 317.38f};
inline constexpr Size kSiterTargetSize{150, 150};
inline constexpr Vec2 kHammerBroughtOut{1171.31f, 449.02f};

// Garden points the hand points at.
inline constexpr Vec2 kHintHatiTouched{1396, 362};
inline constexpr Vec2 kHintPlankTouched{1292, 470};
inline constexpr Vec2 kHintWood1{1184.51f, 100.29f};
inline constexpr Vec2 kHintWood2{1652, 288};
inline constexpr Vec2 kHintHati{1468, 200};
inline constexpr int kHintZ = 3;

// A plank or the hati: carried on the layer, placed when its box covers its target (the
// siter's for the planks); each unlocks in turn.
struct PieceRow {
    const char* name;
    const char* image;
    Vec2 start;                    // garden point at the start
    Vec2 touchedHint;              // garden point the hand shows while it is held
    bool answersOncePlaced;        // it still clicks and shows its place, but is not carried again
    Vec2 restingPose;              // garden point once placed
    Vec2 sparkle;                  // garden point of the sparkle on placing
    std::optional<Vec2> nextHint;  // garden point the hand shows next
    std::optional<float> turn;     // degrees it turns to once placed, in kTurnSeconds
};
enum Piece : size_t { kWood1Piece, kWood2Piece, kHatiPiece, kPieceCount };
inline constexpr std::array<PieceRow, kPieceCount> kPieces = {{
    {"wood1",
     "Garden/wood1.png",
     {1184.51f, 66.29f},
     kHintPlankTouched,
     false,
     {1304.14f, 375.77f},
     {1340, 375},
     kHintWood2,
     {}},
    {"wood2",
     "Garden/wood2.png",
     {1652.35f, 208.35f},
     kHintPlankTouched,
     false,
     {1304.47f, 392.03f},
     {1304, 392},
     kHintHati,
     {}},
    {"hati",
     "Garden/hati.png",
     {1468.60f, 154.97f},
     kHintHatiTouched,
     true,
     {1415.19f, 254.04f},
     {1340, 375},
     {},
     85.86f},
}};
inline constexpr float kTurnSeconds = 0.5f;
inline constexpr Size kHatiTargetSize{250, 50};

inline constexpr int kLitterCount = 26;
inline constexpr rows::ListRow kLitterList{"items", "Garden/%d.png", 50};
inline constexpr int kToolButtonCapacity = 10;
inline constexpr float kCarriedLitterGlobalZ = 2;  // above every other sprite
// Garden point of litter piece n at index n - 1.
inline constexpr std::array<Vec2, kLitterCount> kLitter = {{
    {679.11f, 231.02f},  {1302.68f, 180.80f}, {1784.82f, 232.24f}, {1782.19f, 100.83f}, {498.81f, 180.80f},
    {917.18f, 260.56f},  {1091.72f, 218.10f}, {1572.86f, 89.98f},  {586.94f, 169.24f},  {810.65f, 201.64f},
    {1010.22f, 170.43f}, {998.98f, 60.47f},   {1351.68f, 90.13f},  {1651.64f, 241.76f}, {731.97f, 149.46f},
    {1157.20f, 113.20f}, {880.31f, 113.21f},  {1427.49f, 208.80f}, {606.71f, 90.13f},   {982.49f, 238.46f},
    {1186.86f, 175.83f}, {1674.71f, 162.65f}, {1041.83f, 132.98f}, {1823.04f, 172.54f}, {348.66f, 254.18f},
    {415.22f, 253.22f},
}};
static_assert(kLitter.size() <= kLitterList.capacity, "the litter list holds every piece");

// The tool bar, screen points; only button 1 starts shown.
using rows::ToolButtonRow;
inline constexpr std::array<ToolButtonRow, 3> kToolButtons = {{
    {{49.51f, 487.71f}, 1, true},
    {{49.51f, 375.71f}, 2, false},
    {{49.82f, 263.90f}, 2, false},
}};
static_assert(kToolButtons.size() <= kToolButtonCapacity, "the tool-bar list holds every button");
// Button 1 pulses once the hammer is unlocked and keeps the scale it has when tapped.
inline constexpr float kToolButtonPulse = 1.8f;

// The twelve nail sprites in the order they are added; all at z-order 5 but A3.
enum class NailLetter { A, B, C, D };
inline constexpr size_t kNailCount = 4;
inline constexpr int kNailStages = 3;
struct NailSpriteRow {
    NailLetter nail;
    int stage;  // 1 head standing out, 2, 3 driven in
    Vec2 position;
    int z;
};
inline constexpr int kNailZ = 5;
inline constexpr std::array<NailSpriteRow, 12> kNailSprites = {{
    {NailLetter::A, 1, {1209.87f, 401.74f}, kNailZ},
    {NailLetter::B, 1, {1405.03f, 402.87f}, kNailZ},
    {NailLetter::B, 2, {1404.42f, 402.85f}, kNailZ},
    {NailLetter::B, 3, {1404.42f, 402.85f}, kNailZ},
    {NailLetter::C, 1, {1210.87f, 380.02f}, kNailZ},
    {NailLetter::C, 2, {1210.39f, 380.00f}, kNailZ},
    {NailLetter::C, 3, {1209.87f, 380.02f}, kNailZ},
    {NailLetter::D, 1, {1402.42f, 381.02f}, kNailZ},
    {NailLetter::D, 2, {1402.42f, 381.02f}, kNailZ},
    {NailLetter::D, 3, {1402.42f, 381.02f}, kNailZ},
    {NailLetter::A, 2, {1198.90f, 402.20f}, kNailZ},
    {NailLetter::A, 3, {1198.90f, 402.20f}, 10},
}};
constexpr bool addsEveryNailStageOnce() {
    std::array<std::array<bool, kNailStages>, kNailCount> seen{};
    for (const NailSpriteRow& sprite : kNailSprites) {
        const auto nail = static_cast<size_t>(sprite.nail);
        if (nail >= kNailCount || sprite.stage < 1 || sprite.stage > kNailStages) return false;
        if (seen[nail][sprite.stage - 1]) return false;
        seen[nail][sprite.stage - 1] = true;
    }
    return kNailSprites.size() == kNailCount * kNailStages;
}
static_assert(addsEveryNailStageOnce(), "every stage of every nail is added once");
inline constexpr int kReadyTag = 1;  // the hammer and a stage-1 nail that can be hit
inline constexpr int kBusyTag = 2;   // while a nail is being hammered

// The hammering of one nail; garden points.
enum class NailFinish { BurstWithClick, Completion };
struct NailStrike {
    Vec2 hammerPoint;
    float thirdSwing;  // degrees
    Vec2 restPoint;
    bool movesSparkle;
    Vec2 sparkle;
    NailFinish finish;
};
inline constexpr std::array<NailStrike, kNailCount> kNailStrikes = {{
    {{1160, 431}, 31.35f, {1160, 391}, true, {1169, 431}, NailFinish::BurstWithClick},
    {{1371.28f, 449.71f}, 40.35f, {1160, 471}, true, {1371, 449}, NailFinish::BurstWithClick},
    {{1162.98f, 421.88f}, 31.35f, {1162.98f, 381}, true, {1162, 421}, NailFinish::BurstWithClick},
    {{1364.14f, 420.88f}, 31.35f, {-1162.98f, 381}, false, {}, NailFinish::Completion},
}};
inline constexpr float kSwing = 31.35f;
inline constexpr float kHammerApproachSeconds = 0.5f;
inline constexpr float kSwingSeconds = 0.7f;
inline constexpr float kSwingBackSeconds = 0.5f;
inline constexpr int kHammerZ = 15;

// placedCount once each stage is done; each unlocks the next task.
inline constexpr int kCountWithAllLitter = 26;
inline constexpr int kCountWithWood1 = 27;
inline constexpr int kCountWithWood2 = 28;
inline constexpr int kCountWithHati = 29;

}  // namespace garden
