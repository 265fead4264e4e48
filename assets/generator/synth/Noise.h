// Deterministic white noise (xorshift32), so every build writes the same samples.
#pragma once

#include <cstdint>

namespace synth {

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}

    // A sample in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

    // A value in [0, 1).
    float unit() { return 0.5f * (next() + 1.0f); }

private:
    uint32_t state_;
};

}  // namespace synth
