// Turned and scaled pictures on the software renderer go through the blitter, not SDL's
// triangle rasteriser or scaling blitter: the pixels must be those SDL draws, but for
// rounding (at texel and edge boundaries for turned ones). Also: which pictures count as
// opaque (drawn without blending). Blended colour fills must give exactly SDL's pixels.
#include "engine/render/Renderer.h"
#include "support/SolidTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

// Side in pixels of the square target. Renderer is given it for both of its sizes, so one drawing
// unit is one pixel, and a height y measured upwards lands on row kSize - y.
constexpr int kSize = 200;

// Lets unique_ptr free surfaces, so that a failed ASSERT, which returns from the test at once,
// still releases them.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Each call gives the same opaque colour, so a fresh blank surface can stand for "nothing was
// drawn here" in countChanged and in the clip test.
Surface blankSurface() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 40, 90, 160, 255));
    return s;
}

// A picture of coloured cells with a transparent and a half-transparent one, so that a texel
// taken from the wrong place shows.
SDL_Surface* cellPicture() {
    // The caller owns the result: it goes straight into Texture::fromSurface, or is freed by hand
    // after SDL_CreateTextureFromSurface has copied it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Numbers the 10 x 10 cells 0 to 11, four to a row: x = 25, y = 14 gives 2 + 1 * 4 =
            // 6, the half-transparent cell.
            const int cell = x / 10 + y / 10 * 4;
            const Uint8 alpha = cell == 5 ? 0 : cell == 6 ? 128 : 255;
            // Rows are found by pitch, which counts bytes, hence the step through Uint8. The
            // channel formulas stay within a byte for cells up to 11: 11 * 20 = 220, 255 - 11 * 15
            // = 90, and blue wraps by the modulo (cell 7: 259 becomes 3).
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(cell * 20), static_cast<Uint8>(255 - cell * 15),
                            static_cast<Uint8>(cell * 37 % 256), alpha);
        }
    return s;
}

// Folds the scale into the sine and cosine and puts the move to `at` in the last two members. 30
// degrees at scale 2 gives {1.732, -1, 1, 1.732, at.x, at.y}.
AffineTransform turned(float degrees, float scale, Vec2 at) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r) * scale, s = std::sin(r) * scale;
    return {c, -s, s, c, at.x, at.y};
}

// One drawing to be made by both paths. The name becomes the suffix of the test's name, so it must
// be unique and made of letters and digits.
struct Case {
    const char* name;
    float degrees, scale;
    uint8_t opacity;
    Color3B tint;
    BlendMode blend;
};

// 181 degrees makes the sine tiny and both sine and cosine negative, so texels are walked
// backwards with a slow drift across rows. Every case fits the surface whole: the largest, at
// scale 3, reaches 25 * 3 = 75 pixels from the centre at (100, 100).
const Case kCases[] = {
    {"turned", 30, 2, 255, {255, 255, 255}, BlendMode::Normal},
    {"nearlyUpsideDown", 181, 1.5f, 255, {255, 255, 255}, BlendMode::Normal},
    {"fadedAndTinted", -70, 3, 140, {255, 180, 90}, BlendMode::Normal},
    {"additive", 45, 1, 200, {120, 255, 255}, BlendMode::Additive},
};

