#include "app/host/desktop/ParentalGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using desktop::GateQuestion;
using desktop::ParentalGate;

TEST(ParentalGate, EveryQuestionHasThreeDistinctAnswersAndExactlyOneIsTheSum) {
    std::set<int> rightPlaces;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        ParentalGate gate(seed);
        for (int round = 0; round < 5; ++round) {
            const GateQuestion q = gate.next();
            SCOPED_TRACE("seed " + std::to_string(seed) + ": " + q.text());
            EXPECT_GE(q.left, ParentalGate::kLeftMin);
            EXPECT_LE(q.left, ParentalGate::kLeftMax);
            EXPECT_GE(q.right, ParentalGate::kRightMin);
            EXPECT_LE(q.right, ParentalGate::kRightMax);
            EXPECT_EQ(std::count(q.answers.begin(), q.answers.end(), q.sum()), 1);
            EXPECT_EQ(q.answers[q.rightAnswerIndex], q.sum());
            EXPECT_EQ(std::set<int>(q.answers.begin(), q.answers.end()).size(), q.answers.size());
            for (int answer : q.answers) EXPECT_LE(std::abs(answer - q.sum()), ParentalGate::kWrongSpread);
            rightPlaces.insert(q.rightAnswerIndex);
        }
    }
    EXPECT_EQ(rightPlaces, (std::set<int>{0, 1, 2})) << "the right answer is not always in one place";
}

TEST(ParentalGate, TheQuestionAsksForTheSumOfItsNumbers) {
    GateQuestion q;
    q.left = 14;
    q.right = 7;
    EXPECT_EQ(q.text(), "What is 14 + 7?");
}
