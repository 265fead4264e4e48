// The picture both draw benchmarks render: 500 semi-transparent 64 × 64 sprites with
// alpha edges, spread over a 960 × 640 screen, scaled and (in one layout) rotated.
// Generated from a fixed seed so that every run and both renderers draw the same frame.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace bench {

enum class Layout { Rotated, Upright };

struct SpritePose {
    engine::Vec2 position;  // design space, y up: the sprite's centre
    float rotation;         // degrees, clockwise
    float scaleX, scaleY;
    uint8_t opacity;
    int picture;  // index into the pictures
};

inline constexpr int kSpriteCount = 500;
inline constexpr int kPictureCount = 4;
inline constexpr int kPictureSize = 64;
inline constexpr engine::Size kScreen{960, 640};

std::vector<SpritePose> makeSpriteField(Layout layout);

// A new ARGB surface of picture `index` (0 ≤ index < kPictureCount); the caller owns it.
SDL_Surface* makePicture(int index);

}  // namespace bench
