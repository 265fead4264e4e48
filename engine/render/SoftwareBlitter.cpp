#include "engine/render/SoftwareBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Texel coordinates as the rasteriser derives them from 0..1 texture coordinates: the far
// edge is pulled in by one, so that it is the last texel reached.
struct TexelSpan {
    float from, to;
};
TexelSpan texelSpan(float start, float end, int size) {
    int a = static_cast<int>(start * static_cast<float>(size)), b = static_cast<int>(end * static_cast<float>(size));
    if (a < b) --b;
    if (b < a) --a;
    return {static_cast<float>(a), static_cast<float>(b)};
}

struct Point {
    float x, y;
};
Point wholePixels(const SDL_FPoint& p) {
    return {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
}

struct Step {
    float x, y;
};

// The pixels x along a row where a quad coordinate, `at` + x * `step`, lies in [0, 1).
struct Span {
    float from, to;
    void within(float at, float step) {
        if (step == 0) {
            if (at < 0 || at >= 1) to = from;
            return;
        }
        const float a = -at / step, b = (1 - at) / step;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
};

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// One colour, and corners that whole pixels can hold (a node scaled out of all measure is
// left to SDL's own path).
constexpr float kFarthest = 1 << 20;

bool isBlittable(const SDL_Vertex* quad) {
    for (int i = 0; i < 4; ++i) {
        if (!sameColor(quad[i].color, quad[0].color)) return false;
        if (!(std::abs(quad[i].position.x) < kFarthest && std::abs(quad[i].position.y) < kFarthest)) return false;
    }
    return true;
}

// SDL's blend arithmetic: products of 8-bit values divided by 255, truncated; for products
// up to 255 * 255 the shifts below give exactly that.
constexpr Uint32 times(Uint32 a, Uint32 b) { return (a * b + 1 + (a * b >> 8)) >> 8; }

bool hasEightBitChannels(const SDL_PixelFormat& f) {
    return f.BytesPerPixel == 4 && f.Amask != 0 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && f.Aloss == 0;
}

// Four pixels at a time, a 16-bit lane a channel (GCC and Clang vector extensions).
using Lanes = Uint16 __attribute__((vector_size(32)));
using Bytes = Uint8 __attribute__((vector_size(16)));
using Words = Uint32 __attribute__((vector_size(16)));

// Each lane divided by 255 as `times` does (in place: vectors are not passed by value, whose
// calling convention depends on the instruction set).
void divide255(Lanes& v) { v = (v + 1 + (v >> 8)) >> 8; }

// Each channel of `count` pixels times `inverse`, plus the channel of `add`.
void blendRow(Uint8* row, int count, Uint32 inverse, Uint32 add) {
    Bytes adds;
    for (int i = 0; i < 4; ++i) std::memcpy(reinterpret_cast<Uint8*>(&adds) + 4 * i, &add, 4);
    const auto scale = static_cast<Uint16>(inverse);
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Bytes pixels;
        std::memcpy(&pixels, row + 4 * x, sizeof pixels);
        Lanes v = __builtin_convertvector(pixels, Lanes) * scale;
        divide255(v);
        pixels = __builtin_convertvector(v, Bytes) + adds;
        std::memcpy(row + 4 * x, &pixels, sizeof pixels);
    }
    const auto* addBytes = reinterpret_cast<const Uint8*>(&add);
    for (int i = 4 * x; i < 4 * count; ++i) row[i] = static_cast<Uint8>(times(row[i], inverse) + addBytes[i % 4]);
}

// One pixel of an additive copy as SDL's blitter adds it: the source modulated by the
// colour, its colour channels by its alpha, added to the target's and held at 255; the
// target's alpha stays.
Uint32 addPixel(Uint32 source, Uint32 target, SDL_Color mod) {
    const Uint32 alpha = times(source >> 24, mod.a);
    const Uint32 channel[3] = {mod.b, mod.g, mod.r};
    Uint32 out = target & 0xff000000u;
    for (int i = 0; i < 3; ++i) {
        const Uint32 shift = 8u * static_cast<Uint32>(i);
        const Uint32 sum = times(times(source >> shift & 0xff, channel[i]), alpha) + (target >> shift & 0xff);
        out |= std::min(sum, 255u) << shift;
    }
    return out;
}

// `count` ARGB8888 pixels of `source` added onto `target` (little-endian: B, G, R, A in memory).
void addRow(Uint8* target, const Uint8* source, int count, SDL_Color mod) {
    const Lanes mods = {mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a,
                        mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a};
    const Lanes colourLanes = {0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0,
                               0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Bytes in, out;
        std::memcpy(&in, source + 4 * x, sizeof in);
        std::memcpy(&out, target + 4 * x, sizeof out);
        Lanes modulated = __builtin_convertvector(in, Lanes) * mods;
        divide255(modulated);
        // Each pixel's alpha in all four of its lanes.
        Words alphas;
        const Bytes modulatedBytes = __builtin_convertvector(modulated, Bytes);
        std::memcpy(&alphas, &modulatedBytes, sizeof alphas);
        alphas = (alphas >> 24) * 0x01010101u;
        Bytes alphaBytes;
        std::memcpy(&alphaBytes, &alphas, sizeof alphaBytes);
        const Lanes below = __builtin_convertvector(out, Lanes);
        Lanes added = modulated * __builtin_convertvector(alphaBytes, Lanes);
        divide255(added);
        Lanes sum = below + added;
        sum = (sum | (0 - (sum >> 8))) & 0xff;  // held at 255
        out = __builtin_convertvector((sum & colourLanes) | (below & ~colourLanes), Bytes);
        std::memcpy(target + 4 * x, &out, sizeof out);
    }
    for (; x < count; ++x) {
        Uint32 in, out;
        std::memcpy(&in, source + 4 * x, 4);
        std::memcpy(&out, target + 4 * x, 4);
        out = addPixel(in, out, mod);
        std::memcpy(target + 4 * x, &out, 4);
    }
}

}  // namespace

