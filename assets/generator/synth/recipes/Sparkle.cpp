// A bright twinkle: four little bells climbing a major chord.
#include "Recipes.h"

#include "../Instrument.h"

#include <array>

namespace synth {

Sound makeSparkle() {
    const Instrument bell{
        {{1.0, 1.0}, {2.0, 0.25}, {2.76, 0.18}, {5.4, 0.06}},
        {0.002, 0.16, 0.0, 0.12},
        2.0,
    };
    struct Strike {
        double start;
        int midiNote;
        float gain;
    };
    constexpr std::array<Strike, 5> kStrikes{{
        {0.00, 91, 0.8},    // G6
        {0.06, 96, 0.8},    // C7
        {0.12, 100, 0.7},   // E7
        {0.18, 103, 0.6},   // G7
        {0.26, 108, 0.35},  // C8, a faint glint on top
    }};

    Sound sound = Sound::silence(1, 0.6);
    for (const Strike& strike : kStrikes)
        play(sound, bell, {strike.start, 0.2, midiToHz(strike.midiNote), strike.gain});
    fadeEdges(sound, 0.0, 0.08);
    normalise(sound, 0.6f);
    return sound;
}

}  // namespace synth
