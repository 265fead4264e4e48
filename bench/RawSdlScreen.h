// The draw benchmarks' baseline: the sprite field drawn with direct SDL calls into a
// 960 × 640 software renderer, as a hand-written SDL program would draw it. The quads
// are computed every frame from the sprites' positions, angles and scales, like the
// engine does, so the two sides do the same work for the same picture.
#pragma once

#include "bench/SpriteField.h"

#include <array>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bench {

// How a turned sprite is drawn. Geometry: its four corners through SDL_RenderGeometry,
// the same pixels as the engine. CopyEx: SDL_RenderCopyExF, SDL's rotated copy, which
// samples the picture another way and snaps it to whole pixels (a near, not equal, picture).
enum class RotatedCall { Geometry, CopyEx };

class RawSdlScreen {
public:
    explicit RawSdlScreen(RotatedCall rotatedCall = RotatedCall::Geometry);
    ~RawSdlScreen();
    RawSdlScreen(const RawSdlScreen&) = delete;
    RawSdlScreen& operator=(const RawSdlScreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Clears the screen, draws every sprite and presents the frame.
    void draw(const std::vector<SpritePose>& sprites);
    SDL_Surface* surface() const { return surface_; }

private:
    void drawSprite(const SpritePose& sprite);

    RotatedCall rotatedCall_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::array<SDL_Texture*, kPictureCount> textures_{};
};

}  // namespace bench
