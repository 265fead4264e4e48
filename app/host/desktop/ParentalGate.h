// The adult check before a link leaves the game or the parents' settings open, as
// children's app stores require: a task in words that a reading child cannot copy from the
// screen and that is beyond a young child's sums: a two-digit sum with a carry ("What is
// thirty-seven plus forty-eight?") or a two-digit number times a one-digit one ("What is
// fourteen times six?"), answered with two digits on a pad. Every answer is a number from
// 10 to 99, so two random digits are right one time in a hundred.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace desktop {

struct GateQuestion {
    std::string text;
    int answer = 0;
};

class ParentalGate {
public:
    static constexpr int kAnswerDigits = 2;
    static constexpr int kSmallestAnswer = 10, kLargestAnswer = 99;

    explicit ParentalGate(uint32_t seed) : random_(seed) {}

    // A new question each time: a wrong answer is never asked again at once.
    GateQuestion next();

private:
    GateQuestion product();
    GateQuestion sum();
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
    std::string previous_;
};

}  // namespace desktop