// Draws the picture through a renderer over a fresh surface; `reference`: by SDL's own
// triangle path with a texture made the ordinary way.
Surface draw(const Case& c, bool reference, std::optional<Rect> clip = std::nullopt) {
    // The software renderer draws into these pixels directly, so the surface has to outlive it.
    Surface out = blankSurface();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out.get());
    {
        // The inner block ends the texture and then the Renderer while `sdl` still exists;
        // SDL_DestroyRenderer may only follow once nothing uses it.
        Renderer renderer(sdl, {kSize, kSize}, {kSize, kSize});
        renderer.setClip(clip);
        auto texture = Texture::fromSurface(cellPicture());
        // The right-hand transform applies first: the centre of the 40 x 30 picture, (20, 15),
        // moves to the origin, is turned and scaled there, and ends at (100, 100).
        const AffineTransform at = turned(c.degrees, c.scale, {100, 100}) * AffineTransform{1, 0, 0, 1, -20, -15};
        if (!reference) {
            renderer.drawTexture(*texture, Rect(0, 0, 40, 30), {40, 30}, at, c.opacity, c.tint, c.blend);
        } else {
            // SDL_CreateTextureFromSurface copies the pixels, so the surface can be freed at once.
            SDL_Surface* pixels = cellPicture();
            SDL_Texture* plain = SDL_CreateTextureFromSurface(sdl, pixels);
            SDL_FreeSurface(pixels);
            SDL_SetTextureBlendMode(plain, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(plain, c.opacity);
            SDL_SetTextureColorMod(plain, c.tint.r, c.tint.g, c.tint.b);
            // Applied after `at`, the flip turns y into kSize - y: a corner that `at` puts at
            // height 130 lands on row 70.
            const AffineTransform m = AffineTransform{1, 0, 0, -1, 0, kSize} * at;  // y down
            // SDL_RenderGeometry modulates by vertex colour, so tint and opacity travel with the
            // corners. All four have the same colour, so nothing is graded across the picture.
            const SDL_Color color{c.tint.r, c.tint.g, c.tint.b, c.opacity};
            auto vertex = [&](float x, float y, float u, float v) {
                const Vec2 p = m.apply({x, y});
                return SDL_Vertex{{p.x, p.y}, color, {u, v}};
            };
            // Heights in the picture run upwards but its rows run downwards, so the corner at y =
            // 30 takes v = 0, the first row.
            const SDL_Vertex quad[4] = {vertex(0, 30, 0, 0), vertex(40, 30, 1, 0), vertex(40, 0, 1, 1),
                                        vertex(0, 0, 0, 1)};
            // Two triangles sharing the diagonal from corner 0 to corner 2 cover the quad once; an
            // overlap would blend pixels twice.
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            if (clip) {
                // SDL's clip counts rows from the top, so its upper edge comes from maxY. Rect(60,
                // 50, 70, 80) reaches up to 130 and becomes x 60, y 200 - 130 = 70, 70 wide and 80
                // high.
                const SDL_Rect rect{static_cast<int>(clip->minX()), static_cast<int>(kSize - clip->maxY()),
                                    static_cast<int>(clip->size.width), static_cast<int>(clip->size.height)};
                SDL_RenderSetClipRect(sdl, &rect);
            }
            SDL_RenderGeometry(sdl, plain, quad, 4, indices, 6);
            // SDL flushes queued drawing that uses a texture before destroying it, so the quad is
            // not lost.
            SDL_DestroyTexture(plain);
        }
        // SDL may still hold drawing in its queue; presenting carries it out, so that the surface
        // is complete when the caller reads it.
        SDL_RenderPresent(sdl);
    }
    // This leaves the surface alone: a software renderer does not own the surface it was made for.
    SDL_DestroyRenderer(sdl);
    return out;
}

// Largest difference in any of the three low bytes, which are the colours in ARGB8888; the alpha
// byte is left out. 0xFF2850A0 against 0xFF2A50A5 differs by 2, 0 and 5, so the result is 5.
int channelDistance(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    return most;
}

// Every pixel counted in `off` is counted in `differing` too, since only pixels that are not exact
// get the neighbourhood search.
struct Comparison {
    int differing = 0;  // pixels not exactly the reference's
    int off = 0;        // pixels like none of the reference's 3 x 3 around them (within 8)
};

// Measures turned pictures in two ways. A texel or edge that falls one pixel aside still finds its
// colour among the neighbours and adds only to `differing`, while a colour found nowhere near adds
// to `off`.
Comparison compare(SDL_Surface* actual, SDL_Surface* reference) {
    Comparison result;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Uint32 pixel = pixelAt(actual, x, y);
            if (pixel == pixelAt(reference, x, y)) continue;
            ++result.differing;
            // The greatest distance there is. The pixel's own place is always inside the surface,
            // so at least one candidate is compared even in a corner.
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < kSize && y + dy >= 0 && y + dy < kSize)
                        nearest = std::min(nearest, channelDistance(pixel, pixelAt(reference, x + dx, y + dy)));
            // A pixel that differs in alpha alone has distance 0 here, so it counts as differing
            // but never as off.
            if (nearest > 8) ++result.off;
        }
    return result;
}

