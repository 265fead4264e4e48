// Where the clothes-hanging scene's pieces stand: the basket the six washed clothes lie
// in, the markers on the line (one per cloth, in hanging order) and the next button.
#pragma once

#include "engine/core/Geometry.h"
#include "scenes/common/Rows.h"

#include <array>

namespace hanging {

using engine::Vec2;

inline constexpr int kClothCount = 6;

// Every cloth lies here until it hangs, and jumps back here when let go short.
inline constexpr Vec2 kInTheBasket{777, 115};
// Cloth i lies at z-order 7 - i, so the next one to hang is always on top.
inline constexpr int kTopClothZ = 7;

// Marker i on the line, for cloth i; from the leftmost to the rightmost.
inline constexpr std::array<Vec2, kClothCount> kHangPointPositions = {{
    {148.74f, 427},
    {267, 413},
    {375.4f, 402},
    {497.35f, 395},
    {619.3f, 394},
    {752.02f, 391},
}};
inline constexpr int kHangPointZ = 6;
// A hung cloth's centre is this far below its marker.
inline constexpr float kHangDrop = 50;

inline constexpr Vec2 kBasket{777.83f, 122};
inline constexpr Vec2 kBasketFront{777.48f, 92};
inline constexpr int kBasketFrontZ = 8;  // over the clothes lying in the basket

inline constexpr rows::NextButtonRow kNextButton{{800, 310}, {800, 310}, 25, rows::Beckon::LongPulse};

}  // namespace hanging
