#include "app/host/desktop/ParentalGate.h"

#include "app/host/desktop/NumberWords.h"

namespace desktop {

GateQuestion ParentalGate::next() {
    GateQuestion question;
    do {
        question = draw(0, 1) == 0 ? product() : sum();
    } while (question.text == previous_);
    previous_ = question.text;
    return question;
}

GateQuestion ParentalGate::product() {
    // A two-digit number that is not a round ten, times 3 to 9, with a two-digit product.
    int left = 0, right = 0;
    do {
        left = draw(11, 33);
        right = draw(3, 9);
    } while (left % 10 == 0 || left * right > kLargestAnswer);
    return {"What is " + numberInWords(left) + " times " + numberInWords(right) + "?", left * right};
}

GateQuestion ParentalGate::sum() {
    // Two two-digit numbers whose ones carry into the tens, with a two-digit sum.
    int left = 0, right = 0;
    do {
        left = draw(11, 89);
        right = draw(11, 89);
    } while (left % 10 + right % 10 < 10 || left + right > kLargestAnswer);
    return {"What is " + numberInWords(left) + " plus " + numberInWords(right) + "?", left + right};
}

}  // namespace desktop
