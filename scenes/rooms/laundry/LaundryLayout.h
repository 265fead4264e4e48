// Where the laundry's pieces stand and go, and the timing of its three steps: the water
// (the pipe), the detergent (the bottle) and the machine's run.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Rows.h"

namespace laundry {

using engine::Size;
using engine::Vec2;

// The clothes in the drum: "Lanudry sceen/7.png" to "12.png", all six stacked.
inline constexpr int kDrumClothCount = 6;
inline constexpr int kFirstDrumPicture = 7;
inline constexpr Vec2 kDrumClothes{741, 295};
inline constexpr int kDrumClothesZ = 2;
inline constexpr float kDrumTurnSeconds = 1;

inline constexpr Vec2 kMachineFrontCap{751, 284};
inline constexpr int kMachineFrontCapZ = 5;  // over the drum, the water and the foam
inline constexpr Vec2 kMachineInside{754.98f, 248};
inline constexpr int kMachineWaterZ = 3;
inline constexpr int kMachineBubbleZ = 4;

// The water step: the pipe snaps into place, pours for 3 s, then leaves to the left.
inline constexpr Vec2 kPipeStart{31.37f, 104};
inline constexpr int kPipeZ = 1;
inline constexpr int kCarriedPipeZ = 2;
inline constexpr Vec2 kPipePlaced{265.89926f, 173.14114f};
inline constexpr Vec2 kPipeLeaving{-33, 200};
// In the pipe's own space: its picture is large, so the stream lands on the machine.
inline constexpr Vec2 kPipeStreamAtStart{795, 707};
inline constexpr Vec2 kPipeStreamPouring{795, 708.0033f};
inline constexpr int kPipeStreamZ = 2;
inline constexpr float kBeforePouring = 1;
inline constexpr float kWaterPouring = 3;
inline constexpr float kFillSeconds = 2;  // the water's and the foam's fade-in
inline constexpr float kPipeLeavingSeconds = 2;

// The detergent step: the bottle tips over the machine, pours and comes back under its cap.
inline constexpr Vec2 kBottleStart{391.78f, 250.62f};
inline constexpr int kBottleZ = 10;
inline constexpr Vec2 kCapPlace{390.16f, 333};
inline constexpr int kCapZ = 1;
inline constexpr int kBottleTag = 2;          // the bottle and its cap
inline constexpr float kBottleUnderCap = 80;  // the bottle's centre below the cap's
inline constexpr Vec2 kBottleStream{631, 512};
inline constexpr int kBottleStreamZ = 1;
inline constexpr Vec2 kBottlePouring{533.86f, 552};
inline constexpr float kTippedOver = 88.8f;
inline constexpr float kBackUpright = -4.8f;
inline constexpr float kTipSeconds = 0.5f;
inline constexpr float kDetergentPouring = 2;
inline constexpr float kFoamRising = 2;
inline constexpr float kBeforeTheButton = 2;
inline constexpr float kCapPulse = 1.4f;

// Where the pipe and the bottle are dropped.
inline constexpr Size kDropTargetSize{50, 50};
inline constexpr Vec2 kDropTarget{384, 401};
inline constexpr int kDropTargetZ = 4;

inline constexpr rows::NextButtonRow kNextButton{{800, 310}, {800, 310}, 0, rows::Beckon::LongPulse, 0, 2};
inline constexpr Vec2 kMachineButton{750, 442};

// The countdown starts high on purpose: it reads 8843 one second after the start.
inline constexpr int kCountdownStart = 8844;
inline constexpr float kCountdownInterval = 1;
inline constexpr Vec2 kCountdownLabel{838.9f, 453};
inline constexpr int kCountdownLabelZ = 13;
inline constexpr float kCountdownFontSize = 15;

}  // namespace laundry