bool SoftwareBlitter::fillBlended(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& rect, SDL_Color color,
                                  const SDL_Rect& area) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (!target || !target->pixels || !hasEightBitChannels(*target->format) || viewport.x != 0 || viewport.y != 0 ||
        SDL_MUSTLOCK(target))
        return false;
    const SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect visible, shown;
    if (!SDL_IntersectRect(&area, &bounds, &visible) || !SDL_IntersectRect(&rect, &visible, &shown)) return true;
    // What the renderer has queued lands below the fill.
    SDL_RenderFlush(renderer);

    // The colour premultiplied by its alpha; each channel becomes its value times the
    // inverse alpha, plus the colour's.
    const SDL_PixelFormat& f = *target->format;
    const Uint32 inverse = 255u - color.a;
    const Uint32 add = times(color.r, color.a) << f.Rshift | times(color.g, color.a) << f.Gshift |
                       times(color.b, color.a) << f.Bshift | Uint32{color.a} << f.Ashift;
    for (int y = shown.y; y < shown.y + shown.h; ++y)
        blendRow(static_cast<Uint8*>(target->pixels) + y * target->pitch + 4 * shown.x, shown.w, inverse, add);
    return true;
}

bool SoftwareBlitter::addOntoTarget(SDL_Renderer* renderer, const void* pixels, int pitch, const SDL_Rect& rect,
                                    SDL_Color mod) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !target_ || !target_->pixels || SDL_MUSTLOCK(target_) ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888 || viewport.x != 0 || viewport.y != 0 || rect.x < 0 ||
        rect.y < 0 || rect.x + rect.w > target_->w || rect.y + rect.h > target_->h)
        return false;
    // What the renderer has queued lands below.
    SDL_RenderFlush(renderer);
    for (int y = 0; y < rect.h; ++y)
        addRow(static_cast<Uint8*>(target_->pixels) + (rect.y + y) * target_->pitch + 4 * rect.x,
               static_cast<const Uint8*>(pixels) + y * pitch, rect.w, mod);
    return true;
}

SoftwareBlitter::~SoftwareBlitter() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

bool SoftwareBlitter::reserve(SDL_Renderer* renderer, int width, int height) {
    if (scratch_ && owner_ == renderer && width <= scratchWidth_ && height <= scratchHeight_) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    // Grown in steps, so that a quad turning a little larger does not make a new one each frame.
    scratchWidth_ = std::max(scratchWidth_, (width + 63) / 64 * 64);
    scratchHeight_ = std::max(scratchHeight_, (height + 63) / 64 * 64);
    scratch_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchWidth_,
                                 scratchHeight_);
    owner_ = scratch_ ? renderer : nullptr;
    return scratch_ != nullptr;
}

bool SoftwareBlitter::drawScaled(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                                 const SDL_FRect& target, const SDL_Rect& area) {
    // The whole pixels the renderer makes of the target.
    const SDL_Rect whole{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                         static_cast<int>(target.h)};
    Uint32 format = 0;
    int textureWidth = 0, textureHeight = 0;
    if (!(std::abs(target.x) < kFarthest && std::abs(target.y) < kFarthest && target.w < kFarthest &&
          target.h < kFarthest) ||
        SDL_QueryTexture(texture, &format, nullptr, &textureWidth, &textureHeight) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > textureWidth || source.y + source.h > textureHeight)
        return false;
    if (whole.w <= 0 || whole.h <= 0) return true;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&whole, &area, &shown)) return true;
    if (!reserve(renderer, shown.w, shown.h)) return false;

    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    void* scratchPixels = nullptr;
    int scratchPitch = 0;
    const SDL_Rect region{0, 0, shown.w, shown.h};
    if (SDL_LockTexture(scratch_, &region, &scratchPixels, &scratchPitch) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    // Steps of 1/65536 texel, starting half a step in, as the scaling blitter counts.
    const Uint32 stepX = (static_cast<Uint32>(source.w) << 16) / static_cast<Uint32>(whole.w);
    const Uint32 stepY = (static_cast<Uint32>(source.h) << 16) / static_cast<Uint32>(whole.h);
    const int skipX = shown.x - whole.x, skipY = shown.y - whole.y;
    for (int y = 0; y < shown.h; ++y) {
        const Uint32 sourceY = (stepY / 2 + stepY * static_cast<Uint32>(skipY + y)) >> 16;
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                         (source.y + static_cast<int>(sourceY)) * pitch) +
                         source.x;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scratchPixels) + y * scratchPitch);
        Uint32 at = stepX / 2 + stepX * static_cast<Uint32>(skipX);
        for (int x = 0; x < shown.w; ++x, at += stepX) out[x] = in[at >> 16];
    }
    SDL_UnlockTexture(scratch_);
    SDL_UnlockTexture(texture);

    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(scratch_, blend);
    SDL_SetTextureColorMod(scratch_, r, g, b);
    SDL_SetTextureAlphaMod(scratch_, a);
    SDL_RenderCopy(renderer, scratch_, &region, &shown);
    return true;
}

