// The engine's draw of 500 sprites against the same picture drawn with direct SDL calls.
#include "bench/EngineScreen.h"
#include "bench/RawSdlScreen.h"
#include "bench/SpriteField.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {
namespace {

// Edge pixels may round differently by a step or two of a channel; anything more is a
// different picture, and then the comparison would mean nothing.
constexpr int kChannelTolerance = 2;
constexpr double kMaxDifferingShare = 0.001;

double differingPixelShare(SDL_Surface* a, SDL_Surface* b) {
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int i = 0; i < a->w * 4; i += 4)
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(rowA[i + channel] - rowB[i + channel]) > kChannelTolerance) {
                    ++differing;
                    break;
                }
    }
    return static_cast<double>(differing) / (a->w * a->h);
}

void BM_EngineDraw(benchmark::State& state, Layout layout) {
    const std::vector<SpritePose> sprites = makeSpriteField(layout);
    EngineScreen screen(sprites);
    RawSdlScreen raw;
    if (!raw.ok()) return state.SkipWithError("no software renderer");
    screen.draw();
    raw.draw(sprites);
    const double differing = differingPixelShare(screen.surface(), raw.surface());
    if (differing > kMaxDifferingShare) return state.SkipWithError("the engine and raw SDL draw different pictures");
    state.SetLabel(differing == 0 ? "same pixels as raw SDL" : "nearly the same pixels as raw SDL");
    for (auto _ : state) screen.draw();
    state.SetItemsProcessed(state.iterations() * kSpriteCount);
}

void BM_RawSdlDraw(benchmark::State& state, Layout layout, RotatedCall rotatedCall) {
    const std::vector<SpritePose> sprites = makeSpriteField(layout);
    RawSdlScreen raw(rotatedCall);
    if (!raw.ok()) return state.SkipWithError("no software renderer");
    for (auto _ : state) raw.draw(sprites);
    state.SetItemsProcessed(state.iterations() * kSpriteCount);
}

BENCHMARK_CAPTURE(BM_EngineDraw, rotated, Layout::Rotated)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawSdlDraw, rotated, Layout::Rotated, RotatedCall::Geometry)->Unit(benchmark::kMicrosecond);
// For reference: SDL's rotated copy draws a near picture, not the same one (see RawSdlScreen.h).
BENCHMARK_CAPTURE(BM_RawSdlDraw, rotated_copyex, Layout::Rotated, RotatedCall::CopyEx)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EngineDraw, upright, Layout::Upright)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawSdlDraw, upright, Layout::Upright, RotatedCall::Geometry)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
