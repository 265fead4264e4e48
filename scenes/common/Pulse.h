// The endless scale pulses that draw a child's eye to buttons, hints and pieces.
#pragma once

#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

#include <memory>

namespace engine {
class Node;
}

// Scales to `peak`, then back to `rest`, each in `halfPeriod` seconds.
std::unique_ptr<engine::Sequence> pulse(float peak, float rest = 1.0f, float halfPeriod = 0.5f);
std::unique_ptr<engine::RepeatForever> pulseForever(float peak, float rest = 1.0f, float halfPeriod = 0.5f);
// Scales to `first` in `firstSeconds`, then to `second` in `secondSeconds`, for ever.
std::unique_ptr<engine::RepeatForever> scaleBetweenForever(float first, float firstSeconds, float second,
                                                           float secondSeconds);
// Scales to `first`, holds for `pause`, then scales to `second`, each move in `seconds`, for ever.
std::unique_ptr<engine::RepeatForever> scaleWithPauseForever(float first, float pause, float second,
                                                             float seconds = 0.5f);
// Stops every action of the node, its pulses among them, and scales it back to 1 in `seconds`.
void settle(engine::Node* node, float seconds);
