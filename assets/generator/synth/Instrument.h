// An additive-synthesis instrument: a few sine partials shaped by one envelope.
#pragma once

#include "Sound.h"

#include <vector>

namespace synth {

struct Envelope {
    double attack;   // seconds to full level
    double decay;    // time constant of the fall towards `sustain`
    double sustain;  // level held while the note is held (0 for plucked or struck sounds)
    double release;  // seconds to silence once the note is let go
};

struct Partial {
    double ratio;  // frequency as a multiple of the note's
    double amplitude;
};

struct Instrument {
    std::vector<Partial> partials;
    Envelope envelope;
    double brightDecay = 0.0;  // extra decay per second for each step up in ratio: dulls the tail
};

struct Note {
    double start;      // seconds
    double held;       // seconds before the release starts
    double frequency;  // Hz
    float gain;
    float pan = 0.0f;  // -1 left .. 1 right; ignored for mono sounds
};

double midiToHz(int midiNote);

// Mixes the note into the sound. With `wrap`, what runs past the end continues at the
// start, so a looping sound has no seam.
void play(Sound& sound, const Instrument& instrument, const Note& note, bool wrap = false);

}  // namespace synth