bool SoftwareBlitter::draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* quad, SDL_BlendMode blend,
                           const SDL_Rect& area) {
    if (!isBlittable(quad)) return false;
    Uint32 format = 0;
    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &textureWidth, &textureHeight) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;

    // The quad as origin + s * across + t * down, s and t in [0, 1).
    const Point origin = wholePixels(quad[0].position), right = wholePixels(quad[1].position),
                below = wholePixels(quad[3].position);
    const Point across{right.x - origin.x, right.y - origin.y}, down{below.x - origin.x, below.y - origin.y};
    const float det = across.x * down.y - across.y * down.x;
    if (det == 0) return true;  // a flat quad covers no pixel; otherwise |det| >= 1 (whole pixels)

    const float xs[4] = {origin.x, right.x, below.x, right.x + down.x};
    const float ys[4] = {origin.y, right.y, below.y, right.y + down.y};
    const int x0 = std::max(area.x, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
    const int x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))));
    const int y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0) return true;
    if (!reserve(renderer, width, height)) return false;

    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    if (SDL_LockTexture(texture, nullptr, &sourcePixels, &sourcePitch) != 0) return false;
    void* scratchPixels = nullptr;
    int scratchPitch = 0;
    const SDL_Rect region{0, 0, width, height};
    if (SDL_LockTexture(scratch_, &region, &scratchPixels, &scratchPitch) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }

    const TexelSpan u = texelSpan(quad[0].tex_coord.x, quad[1].tex_coord.x, textureWidth);
    const TexelSpan v = texelSpan(quad[0].tex_coord.y, quad[3].tex_coord.y, textureHeight);
    // s and t at the centre of the region's first pixel, and their steps along x and y.
    const Step s{down.y / det, -down.x / det}, t{-across.y / det, across.x / det};
    const float cx = static_cast<float>(x0) + 0.5f - origin.x, cy = static_cast<float>(y0) + 0.5f - origin.y;
    const float du = u.to - u.from, dv = v.to - v.from;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scratchPixels) + y * scratchPitch);
        const float sRow = cx * s.x + (cy + static_cast<float>(y)) * s.y;
        const float tRow = cx * t.x + (cy + static_cast<float>(y)) * t.y;
        Span span{0, static_cast<float>(width)};
        span.within(sRow, s.x);
        span.within(tRow, t.x);
        const int from = std::clamp(static_cast<int>(std::ceil(span.from)), 0, width);
        const int to = std::clamp(static_cast<int>(std::ceil(span.to)), from, width);
        std::fill(out, out + from, 0);
        float texelX = u.from + (sRow + static_cast<float>(from) * s.x) * du;
        float texelY = v.from + (tRow + static_cast<float>(from) * t.x) * dv;
        const float stepX = s.x * du, stepY = t.x * dv;
        for (int x = from; x < to; ++x, texelX += stepX, texelY += stepY) {
            const int tx = std::clamp(static_cast<int>(texelX), 0, textureWidth - 1);
            const int ty = std::clamp(static_cast<int>(texelY), 0, textureHeight - 1);
            out[x] = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sourcePixels) + ty * sourcePitch)[tx];
        }
        std::fill(out + to, out + width, 0);
    }
    const SDL_Color& c = quad[0].color;
    const bool added =
        blend == SDL_BLENDMODE_ADD && addOntoTarget(renderer, scratchPixels, scratchPitch, {x0, y0, width, height}, c);
    SDL_UnlockTexture(scratch_);
    SDL_UnlockTexture(texture);
    if (added) return true;

    SDL_SetTextureBlendMode(scratch_, blend);
    SDL_SetTextureColorMod(scratch_, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(scratch_, c.a);
    const SDL_Rect target{x0, y0, width, height};
    SDL_RenderCopy(renderer, scratch_, &region, &target);
    return true;
}

}  // namespace engine
