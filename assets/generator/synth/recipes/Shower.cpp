// Running water: two bands of noise with a slow, uneven swell, fading in and out. One
// channel at 22.05 kHz: a stream of noise below 9 kHz loses nothing in either.
#include "Recipes.h"

#include "../Biquad.h"
#include "../Noise.h"

#include <cmath>

namespace synth {
namespace {

// Slowly wandering level around 1 (low-passed noise), for the uneven flow of the stream.
class Wobble {
public:
    explicit Wobble(uint32_t seed) : noise_(seed), smooth_(Biquad::lowPass(6.0)) {}
    float next() { return 1.0f + 10.0f * smooth_.process(noise_.next()); }

private:
    Noise noise_;
    Biquad smooth_;
};

}  // namespace

Sound makeShower() {
    Sound sound = Sound::silence(1, 3.0);
    constexpr uint32_t kSeed = 0x5A7E4u;
    Noise noise(kSeed);
    Wobble wobble(kSeed ^ 0xFFFFu);
    Biquad hiss = Biquad::bandPass(4200.0, 0.6);
    Biquad rush = Biquad::bandPass(900.0, 0.8);
    Biquad soften = Biquad::lowPass(9000.0);
    for (float& sample : sound.channels[0]) {
        const float white = noise.next();
        sample = soften.process(0.8f * hiss.process(white) + 0.5f * rush.process(white)) * wobble.next();
    }
    fadeEdges(sound, 0.45, 0.8);
    halveRate(sound);
    normalise(sound, 0.45f);
    return sound;
}

}  // namespace synth
