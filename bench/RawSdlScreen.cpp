/*
 * Draws a list of sprite poses straight through SDL into a surface in memory. The constructor
 * makes the surface, a software renderer on it and one texture per picture; draw() then clears,
 * draws the sprites in list order, so that later ones cover earlier ones, and presents. ok() has
 * to be checked first, since draw() does not test the renderer.
 */
#include "bench/RawSdlScreen.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

namespace bench {

RawSdlScreen::RawSdlScreen(RotatedCall rotatedCall) : rotatedCall_(rotatedCall) {
    const int w = static_cast<int>(kScreen.width), h = static_cast<int>(kScreen.height);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    for (int i = 0; i < kPictureCount; ++i) {
        SDL_Surface* picture = makePicture(i);
        textures_[i] = SDL_CreateTextureFromSurface(renderer_, picture);
        SDL_FreeSurface(picture);
        SDL_SetTextureBlendMode(textures_[i], SDL_BLENDMODE_BLEND);
    }
}

RawSdlScreen::~RawSdlScreen() {
    // Textures belong to the renderer, and the renderer draws into the surface, so they are
    // released in that order.
    for (SDL_Texture* texture : textures_)
        if (texture) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void RawSdlScreen::draw(const std::vector<SpritePose>& sprites) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const SpritePose& sprite : sprites) drawSprite(sprite);
    SDL_RenderPresent(renderer_);
}

void RawSdlScreen::drawSprite(const SpritePose& sprite) {
    SDL_Texture* texture = textures_[sprite.picture];
    // Sprites with the same picture share a texture, so the opacity is set anew for each one.
    SDL_SetTextureAlphaMod(texture, sprite.opacity);
    // Screen space has y down; a clockwise angle is a positive turn there.
    const float cx = sprite.position.x, cy = kScreen.height - sprite.position.y;
    const float halfW = kPictureSize * sprite.scaleX / 2, halfH = kPictureSize * sprite.scaleY / 2;
    const SDL_FRect dst{cx - halfW, cy - halfH, 2 * halfW, 2 * halfH};
    if (sprite.rotation == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    if (rotatedCall_ == RotatedCall::CopyEx) {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, sprite.rotation, nullptr, SDL_FLIP_NONE);
        return;
    }
    const float radians = sprite.rotation * std::numbers::pi_v<float> / 180;
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    // SDL_RenderGeometry ignores the texture's alpha modulation, so here the opacity travels in
    // the vertex colour.
    const SDL_Color color{255, 255, 255, sprite.opacity};
    // Turns an offset from the centre by the angle: at 90 degrees (-halfW, -halfH) becomes (halfH,
    // -halfW), so the top left corner moves to the top right.
    auto corner = [&](float dx, float dy, float u, float v) {
        return SDL_Vertex{{cx + dx * cosR - dy * sinR, cy + dx * sinR + dy * cosR}, color, {u, v}};
    };
    const SDL_Vertex vertices[4] = {corner(-halfW, -halfH, 0, 0), corner(halfW, -halfH, 1, 0),
                                    corner(halfW, halfH, 1, 1), corner(-halfW, halfH, 0, 1)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

}  // namespace bench
