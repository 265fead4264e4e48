// Draws turned or sheared textured quads on SDL's software renderer. Its triangle
// rasteriser blends every pixel through a generic path (two 64-bit divisions and a dozen
// more a pixel: 0.35-0.6 ms for a 150 x 150 picture turned). Here the quad is sampled into
// a scratch texture and the renderer's blitter blends that in (~0.1 ms). The sampling follows the rasteriser's (corners truncated to whole pixels, the
// nearest texel, the last row and column reached only at the far edge), so the pixels stay
// the same but for rounding.
#pragma once

#include <SDL_blendmode.h>
#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class TurnedQuadBlitter {
public:
    TurnedQuadBlitter() = default;
    ~TurnedQuadBlitter();
    TurnedQuadBlitter(const TurnedQuadBlitter&) = delete;
    TurnedQuadBlitter& operator=(const TurnedQuadBlitter&) = delete;

    // The quad's vertices in output pixels: the source rectangle's top-left, top-right,
    // bottom-right and bottom-left, one colour (the modulation). The texture must be a
    // streaming one, so that its pixels can be read. Draws within `area`; false when the
    // quad cannot be drawn this way (nothing was drawn).
    bool draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* quad, SDL_BlendMode blend,
              const SDL_Rect& area);

private:
    SDL_Texture* scratch_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int scratchWidth_ = 0, scratchHeight_ = 0;

    bool reserve(SDL_Renderer* renderer, int width, int height);
};

}  // namespace engine
