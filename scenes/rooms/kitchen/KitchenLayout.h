// The kitchen as data: where every sprite of the room stands, the nine dishes (picture,
// dirt and place in the cupboard), the hint points and the timings of the washing.
// Dish i (0-based) is "Kitchen/<i + 1>.png"; dish number k = i + 1 is the one the room
// counts with `currentDish`.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Rows.h"

#include <array>

namespace kitchen {

using engine::Size;
using engine::Vec2;

inline constexpr int kDishCount = 9;

struct DishRow {
    const char* dirtPicture;
    Vec2 dirtPosition;  // in the dish's own space
    Vec2 rackSlot;      // where it rests in the cupboard, scene space
};
extern const std::array<DishRow, kDishCount> kDishes;

// The character and its children; the children's points are in the character's space.
inline constexpr Vec2 kCharacterOffStage{902.15f, 267};  // where it stands at the start
inline constexpr Vec2 kCharacterAtSink{622.15f, 267};
inline constexpr Vec2 kCharacterGone{1122.15f, 267};
inline constexpr float kEntranceSeconds = 2;
inline constexpr float kWalkSeconds = 1;
inline constexpr Vec2 kEyeBall{93.6f, 444};
inline constexpr Vec2 kEyeBall1{112.98f, 447};
inline constexpr Vec2 kEyeBall2{63.88f, 444};
inline constexpr Vec2 kCharacterHand{98, 205};
inline constexpr Vec2 kDishInHand{38, 31};  // in the hand's space
inline constexpr int kDishInHandZ = 3;

// The work top and what stands on it.
inline constexpr Vec2 kTable{-48.09f, 119};
inline constexpr Vec2 kShampooHome{33.65f, 187};
inline constexpr Vec2 kSpongeHome{133, 85};
inline constexpr int kSpongeZ = 6;
inline constexpr int kScrubbingSpongeZ = 15;  // above the foam, kept once scrubbed
inline constexpr Vec2 kTapHandle{241.25f, 126};
inline constexpr Vec2 kSoapOnSponge{45, 43};  // in the sponge's space
inline constexpr int kSoapZ = 16;

// The water.
inline constexpr Vec2 kTapStream{398, 140};
inline constexpr Vec2 kSinkWater{512, 63};
inline constexpr Vec2 kSinkBubbles{512, 67};
inline constexpr Vec2 kFoamStart{398, 140};
inline constexpr int kFoamZ = 14;
inline constexpr Vec2 kRipple{424, 87};

// The cupboard: open at the start, closed in the same place at the end.
inline constexpr Vec2 kOpenDoor1{88, 476};
inline constexpr Vec2 kOpenDoor2{283, 480};
inline constexpr Vec2 kWindow1{110, 478};
inline constexpr Vec2 kWindow2{258, 478};
inline constexpr int kDoorZ = 6;

// The hidden drop points.
inline constexpr Size kTargetSize{150, 150};
inline constexpr Vec2 kSinkTarget{427, 90};
inline constexpr Vec2 kRackTarget{223, 474};
inline constexpr int kTargetZ = 4;

inline constexpr Vec2 kDishInSink{427, 88};
inline constexpr int kCarriedDishZ = 5;

// The pointing hand's points, one for each step it shows.
inline constexpr int kHintZ = 20;
inline constexpr Vec2 kHintShampoo{66, 325};
inline constexpr Vec2 kHintSponge{133, 135};
inline constexpr Vec2 kHintSink{427, 138};
inline constexpr Vec2 kHintTapScrubbed{250, 220};
inline constexpr Vec2 kHintTapRinsing{250, 213};
inline constexpr Vec2 kHintCupboard{223, 557};
inline constexpr float kHintPulse = 1.5f;

inline constexpr rows::NextButtonRow kNextButton{{}, {800, 300}, 10, rows::Beckon::Pulse, 1.4f};

// The soap bottle tips over the sponge, pours, rights itself and goes home.
inline constexpr Vec2 kShampooPouring{31, 138};
inline constexpr float kPourTurn = 90;
inline constexpr float kPourStepSeconds = 1;
inline constexpr Vec2 kSoapSparkle = kSpongeHome;

// Scrubbing raises the foam a tenth a move until it is full.
inline constexpr double kFoamStep = 0.1;
inline constexpr float kFoamFull = 1.0f;
inline constexpr Vec2 kFoamSparkle{398, 140};
inline constexpr float kSpongeHomeSeconds = 1;

// The water: the stream at once, water and ripples a second later, bubbles a second after.
inline constexpr float kWaterRisesSeconds = 1;
inline constexpr float kBubblesRiseSeconds = 1;
inline constexpr float kRinseSettleSeconds = 0.5f;

inline constexpr Vec2 kLastDishSparkle{110, 78};

}  // namespace kitchen
