// The bedroom as data: the 46 numbered pieces, where the movable ones belong, the target
// sprites, the dirt spots and the tool bar. Piece n is "Bed room/n.png" and sits at index
// n - 1 of every per-piece array.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Carried.h"
#include "scenes/common/FadeRule.h"
#include "scenes/common/Rows.h"

#include <array>
#include <optional>

namespace bedroom {

inline constexpr int kPieceCount = 46;

// What touching and dragging a piece does.
enum class PieceRole {
    Movable,      // follows the finger and belongs nowhere
    Fixed,        // never picked up; a touch on it only clicks
    Destination,  // snaps into its destination's resting pose when carried over it
    LightSwitch,  // the first touch switches the lamp's light off
    Tool1,        // wipes tool1Spots
    Tool2,        // wipes tool2Spots, and the second spot gone finishes the room
};

// The hidden drop points, in the order they are added to the room.
enum class Target { Target21, Target1, Target3, Target27, Target24, Target37 };
inline constexpr int kTargetCount = 6;

using rows::TargetRow;
extern const std::array<TargetRow, kTargetCount> kTargets;

// Where a carried piece goes when its box reaches its target sprite's position; a resting
// z of 15 keeps the piece above the whole room, and a piece that turns into place lets go of
// the finger.
struct DestinationRow {
    Target target;
    rows::Landing lands;
    std::optional<engine::Vec2> hint;
};

enum Destination : int {
    kNoDestination = -1,
    kToyBox,         // target1: pieces 1, 2, 43 to 46
    kLaundryBasket,  // target3: pieces 3 to 16
    kBedsideFrame,   // target21: piece 21
    kPegFirst,       // target24: piece 24
    kPegSecond,      // target24: piece 25
    kBedsideGuitar,  // target27: piece 27
    kPillowPlace,    // target37: piece 37
    kDestinationCount
};
extern const std::array<DestinationRow, kDestinationCount> kDestinations;

inline constexpr float kTurnSeconds = 1.0f;

enum Initial : unsigned {
    kShown = 0,
    kHidden = 1u << 0,
    kPulses = 1u << 1,  // scales to 1.6 and back for ever
};

struct PieceRow {
    engine::Vec2 position;
    int z;
    PieceRole role;
    Destination destination = kNoDestination;
    unsigned initial = kShown;
    int tag = -1;
};
extern const std::array<PieceRow, kPieceCount> kPieces;

// Pieces the rules name.
inline constexpr int kLampLight = 34;  // switched off by the light switch (piece 17)
inline constexpr int kCloth = 28;      // tool 1
inline constexpr int kSponge = 35;     // tool 2
inline constexpr int kDuster = 36;     // tool 3, called up by the hidden button

// z-order of a piece while the finger carries it.
inline constexpr int kCarriedZ = 15;

// The dirt spots are pictures of pieces loaded a second time.
struct SpotRow {
    int picture;  // piece number
    engine::Vec2 position;
};
extern const std::array<SpotRow, 3> kTool1Spots;
extern const std::array<SpotRow, 3> kTool2Spots;

// Every touch that finds a spot under its tool takes 10 off its opacity while it is above
// 5; a spot at 5 or fainter is gone.
inline constexpr FadeRule kSpotFade{5, 5, 10};
// Spots of tool2Spots that must be gone before the next button shows.
inline constexpr int kSpotsToFinish = 2;

using rows::ToolButtonRow;
extern const std::array<ToolButtonRow, 3> kToolButtons;

// Where the tools are brought.
inline constexpr engine::Vec2 kToolPlace{500, 200};
inline constexpr float kClothTurn = 183.0f;

inline constexpr rows::NextButtonRow kNextButton{{800, 500}, {800, 500}, 10, rows::Beckon::Pulse, 1.4f};

}  // namespace bedroom
