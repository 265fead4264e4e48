#include "engine/core/Random.h"

namespace engine {

int RandomStream::intInRange(int low, int high) {
    if (high <= low) return low;
    // Rejection sampling keeps every value equally likely and the sequence the
    // same on every standard library (unlike std::uniform_int_distribution).
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    const uint64_t range = uint64_t{std::mt19937::max()} + 1;
    const uint64_t limit = range - range % span;
    uint64_t value;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(value % span));
}

float RandomStream::minusOneToOne() {
    return static_cast<float>(engine_()) / static_cast<float>(std::mt19937::max()) * 2.0f - 1.0f;
}

RandomStream& gameRandom() {
    static RandomStream stream;
    return stream;
}

RandomStream& effectRandom() {
    static RandomStream stream(0x9e3779b9u);
    return stream;
}

void seedRandom(uint32_t seed) {
    gameRandom().seed(seed);
    effectRandom().seed(seed ^ 0x9e3779b9u);
}

}  // namespace engine
