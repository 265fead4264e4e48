// The adult check before a link leaves the game, as children's app stores require: a sum
// that a small child cannot yet do in the head, offered with three answers of which one
// is right, in a random place.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace desktop {

struct GateQuestion {
    int left = 0;
    int right = 0;
    std::array<int, 3> answers{};
    int rightAnswerIndex = 0;

    int sum() const { return left + right; }
    // "What is 14 + 7?"
    std::string text() const;
};

class ParentalGate {
public:
    static constexpr int kLeftMin = 11, kLeftMax = 19;
    static constexpr int kRightMin = 3, kRightMax = 9;
    // Wrong answers lie this close to the sum, so guessing by size does not help.
    static constexpr int kWrongSpread = 5;

    explicit ParentalGate(uint32_t seed) : random_(seed) {}

    GateQuestion next();

private:
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
};

}  // namespace desktop
