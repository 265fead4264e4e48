#include "app/host/desktop/ParentalGate.h"

#include <algorithm>
#include <vector>

namespace desktop {

std::string GateQuestion::text() const {
    return "What is " + std::to_string(left) + " + " + std::to_string(right) + "?";
}

GateQuestion ParentalGate::next() {
    GateQuestion question;
    question.left = draw(kLeftMin, kLeftMax);
    question.right = draw(kRightMin, kRightMax);
    const int sum = question.sum();

    std::vector<int> wrong;
    while (wrong.size() + 1 < question.answers.size()) {
        const int candidate = sum + draw(-kWrongSpread, kWrongSpread);
        if (candidate != sum && std::find(wrong.begin(), wrong.end(), candidate) == wrong.end())
            wrong.push_back(candidate);
    }
    question.rightAnswerIndex = draw(0, static_cast<int>(question.answers.size()) - 1);
    auto nextWrong = wrong.begin();
    for (size_t i = 0; i < question.answers.size(); ++i)
        question.answers[i] = static_cast<int>(i) == question.rightAnswerIndex ? sum : *nextWrong++;
    return question;
}

}  // namespace desktop
