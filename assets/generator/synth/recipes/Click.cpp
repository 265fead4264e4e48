// A soft button pop: a quick downward pitch sweep with a tiny breath of noise at the front.
#include "Recipes.h"

#include "../Biquad.h"
#include "../Noise.h"

#include <cmath>

namespace synth {

Sound makeClick() {
    constexpr double kLength = 0.11;
    constexpr double kStartHz = 1300.0;
    constexpr double kEndHz = 520.0;
    constexpr double kSweepTime = 0.025;
    constexpr double kDecay = 0.018;

    Sound sound = Sound::silence(1, kLength);
    Noise noise(0xC11Cu);
    Biquad breath = Biquad::bandPass(3000.0, 1.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        const double hz = kEndHz + (kStartHz - kEndHz) * std::exp(-t / kSweepTime);
        phase += 2.0 * kPi * hz / kSampleRate;
        const double body = std::sin(phase) * std::exp(-t / kDecay);
        const double air = breath.process(noise.next()) * std::exp(-t / 0.004) * 0.6;
        sound.channels[0][i] = static_cast<float>(body + air);
    }
    fadeEdges(sound, 0.001, 0.02);
    normalise(sound, 0.55f);
    return sound;
}

}  // namespace synth
