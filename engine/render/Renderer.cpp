/*
 * Draws textures, triangles and rectangles given in design space, where y runs up, onto SDL's
 * pixels, where y runs down. Each shape passes through one projection, rebuilt whenever the output
 * size, design size or viewport changes. Under SDL's software renderer some shapes go to a blitter
 * first, and SDL draws whatever it declines. A frame starts with the clear, which also resets the
 * clip; the clip is kept in pixels both here and in SDL, because the blitter is handed the area it
 * may touch.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Additive wins even for an opaque picture, since it must add to what lies beneath. Otherwise an
// opaque draw simply overwrites, which gives the same pixels as blending at full alpha.
SDL_BlendMode sdlBlend(BlendMode blend, bool opaqueDraw) {
    if (blend == BlendMode::Additive) return SDL_BLENDMODE_ADD;
    return opaqueDraw ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// The two triangles of a quad, as every quad here is laid out: top-left, top-right,
// bottom-right, bottom-left of its picture.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Eight vertices need twelve indices, and index 7 must be 7 / 6 * 4 + kQuadIndices[1] = 5.
// Triangles in any other order fail the test and go to SDL unchanged.
bool isLaidOutAsQuads(int vertexCount, const int* indices, int indexCount) {
    if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] != i / 6 * 4 + kQuadIndices[i % 6]) return false;
    return true;
}

// Upright quads the software renderer copies as rectangles already, as fast as it can.
bool isUpright(const SDL_Vertex* quad) {
    // The comparison is exact, so the slightest turn counts as turned. So does a quarter turn,
    // because the picture's top edge then runs down the screen.
    return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
           quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Size designSize, Size outputPixels, SDL_Surface* target)
    : renderer_(renderer),
      design_(designSize),
      output_(outputPixels),
      software_(isSoftwareRenderer(renderer)),
      target_(software_ ? target : nullptr) {
    // The target is kept only for a software renderer, so a non-null target_ also means software
    // drawing.
    blitter_.setTarget(target_);
    setOutputSize(outputPixels);
}

void Renderer::setOutputSize(Size pixels) {
    output_ = pixels;
    // Only marks the work: framePresented() reserves the blitter's space once, after the next
    // present. An output under one pixel wide or high reserves nothing.
    scratchPending_ = software_ && pixels.width >= 1 && pixels.height >= 1;
    updateProjection();
}

void Renderer::framePresented() {
    if (!scratchPending_) return;
    scratchPending_ = false;
    blitter_.reserve(renderer_, static_cast<int>(output_.width), static_cast<int>(output_.height));
}

void Renderer::setDesignSize(Size design) {
    design_ = design;
    updateProjection();
}

void Renderer::setViewport(std::optional<Rect> pixels, Color3B barColor) {
    viewport_ = pixels;
    barColor_ = barColor;
    updateProjection();
}

Rect Renderer::viewportPixels() const { return viewport_.value_or(Rect(0, 0, output_.width, output_.height)); }

void Renderer::updateProjection() {
    const Rect viewport = viewportPixels();
    const float kx = design_.width > 0 ? viewport.size.width / design_.width : 1;
    const float ky = design_.height > 0 ? viewport.size.height / design_.height : 1;
    // Flips y and scales. A 480 × 320 design on 960 × 640 pixels has a scale of 2, so design (0,
    // 0) lands at (0, 640), the bottom left, and (0, 320) at (0, 0), the top left.
    projection_ = {kx, 0, 0, -ky, viewport.minX(), viewport.minY() + design_.height * ky};
}

void Renderer::clear(Color4B c) {
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!viewport_) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
        return;
    }
    // The whole output takes the bar colour, then the design area is filled inside the viewport.
    // The clip stays on afterwards, so sprites that overhang the design space do not paint over
    // the bars.
    SDL_SetRenderDrawColor(renderer_, barColor_.r, barColor_.g, barColor_.b, 255);
    SDL_RenderClear(renderer_);
    clipTo(*viewport_);
    fillRect({0, 0, design_.width, design_.height}, c);
}

void Renderer::clipTo(const Rect& pixels) {
    // The edges are rounded, not the width, so neighbouring rectangles meet without a gap. From
    // 10.4 to 20.6 gives 10 to 21, a width of 11, though the width of 10.2 alone would round to
    // 10.
    const int x0 = static_cast<int>(std::lround(pixels.minX())), y0 = static_cast<int>(std::lround(pixels.minY()));
    const SDL_Rect rect{x0, y0, static_cast<int>(std::lround(pixels.maxX())) - x0,
                        static_cast<int>(std::lround(pixels.maxY())) - y0};
    clip_ = rect;
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Rect Renderer::drawArea() const {
    return clip_.value_or(SDL_Rect{0, 0, static_cast<int>(output_.width), static_cast<int>(output_.height)});
}

// Tests the bounding box, so a turned quad whose box touches the area may pass without showing a
// pixel; that costs only a draw. Needs at least one corner.
bool Renderer::reaches(const Vec2* corners, int count) const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
    }
    const SDL_Rect area = drawArea();
    return maxX >= area.x && minX <= area.x + area.w && maxY >= area.y && minY <= area.y + area.h && area.w > 0 &&
           area.h > 0;
}

void Renderer::drawTexture(Texture& texture, const Rect& source, Size quad, const AffineTransform& toDesign,
                           uint8_t opacity, Color3B tint, BlendMode blend) {
    if (opacity == 0 || quad.width <= 0 || quad.height <= 0) return;
    const AffineTransform m = projection_ * toDesign;
    const Vec2 outline[4] = {m.apply({0, 0}), m.apply({quad.width, 0}), m.apply({0, quad.height}),
                             m.apply({quad.width, quad.height})};
    // Tested before the texture is requested, so a picture out of sight does not ask for an SDL
    // texture here.
    if (!reaches(outline, 4)) return;
    SDL_Texture* sdlTexture = texture.forRenderer(renderer_);
    if (!sdlTexture) return;
    // Blending can be skipped only when no pixel needs what is beneath it: an opaque picture, full
    // opacity and the normal mode.
    const bool opaqueDraw = texture.isOpaque() && opacity == 255 && blend == BlendMode::Normal;
    SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend, opaqueDraw));
    SDL_SetTextureAlphaMod(sdlTexture, opacity);
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);

    // The projection flips y, so an upright picture has a negative d. Mirrored or turned pictures
    // fail this test and are drawn as geometry below.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0) {
        // Upright and unflipped: a plain copy, the fastest path of every SDL renderer.
        const SDL_Rect src{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                           static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
        // The quad's own y runs up, so its top left is at its full height. With a = 2 and d = -2,
        // a 100 × 50 quad fills 200 × 100 pixels.
        const Vec2 topLeft = m.apply({0, quad.height});
        const SDL_FRect dst{topLeft.x, topLeft.y, m.a * quad.width, -m.d * quad.height};
        // Sizes are compared in whole pixels, so a 64-pixel source drawn 64.6 wide counts as
        // unscaled. If the blitter declines a scaled, blended picture, the plain copy below draws
        // it.
        const bool scaled = static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
        if (software_ && scaled && !opaqueDraw && blitter_.drawScaled(renderer_, sdlTexture, src, dst, drawArea()))
            return;
        SDL_RenderCopyF(renderer_, sdlTexture, &src, &dst);
        return;
    }
    // Geometry takes texture coordinates from 0 to 1: source pixels 32 to 64 of a texture 128 wide
    // become 0.25 to 0.5.
    const float u0 = source.minX() / static_cast<float>(texture.getWidth());
    const float u1 = source.maxX() / static_cast<float>(texture.getWidth());
    const float v0 = source.minY() / static_cast<float>(texture.getHeight());
    const float v1 = source.maxY() / static_cast<float>(texture.getHeight());
    // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so tint and opacity
    // travel in the vertices.
    const SDL_Color color{tint.r, tint.g, tint.b, opacity};
    auto corner = [&](float x, float y, float u, float v) {
        const Vec2 p = m.apply({x, y});
        return SDL_Vertex{{p.x, p.y}, color, {u, v}};
    };
    // The order must match kQuadIndices and isUpright(). The top corners take v0 because picture
    // rows run down while the quad's y runs up.
    const SDL_Vertex vertices[4] = {corner(0, quad.height, u0, v0), corner(quad.width, quad.height, u1, v0),
                                    corner(quad.width, 0, u1, v1), corner(0, 0, u0, v1)};
    renderGeometry(sdlTexture, vertices, 4, kQuadIndices, 6, sdlBlend(blend, opaqueDraw));
}

void Renderer::renderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount, SDL_BlendMode blend) {
    if (!software_ || !texture || !isLaidOutAsQuads(vertexCount, indices, indexCount)) {
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    const SDL_Rect area = drawArea();
    // A turned quad is blended in whole (its corners are transparent), however opaque its picture.
    const SDL_BlendMode turnedBlend = blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend;
    for (int base = 0; base < vertexCount; base += 4) {
        const SDL_Vertex* quad = vertices + base;
        // Quads are sent one at a time in their given order, whichever path draws them, so later
        // ones still cover earlier ones.
        if (isUpright(quad) || !blitter_.draw(renderer_, texture, quad, turnedBlend, area))
            SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
    }
}

void Renderer::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = texture ? texture->forRenderer(renderer_) : nullptr;
    // A texture that cannot be provided draws nothing, rather than bare coloured triangles in its
    // place.
    if (texture && !sdlTexture) return;
    // Textured geometry blends with the texture's mode, untextured with the draw mode.
    if (sdlTexture) {
        SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend, false));
        // drawTexture() leaves its own opacity and tint on a texture, so both are set back to
        // neutral here.
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend, false));
    }
    // The buffer is a member so that its memory is reused from call to call.
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = projection_.apply(vertices[i].position);
        const Color4B& c = vertices[i].color;
        scratch_[i] = SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, c.a}, {vertices[i].texCoord.x, vertices[i].texCoord.y}};
    }
    renderGeometry(sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                   static_cast<int>(indices.size()), sdlBlend(blend, false));
}

void Renderer::fillRect(const Rect& design, Color4B c) {
    if (c.a == 0) return;
    // Because y flips, the design rectangle's top left (minX, maxY) becomes the pixel rectangle's
    // origin, and the width and height come out positive.
    const Vec2 a = projection_.apply({design.minX(), design.maxY()});
    const Vec2 b = projection_.apply({design.maxX(), design.minY()});
    const SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
    if (target_ && c.a != 255) {
        // The whole pixels the software renderer makes of the rectangle.
        const SDL_Rect pixels{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                              std::max(static_cast<int>(rect.h), 1)};
        if (SoftwareBlitter::fillBlended(renderer_, target_, pixels, {c.r, c.g, c.b, c.a}, drawArea())) return;
    }
    // Reached with full alpha, without a software target, or when the blitter declines the fill.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void Renderer::setClip(std::optional<Rect> design) {
    if (!design) {
        // Removing the clip goes back to the viewport, not the whole output, so the bars stay
        // protected.
        if (viewport_) {
            clipTo(*viewport_);
        } else {
            clip_.reset();
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        return;
    }
    const Vec2 a = projection_.apply({design->minX(), design->maxY()});
    const Vec2 b = projection_.apply({design->maxX(), design->minY()});
    // The new clip replaces the current one without intersecting it. It is stored in pixels, so a
    // later change of design size or viewport does not move it.
    clipTo({a.x, a.y, b.x - a.x, b.y - a.y});
}

}  // namespace engine
