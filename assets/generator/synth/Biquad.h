// A second-order filter section (the usual audio-cookbook low/high/band-pass shapes).
#pragma once

namespace synth {

class Biquad {
public:
    static Biquad lowPass(double cutoffHz, double q = 0.7071);
    static Biquad highPass(double cutoffHz, double q = 0.7071);
    // Unity gain at the centre frequency.
    static Biquad bandPass(double centreHz, double q);

    float process(float input);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
