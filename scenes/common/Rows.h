// The row types every room's layout is written in.
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>

namespace rows {

// One sprite of a layout, named after the member or list entry that keeps it.
struct SpriteRow {
    const char* name;
    const char* image;
    engine::Vec2 position;
    int z;
};

// A turn to an angle (degrees, clockwise) over a time.
struct Turn {
    float degrees;
    float seconds;
};

// A list of numbered pictures a room keeps: entry i is `imageFormat` with i + 1 for its
// "%d", named "name[i]", in a list made with room for `capacity`.
struct ListRow {
    const char* name;
    const char* imageFormat;
    int capacity;
};

// A hidden drop point without a picture: only its position and box are used.
struct TargetRow {
    const char* name;
    engine::Size size;
    engine::Vec2 position;
};

// A button of a room's tool bar; a button not shown may still answer (the room says).
struct ToolButtonRow {
    engine::Vec2 position;
    int tag;
    bool shown;
};

// How a room's next button waits and beckons. It waits hidden at `waiting` and stands at
// `shown` once the room's last task is done.
enum class Beckon {
    Pulse,      // scales to `peak` and back, 0.5 s each way
    LongPulse,  // to 1.8, a pause of 0.5 s, back to 1.5
};
struct NextButtonRow {
    engine::Vec2 waiting;
    engine::Vec2 shown;
    int z;
    Beckon beckon;
    float peak = 0;
    float globalZ = 0;
};

// Whether an order names each of the N entries of a table exactly once.
template <class Index, size_t N>
constexpr bool namesEachOnce(const std::array<Index, N>& order) {
    std::array<bool, N> seen{};
    for (Index index : order) {
        const auto i = static_cast<size_t>(index);
        if (i >= N || seen[i]) return false;
        seen[i] = true;
    }
    return true;
}

}  // namespace rows
