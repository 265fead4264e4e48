/*
 * Adds a note to a sound by working out a sum of sines times an envelope at each frame, from the
 * time since the note began. Nothing is carried from one sample to the next, and notes add to what
 * the channels already hold, so the sum may pass 1 until it is normalised.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace synth {
namespace {

double envelopeLevel(const Envelope& envelope, double t, double held) {
    auto heldLevel = [&](double time) {
        if (time < envelope.attack) return time / envelope.attack;
        const double fall = std::exp(-(time - envelope.attack) / envelope.decay);
        return envelope.sustain + (1.0 - envelope.sustain) * fall;
    };
    // The release starts from the level reached at `held`, so a note let go during its attack does
    // not jump. The fall is squared: halfway through, a quarter of that level is left.
    if (t < held) return heldLevel(t);
    const double left = 1.0 - (t - held) / envelope.release;
    return left <= 0.0 ? 0.0 : heldLevel(held) * left * left;
}

double voiceSample(const Instrument& instrument, const Note& note, double t) {
    double sum = 0.0;
    for (const Partial& partial : instrument.partials) {
        // The fundamental (ratio 1) is not dulled; with brightDecay 3, ratio 3 fades as exp(-6t).
        const double dulling = std::exp(-instrument.brightDecay * (partial.ratio - 1.0) * t);
        sum += partial.amplitude * dulling * std::sin(2.0 * kPi * note.frequency * partial.ratio * t);
    }
    return sum * envelopeLevel(instrument.envelope, t, note.held);
}

}  // namespace

double midiToHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void play(Sound& sound, const Instrument& instrument, const Note& note, bool wrap) {
    const std::size_t frames = sound.frames();
    if (frames == 0) return;
    const std::size_t first = framesOf(note.start);
    const std::size_t length = framesOf(note.held + instrument.envelope.release);
    const bool stereo = sound.channels.size() == 2;
    // Pan -1, 0 and 1 become angles 0, pi/4 and pi/2, so the squared gains add up to 1 and a
    // centred note gets about 0.707 on each side.
    const double angle = (note.pan + 1.0) * kPi / 4.0;
    const float gains[2] = {stereo ? static_cast<float>(std::cos(angle)) : 1.0f,
                            stereo ? static_cast<float>(std::sin(angle)) : 1.0f};

    for (std::size_t i = 0; i < length; ++i) {
        std::size_t frame = first + i;
        if (frame >= frames) {
            if (!wrap) break;
            // The remainder lets a note longer than the whole sound go round more than once.
            frame %= frames;
        }
        const auto sample = static_cast<float>(voiceSample(instrument, note, secondsOf(i))) * note.gain;
        for (std::size_t c = 0; c < std::min(sound.channels.size(), std::size(gains)); ++c)
            sound.channels[c][frame] += sample * gains[c];
    }
}

}  // namespace synth
