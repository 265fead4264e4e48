// A thing the finger carries to its place, as data: how it is found to have reached its
// target and where it lands.
#pragma once

#include "scenes/common/Rows.h"

#include <optional>

namespace rows {

// When a carried thing counts as at its target.
enum class Reach {
    BoxesMeet,        // its box and the target's box meet
    OverTargetPoint,  // its box holds the target's position
};

// Where a thing lands once at its target: its resting place, the sparkle's point (with the
// chime), and a turn and a z-order if it takes them.
struct Landing {
    engine::Vec2 place;
    engine::Vec2 sparkle;
    std::optional<Turn> turn = std::nullopt;
    std::optional<int> z = std::nullopt;
};

}  // namespace rows
