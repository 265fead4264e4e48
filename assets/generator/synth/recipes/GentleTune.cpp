// The background tune: 16 bars in C major at 100 beats a minute (38.4 s) of soft pads,
// a plucked arpeggio, a round bass and a simple melody. Every note that rings past the
// end is wrapped to the start, so the tune loops without a seam.
#include "Recipes.h"

#include "../Instrument.h"

#include <array>

namespace synth {
namespace {

constexpr double kBeat = 60.0 / 100.0;
constexpr double kBar = 4 * kBeat;
constexpr double kEighth = kBeat / 2;
constexpr int kBars = 16;

struct Chord {
    int root;  // MIDI note of the root in the bass octave
    std::array<int, 3> triad;
};

constexpr Chord kC{36, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};
constexpr Chord kEm{40, {59, 64, 67}};

constexpr std::array<Chord, kBars> kChords{
    kC, kG, kAm, kF, kC, kG, kF, kC, kAm, kEm, kF, kC, kF, kG, kC, kG,
};

// One bar of melody in eighths: a MIDI note, kHold to keep the previous one sounding, or kRest.
constexpr int kHold = -1;
constexpr int kRest = 0;
using MelodyBar = std::array<int, 8>;
constexpr std::array<MelodyBar, kBars> kMelody{{
    {64, kHold, 67, kHold, 64, kHold, 62, 60},
    {62, kHold, kHold, kHold, 59, kHold, 62, kHold},
    {60, kHold, 64, kHold, 69, kHold, 67, kHold},
    {65, kHold, 64, kHold, 60, kHold, kHold, kHold},
    {64, kHold, 67, kHold, 72, kHold, 71, 69},
    {67, kHold, kHold, kHold, 62, kHold, kHold, kHold},
    {69, kHold, 67, kHold, 65, kHold, 64, kHold},
    {64, kHold, kHold, kHold, kRest, kRest, kRest, kRest},
    {kRest, kRest, 64, kHold, 69, kHold, 72, kHold},
    {71, kHold, 67, kHold, 64, kHold, kHold, kHold},
    {65, kHold, 69, kHold, 72, kHold, 69, kHold},
    {67, kHold, kHold, kHold, 64, kHold, kHold, kHold},
    {69, kHold, kHold, kHold, 72, kHold, 69, kHold},
    {71, kHold, kHold, kHold, 74, kHold, 71, kHold},
    {72, kHold, kHold, kHold, 67, kHold, 64, kHold},
    {62, kHold, kHold, kHold, kRest, kRest, kRest, kRest},
}};

// Which chord tone each eighth of the arpeggio plays; 3 is the root an octave up.
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 3, 1, 2, 1};

const Instrument kPad{{{1, 1.0}, {2, 0.35}, {3, 0.12}, {4, 0.05}}, {0.5, 1.0, 0.7, 0.6}};
const Instrument kPluck{{{1, 1.0}, {2, 0.45}, {3, 0.2}, {4, 0.08}}, {0.004, 0.35, 0.0, 0.25}, 3.0};
const Instrument kBass{{{1, 1.0}, {2, 0.2}}, {0.01, 0.5, 0.3, 0.15}};
const Instrument kFlute{{{1, 1.0}, {2, 0.15}, {3, 0.05}}, {0.04, 0.6, 0.75, 0.2}};

int arpeggioNote(const Chord& chord, int step) {
    const int tone = kArpeggio[static_cast<std::size_t>(step)];
    return 12 + (tone == 3 ? chord.triad[0] + 12 : chord.triad[static_cast<std::size_t>(tone)]);
}

void playHarmony(Sound& tune) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar)];
        const double barStart = bar * kBar;
        for (int note : chord.triad) {
            const double hz = midiToHz(note);
            play(tune, kPad, {barStart, kBar, hz * 1.002, 0.10f, -0.5f}, true);
            play(tune, kPad, {barStart, kBar, hz * 0.998, 0.10f, 0.5f}, true);
        }
        for (int beat : {0, 2})
            play(tune, kBass, {barStart + beat * kBeat, 1.6 * kBeat, midiToHz(chord.root), 0.35f}, true);
        for (int step = 0; step < 8; ++step) {
            const float pan = step % 2 == 0 ? -0.3f : 0.3f;
            play(tune, kPluck, {barStart + step * kEighth, kEighth, midiToHz(arpeggioNote(chord, step)), 0.12f, pan},
                 true);
        }
    }
}

void playMelody(Sound& tune) {
    for (int bar = 0; bar < kBars; ++bar) {
        const MelodyBar& eighths = kMelody[static_cast<std::size_t>(bar)];
        for (int step = 0; step < 8; ++step) {
            const int note = eighths[static_cast<std::size_t>(step)];
            if (note == kHold || note == kRest) continue;
            int length = 1;
            const auto held = [&](int at) { return eighths[static_cast<std::size_t>(at)] == kHold; };
            while (step + length < 8 && held(step + length)) ++length;
            const double start = bar * kBar + step * kEighth;
            play(tune, kFlute, {start, length * kEighth * 0.9, midiToHz(note + 12), 0.22f, 0.1f}, true);
        }
    }
}

}  // namespace

Sound makeGentleTune() {
    Sound tune = Sound::silence(2, kBars * kBar);
    playHarmony(tune);
    playMelody(tune);
    normalise(tune, 0.6f);
    return tune;
}

}  // namespace synth
