#include "app/host/desktop/ParentalGate.h"

#include "app/host/desktop/NumberWords.h"

namespace desktop {

GateQuestion ParentalGate::next() {
    using Kind = GateQuestion (ParentalGate::*)();
    static constexpr Kind kKinds[] = {&ParentalGate::enterNumber, &ParentalGate::product, &ParentalGate::sum};
    const Kind kind = kKinds[draw(0, static_cast<int>(std::size(kKinds)) - 1)];
    return (this->*kind)();
}

GateQuestion ParentalGate::enterNumber() {
    const int number = draw(kSmallestAnswer, kLargestAnswer);
    return {"Enter " + numberInWords(number), number};
}

GateQuestion ParentalGate::product() {
    // Factors from 2 to 9 whose product has two digits (3 × 4 and up).
    int left = 0, right = 0;
    do {
        left = draw(2, 9);
        right = draw(2, 9);
    } while (left * right < kSmallestAnswer);
    return {"What is " + numberInWords(left) + " times " + numberInWords(right) + "?", left * right};
}

GateQuestion ParentalGate::sum() {
    const int left = draw(kSmallestAnswer, kLargestAnswer - kSmallestAnswer);
    const int right = draw(kSmallestAnswer, kLargestAnswer - left);
    return {"What is " + numberInWords(left) + " plus " + numberInWords(right) + "?", left + right};
}

}  // namespace desktop
