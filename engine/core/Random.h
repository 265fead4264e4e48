// Seedable random whole numbers for game logic. Effects (particles) draw from their
// own stream so that what the game draws does not depend on what is on screen.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint32_t seed = 5489u) : engine_(seed) {}

    void seed(uint32_t value) { engine_.seed(value); }

    // A whole number in [low, high], both included; low when the range is empty.
    int intInRange(int low, int high);

    // A float in [-1, 1].
    float minusOneToOne();

private:
    std::mt19937 engine_;
};

RandomStream& gameRandom();
RandomStream& effectRandom();

// Reseeds both streams (the effect stream from a value derived from the seed).
void seedRandom(uint32_t seed);

inline int randomInt(int low, int high) { return gameRandom().intInRange(low, high); }

}  // namespace engine
