// A texture of one colour, made in memory, for tests that look at pixels.
#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>

inline std::shared_ptr<engine::Texture> solidTexture(int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, a));
    return engine::Texture::fromSurface(surface);
}

// The colour of one pixel of a surface, as 0xRRGGBB.
inline Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b, a;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b, &a);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}
