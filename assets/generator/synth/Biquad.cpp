/*
 * Derives the coefficients of three filter shapes from the same two angle terms and applies them
 * one sample at a time. An instance remembers the last two inputs and outputs, so samples must
 * arrive in order and separate signals need separate instances.
 */
#include "Biquad.h"

#include "Sound.h"

#include <cmath>

namespace synth {
namespace {

struct Angle {
    double cosine;
    double alpha;
};

// Measured against kSampleRate: on samples at half that rate, a 1000 Hz cutoff would act at 500
// Hz.
Angle angleOf(double frequencyHz, double q) {
    const double omega = 2.0 * kPi * frequencyHz / kSampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}

}  // namespace

// Dividing by a0 here spares process() a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(static_cast<float>(b0 / a0)),
      b1_(static_cast<float>(b1 / a0)),
      b2_(static_cast<float>(b2 / a0)),
      a1_(static_cast<float>(a1 / a0)),
      a2_(static_cast<float>(a2 / a0)) {}

Biquad Biquad::lowPass(double cutoffHz, double q) {
    const Angle a = angleOf(cutoffHz, q);
    const double side = (1.0 - a.cosine) / 2.0;
    return {side, 1.0 - a.cosine, side, 1.0 + a.alpha, -2.0 * a.cosine, 1.0 - a.alpha};
}

Biquad Biquad::highPass(double cutoffHz, double q) {
    const Angle a = angleOf(cutoffHz, q);
    const double side = (1.0 + a.cosine) / 2.0;
    return {side, -(1.0 + a.cosine), side, 1.0 + a.alpha, -2.0 * a.cosine, 1.0 - a.alpha};
}

Biquad Biquad::bandPass(double centreHz, double q) {
    const Angle a = angleOf(centreHz, q);
    return {a.alpha, 0.0, -a.alpha, 1.0 + a.alpha, -2.0 * a.cosine, 1.0 - a.alpha};
}

float Biquad::process(float input) {
    const float output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values move first; otherwise x2_ and y2_ would receive the new sample.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

}  // namespace synth