// Counts pixels that no longer have the blank colour. Those under the fully transparent cell stay
// blank and do not count.
int countChanged(SDL_Surface* surface) {
    Surface blank = blankSurface();
    int changed = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) changed += pixelAt(surface, x, y) != pixelAt(blank.get(), x, y);
    return changed;
}

}  // namespace

// Holds no state of its own; it only hands each Case to the tests below.
class TurnedPicture : public ::testing::TestWithParam<Case> {};

TEST_P(TurnedPicture, MatchesTheTriangleRasteriserButForRounding) {
    const Surface actual = draw(GetParam(), false), reference = draw(GetParam(), true);
    // Taken from the reference, so that a blitter drawing too much or too little cannot shift its
    // own limit.
    const int covered = countChanged(reference.get());
    // Guards against two empty pictures agreeing. The smallest case, at scale 1, covers about 40 *
    // 30 = 1200 pixels less 100 transparent ones, some 1100.
    ASSERT_GT(covered, 1000);
    const Comparison result = compare(actual.get(), reference.get());
    EXPECT_EQ(result.off, 0);
    EXPECT_LT(result.differing, covered / 10) << "of " << covered << " pixels drawn";
}

TEST_P(TurnedPicture, StaysWithinTheClip) {
    // Measured upwards from the bottom like all drawing coordinates. The larger cases reach beyond
    // it, so the blitter has to cut them.
    const Rect clip(60, 50, 70, 80);
    const Surface actual = draw(GetParam(), false, clip), reference = draw(GetParam(), true, clip);
    Surface blank = blankSurface();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The clip in surface rows, right and lower ends excluded: columns 60 to 129, rows 200
            // - 130 = 70 to 149.
            const bool inside = x >= 60 && x < 130 && y >= kSize - 130 && y < kSize - 50;
            if (!inside) {
                // Exact, with no allowance for rounding: one pixel over the edge fails. ASSERT
                // stops at the first, so a broken clip does not print thousands of failures.
                ASSERT_EQ(pixelAt(actual.get(), x, y), pixelAt(blank.get(), x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(compare(actual.get(), reference.get()).off, 0);
}

// Runs both tests above for every row of kCases, named after the row.
INSTANTIATE_TEST_SUITE_P(Cases, TurnedPicture, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Upright but scaled, through the renderer and by SDL's own scaled copy: the same texels,
// blended but for rounding.
TEST(ScaledPicture, TakesTheScalingBlittersTexelsAndBlendsAlike) {
    // One shrinking and two enlarging scales, with full and partial opacity and both blend modes.
    const struct {
        float scale;
        uint8_t opacity;
        BlendMode blend;
    } cases[] = {{0.7f, 255, BlendMode::Normal}, {2.5f, 140, BlendMode::Normal}, {1.3f, 200, BlendMode::Additive}};
    for (const auto& c : cases) {
        // Index 0 takes the drawing through drawTexture, index 1 the one by SDL's own copy.
        Surface surfaces[2] = {blankSurface(), blankSurface()};
        for (int drawn = 0; drawn < 2; ++drawn) {
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surfaces[drawn].get());
            {
                Renderer renderer(sdl, {kSize, kSize}, {kSize, kSize});
                // No turn, but a place off whole pixels, so that both paths also have to round the
                // target's edges alike.
                const AffineTransform at{c.scale, 0, 0, c.scale, 33.3f, 41.7f};
                if (drawn == 0) {
                    auto texture = Texture::fromSurface(cellPicture());
                    renderer.drawTexture(*texture, Rect(0, 0, 40, 30), {40, 30}, at, c.opacity, {255, 220, 160},
                                         c.blend);
                } else {
                    SDL_Surface* pixels = cellPicture();
                    SDL_Texture* plain = SDL_CreateTextureFromSurface(sdl, pixels);
                    SDL_FreeSurface(pixels);
                    SDL_SetTextureBlendMode(plain,
                                            c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
                    SDL_SetTextureAlphaMod(plain, c.opacity);
                    SDL_SetTextureColorMod(plain, 255, 220, 160);
                    const SDL_Rect source{0, 0, 40, 30};
                    // The same rectangle with y down, its top being the height less offset and
                    // size. At scale 2.5 that is 200 - 41.7 - 75 = 83.3, for a picture 100 wide
                    // and 75 high.
                    const SDL_FRect target{33.3f, kSize - 41.7f - 30 * c.scale, 40 * c.scale, 30 * c.scale};
                    SDL_RenderCopyF(sdl, plain, &source, &target);
                    SDL_DestroyTexture(plain);
                }
                SDL_RenderPresent(sdl);
            }
            SDL_DestroyRenderer(sdl);
        }
        // At the smallest scale, 0.7, the picture covers about 28 * 21 = 588 pixels, a twelfth of
        // them transparent, so 400 shows that SDL really drew it.
        ASSERT_GT(countChanged(surfaces[1].get()), 400) << c.scale;
        // Pixels are compared place by place, without the neighbours that compare() allows: a
        // wrong texel fails, and only small blending differences pass.
        int worst = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                worst = std::max(worst,
                                 channelDistance(pixelAt(surfaces[0].get(), x, y), pixelAt(surfaces[1].get(), x, y)));
        EXPECT_LE(worst, 2) << "at scale " << c.scale;
    }
}

// Over noise in every channel (alpha too), in both formats the screens use, with a rectangle
// off whole pixels and a clip: the fill straight on the surface against SDL's blended fill.
TEST(BlendedFill, GivesExactlySdlsPixels) {
    // The alphas include both ends of what still needs blending, 1 and 254, where rounding errors
    // show most. RGBA32 keeps its channels in other places than ARGB8888, so a fill that assumes
    // one layout fails.
    const struct {
        Uint32 format;
        Color4B color;
        std::optional<Rect> clip;
    } cases[] = {{SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 128}, std::nullopt},
                 {SDL_PIXELFORMAT_ARGB8888, {250, 3, 127, 1}, Rect(30, 20, 90, 100)},
                 {SDL_PIXELFORMAT_ARGB8888, {0, 0, 0, 254}, std::nullopt},
                 {SDL_PIXELFORMAT_RGBA32, {17, 200, 96, 77}, Rect(0, 50, 150, 120)}};
    for (const auto& c : cases) {
        Surface surfaces[2];
        for (int drawn = 0; drawn < 2; ++drawn) {
            surfaces[drawn].reset(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, c.format));
            // Treated as one flat array: 200 pixels of 4 bytes make rows of 800 bytes, which need
            // no padding. The comparison below relies on this too.
            auto* pixels = static_cast<Uint32*>(surfaces[drawn]->pixels);
            // Restarted for each surface, so both fills begin over identical pixels. The unsigned
            // product wraps, which is well defined.
            Uint32 noise = 12345;
            for (int i = 0; i < kSize * kSize; ++i) pixels[i] = noise = noise * 1664525u + 1013904223u;
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surfaces[drawn].get());
            {
                // Only the first pass gives Renderer the surface itself; with null the fill goes
                // through SDL and serves as the reference.
                SDL_Surface* target = drawn == 0 ? surfaces[0].get() : nullptr;
                if (target) {
                    // The fill is done on the surface, not left to SDL (a transparent one changes nothing).
                    ASSERT_TRUE(
                        SoftwareBlitter::fillBlended(sdl, target, {0, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, kSize, kSize}));
                }
                Renderer renderer(sdl, {kSize, kSize}, {kSize, kSize}, target);
                renderer.setClip(c.clip);
                // The edges fall at 10.6 and 181.4 across and at 5.3 and 165.5 in height, so both
                // paths must also round them to the same pixels.
                renderer.fillRect(Rect(10.6f, 5.3f, 170.8f, 160.2f), c.color);
                SDL_RenderPresent(sdl);
            }
            SDL_DestroyRenderer(sdl);
        }
        // Whole 32-bit values are compared, so the resulting alpha has to match as well as the
        // colours.
        int differing = 0;
        for (int i = 0; i < kSize * kSize; ++i)
            differing += static_cast<Uint32*>(surfaces[0]->pixels)[i] != static_cast<Uint32*>(surfaces[1]->pixels)[i];
        EXPECT_EQ(differing, 0) << "alpha " << int{c.color.a} << " format " << SDL_GetPixelFormatName(c.format);
    }
}

// Turned additive pictures added straight onto the surface against the same sampled pixels
// copied by SDL's blitter: the same pixels, over noise, at the surface's edge and clipped.
TEST(AdditiveTurnedPicture, AddsExactlyAsSdlsBlitter) {
    // One picture well inside the surface, one cut by a clip, and one centred at (195, 5), so that
    // it hangs over two edges at a corner.
    const struct {
        float degrees;
        uint8_t opacity;
        Color3B tint;
        Vec2 at;
        std::optional<Rect> clip;
    } cases[] = {{45, 200, {120, 255, 255}, {100, 100}, std::nullopt},
                 {-20, 255, {255, 255, 255}, {70, 90}, Rect(50, 40, 57, 61)},
                 {130, 90, {255, 30, 200}, {195, 5}, std::nullopt}};
    for (const auto& c : cases) {
        Surface surfaces[2];
        for (int drawn = 0; drawn < 2; ++drawn) {
            surfaces[drawn].reset(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
            auto* pixels = static_cast<Uint32*>(surfaces[drawn]->pixels);
            Uint32 noise = 777;
            for (int i = 0; i < kSize * kSize; ++i) pixels[i] = noise = noise * 1664525u + 1013904223u;
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surfaces[drawn].get());
            {
                // Both passes make the same drawTexture call and differ only in whether Renderer
                // is given the surface, so any difference comes from how the pixels are added.
                Renderer renderer(sdl, {kSize, kSize}, {kSize, kSize}, drawn == 0 ? surfaces[0].get() : nullptr);
                renderer.setClip(c.clip);
                auto texture = Texture::fromSurface(cellPicture());
                renderer.drawTexture(*texture, Rect(0, 0, 40, 30), {40, 30},
                                     turned(c.degrees, 1.7f, c.at) * AffineTransform{1, 0, 0, 1, -20, -15}, c.opacity,
                                     c.tint, BlendMode::Additive);
                SDL_RenderPresent(sdl);
            }
            SDL_DestroyRenderer(sdl);
        }
        int differing = 0;
        for (int i = 0; i < kSize * kSize; ++i)
            differing += static_cast<Uint32*>(surfaces[0]->pixels)[i] != static_cast<Uint32*>(surfaces[1]->pixels)[i];
        EXPECT_EQ(differing, 0) << "turned " << c.degrees;
    }
}

// Corners some 1e10 or more pixels away do not fit an int, and at -1e30 even products of two
// matrix members overflow a float. No pixels are checked: the test is that both draws return.
TEST(TurnedPictureOutOfMeasure, IsLeftToSdlWithoutHarm) {
    Surface out = blankSurface();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out.get());
    {
        Renderer renderer(sdl, {kSize, kSize}, {kSize, kSize});
        auto texture = Texture::fromSurface(cellPicture());
        for (float scale : {1e9f, -1e30f})
            renderer.drawTexture(*texture, Rect(0, 0, 40, 30), {40, 30}, turned(30, scale, {100, 100}), 255,
                                 {255, 255, 255}, BlendMode::Normal);
    }
    SDL_DestroyRenderer(sdl);
}

TEST(TextureOpacity, OnlyAPictureWithEveryPixelOpaqueIsOpaque) {
    EXPECT_TRUE(solidTexture(64, 48, 10, 200, 30)->isOpaque());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
    // The very last pixel, one step below opaque: a check that stops early, samples a few pixels
    // or rounds alpha would miss it.
    const SDL_Rect last{63, 47, 1, 1};
    SDL_FillRect(surface, &last, SDL_MapRGBA(surface->format, 10, 200, 30, 254));
    EXPECT_FALSE(Texture::fromSurface(surface)->isOpaque());
}
