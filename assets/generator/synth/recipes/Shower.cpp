// Running water: two bands of noise with a slow, uneven swell, fading in and out.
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
    Sound sound = Sound::silence(2, 3.0);
    for (std::size_t c = 0; c < sound.channels.size(); ++c) {
        const auto seed = static_cast<uint32_t>(0x5A7E4u + c * 977u);
        Noise noise(seed);
        Wobble wobble(seed ^ 0xFFFFu);
        Biquad hiss = Biquad::bandPass(4200.0, 0.6);
        Biquad rush = Biquad::bandPass(900.0, 0.8);
        Biquad soften = Biquad::lowPass(9000.0);
        for (float& sample : sound.channels[c]) {
            const float white = noise.next();
            sample = soften.process(0.8f * hiss.process(white) + 0.5f * rush.process(white)) * wobble.next();
        }
    }
    fadeEdges(sound, 0.45, 0.8);
    normalise(sound, 0.45f);
    return sound;
}

}  // namespace synth
