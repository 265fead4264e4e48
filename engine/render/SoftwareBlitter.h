// Two draws that SDL's software renderer does through slow generic per-pixel paths, done
// instead by sampling into a scratch texture that the renderer's blitter blends in:
// - turned or sheared textured quads: its triangle rasteriser spends two 64-bit divisions
//   and a dozen more a pixel (0.35-0.6 ms for a 150 x 150 picture turned; ~0.1 ms here).
//   The sampling follows the rasteriser's (corners truncated to whole pixels, the nearest
//   texel, the last row and column reached only at the far edge);
// - scaled copies that blend: its scaling blitter blends at ~5 ns a pixel (1 ms for a room
//   thumbnail), against ~1 ns to stretch and ~0.5 ns to blend unscaled. The sampling is
//   the scaling blitter's (the nearest texel, from the middle of the first step).
// So the pixels stay the same but for rounding.
// And one that it does exactly, but slowly: blended colour fills (1.8 ms for the whole
// screen through its per-pixel generic loop), done by a loop over the target's rows that
// the compiler vectorises, with the same arithmetic, so the same pixels.
#pragma once

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SoftwareBlitter {
public:
    SoftwareBlitter() = default;
    ~SoftwareBlitter();
    SoftwareBlitter(const SoftwareBlitter&) = delete;
    SoftwareBlitter& operator=(const SoftwareBlitter&) = delete;

    // The textures must be streaming ones, so that their pixels can be read, in ARGB. Both
    // draw within `area` (output pixels) and return false when the draw cannot be done
    // this way (nothing was drawn).

    // The quad's vertices in output pixels: the source rectangle's top-left, top-right,
    // bottom-right and bottom-left, one colour (the modulation).
    bool draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* quad, SDL_BlendMode blend,
              const SDL_Rect& area);
    // The `source` rectangle of the texture stretched over `target`, as SDL_RenderCopyF
    // would; the texture's blend mode and modulation apply.
    bool drawScaled(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                    const SDL_Rect& area);

    // The surface the software renderer draws on, when known: additive turned quads are
    // then added straight onto it (SDL's blitter adds pixel by pixel; this four at a time).
    void setTarget(SDL_Surface* target) { target_ = target; }
    // Makes room for draws of up to this size (the output's: no draw reaches beyond it), so
    // that none has to wait for a larger scratch, fresh memory that costs a millisecond.
    bool reserve(SDL_Renderer* renderer, int width, int height);

    // Blends `color` over `rect` (output pixels) of the surface the renderer draws on, within
    // `area`, as SDL_RenderFillRect in SDL_BLENDMODE_BLEND would; false when it cannot (a
    // surface without 8-bit channels and alpha; nothing was drawn).
    static bool fillBlended(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& rect, SDL_Color color,
                            const SDL_Rect& area);

private:
    SDL_Texture* scratch_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int scratchWidth_ = 0, scratchHeight_ = 0;
    SDL_Surface* target_ = nullptr;

    // Adds the ARGB8888 pixels onto `rect` of the target as SDL_BLENDMODE_ADD would, with the
    // modulation; false when the target is not one this can do.
    bool addOntoTarget(SDL_Renderer* renderer, const void* pixels, int pitch, const SDL_Rect& rect, SDL_Color mod);
};

}  // namespace engine
