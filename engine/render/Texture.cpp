#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {
namespace {
bool allPixelsOpaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & surface->format->Amask) != surface->format->Amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, int width, int height, bool opaque)
    : surface_(surface), width_(width), height_(height), opaque_(opaque) {}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    const bool opaque = allPixelsOpaque(converted);
    return std::shared_ptr<Texture>(new Texture(converted, converted->w, converted->h, opaque));
}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer) {
    if (texture_) return owner_ == renderer ? texture_ : nullptr;
    if (!surface_ || !renderer) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!texture_) return nullptr;
    owner_ = renderer;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return texture_;
}

}  // namespace engine
