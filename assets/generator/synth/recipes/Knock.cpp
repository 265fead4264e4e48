// A wooden knock: a few damped body resonances struck by a short burst of filtered noise.
#include "Recipes.h"

#include "../Biquad.h"
#include "../Noise.h"

#include <array>
#include <cmath>

namespace synth {

Sound makeKnock() {
    struct Mode {
        double hz;
        double decay;
        double amplitude;
    };
    constexpr std::array<Mode, 4> kModes{{
        {185.0, 0.045, 1.0},
        {410.0, 0.030, 0.6},
        {760.0, 0.018, 0.35},
        {1330.0, 0.010, 0.2},
    }};

    Sound sound = Sound::silence(1, 0.3);
    Noise noise(0x0AC4u);
    Biquad strike = Biquad::bandPass(1800.0, 0.9);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const double t = secondsOf(i);
        double sample = strike.process(noise.next()) * std::exp(-t / 0.003) * 0.8;
        // Each mode starts at sin(0) = 0, so the attack comes from the noise burst alone. Higher
        // modes die sooner and leave a dull tail: at 45 ms the 185 Hz mode still has exp(-1),
        // about 0.37 of its level, while the 1330 Hz one is down to exp(-4.5), about 0.011.
        for (const Mode& mode : kModes)
            sample += mode.amplitude * std::exp(-t / mode.decay) * std::sin(2.0 * kPi * mode.hz * t);
        sound.channels[0][i] = static_cast<float>(sample);
    }
    fadeEdges(sound, 0.0005, 0.05);
    normalise(sound, 0.7f);
    return sound;
}

}  // namespace synth
