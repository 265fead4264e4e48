#include "bench/SpriteField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace bench {
namespace {

struct PictureStyle {
    Uint8 r, g, b;
    float innerRadius;  // fraction of the half size where the ring starts: 0 for a disc
};

// A few different pictures, so the draw list switches textures as a real scene does.
constexpr PictureStyle kStyles[kPictureCount] = {
    {240, 90, 80, 0.0f},
    {80, 180, 240, 0.45f},
    {250, 210, 70, 0.0f},
    {120, 220, 120, 0.3f},
};

// A dark opaque spot off the centre makes each picture asymmetric, so that a sprite turned
// the wrong way or mirrored shows in a comparison of pixels.
constexpr float kSpotOffset = 0.55f, kSpotRadius = 0.18f;

// Full alpha inside the shape, a soft one-pixel edge, transparent outside.
Uint8 coverage(float distance, float inner, float outer) {
    const float in = std::clamp(distance - inner + 0.5f, 0.0f, 1.0f);
    const float out = std::clamp(outer - distance + 0.5f, 0.0f, 1.0f);
    return static_cast<Uint8>(255 * std::min(inner > 0 ? in : 1.0f, out));
}

}  // namespace

SDL_Surface* makePicture(int index) {
    const PictureStyle& style = kStyles[index % kPictureCount];
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float half = kPictureSize / 2.0f;
    for (int y = 0; y < kPictureSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kPictureSize; ++x) {
            const float distance = std::hypot(x + 0.5f - half, y + 0.5f - half);
            const float spotDistance =
                std::hypot(x + 0.5f - half * (1 + kSpotOffset), y + 0.5f - half * (1 - kSpotOffset));
            if (spotDistance < kSpotRadius * half) {
                row[x] = SDL_MapRGBA(surface->format, style.r / 3, style.g / 3, style.b / 3, 255);
                continue;
            }
            const Uint8 alpha = coverage(distance, style.innerRadius * half, half - 1);
            row[x] = SDL_MapRGBA(surface->format, style.r, style.g, style.b, alpha);
        }
    }
    return surface;
}

std::vector<SpritePose> makeSpriteField(Layout layout) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> x(0, kScreen.width), y(0, kScreen.height);
    std::uniform_real_distribution<float> angle(0, 360), scale(0.6f, 1.6f);
    std::uniform_int_distribution<int> opacity(60, 230), picture(0, kPictureCount - 1);
    std::vector<SpritePose> field;
    field.reserve(kSpriteCount);
    for (int i = 0; i < kSpriteCount; ++i) {
        SpritePose s{
            {x(random), y(random)}, angle(random), scale(random), scale(random), static_cast<uint8_t>(opacity(random)),
            picture(random)};
        if (layout == Layout::Upright) s.rotation = 0;
        field.push_back(s);
    }
    return field;
}

}  // namespace bench
