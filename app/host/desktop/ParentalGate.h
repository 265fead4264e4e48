// The adult check before a link leaves the game, as children's app stores require: a
// task in words that a reading child cannot copy from the screen ("Enter forty-seven",
// "What is six times eight?"), answered with two digits on a pad. Every answer is a
// number from 10 to 99, so two random digits are right one time in a hundred.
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
    GateQuestion enterNumber();
    GateQuestion product();
    GateQuestion sum();
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
};

}  // namespace desktop
