// How a player's pointer reaches the scenes: as it is, or through an aid for players who
// cannot drag (taps only, or a pointer moved with keys).
#pragma once

namespace engine {

enum class InputMode { Direct, Taps, Keys };

}  // namespace engine
