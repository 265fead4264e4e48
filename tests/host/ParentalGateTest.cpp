#include "app/host/desktop/NumberWords.h"
#include "app/host/desktop/ParentalGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using desktop::GateQuestion;
using desktop::numberInWords;
using desktop::ParentalGate;

TEST(NumberWords, WritesNumbersAsTheyAreSaid) {
    const std::pair<int, const char*> cases[] = {{0, "zero"},    {7, "seven"},        {10, "ten"},
                                                 {13, "thirteen"}, {19, "nineteen"},  {20, "twenty"},
                                                 {47, "forty-seven"}, {60, "sixty"}, {99, "ninety-nine"}};
    for (const auto& [number, words] : cases) EXPECT_EQ(numberInWords(number), words) << number;
}

namespace {

// The number a question asks for, worked out from its words as a grown-up would.
std::optional<int> solve(const std::string& text) {
    std::map<std::string, int> numbers;
    for (int n = 0; n <= 99; ++n) numbers[numberInWords(n)] = n;
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (!w.empty() && w.back().ends_with("?")) w.back().pop_back();
    auto number = [&](const std::string& word) { return numbers.count(word) ? numbers[word] : -1000; };
    if (w.size() == 2 && w[0] == "Enter") return number(w[1]);
    if (w.size() == 5 && w[0] == "What" && w[1] == "is" && w[3] == "times") return number(w[2]) * number(w[4]);
    if (w.size() == 5 && w[0] == "What" && w[1] == "is" && w[3] == "plus") return number(w[2]) + number(w[4]);
    return std::nullopt;
}

}  // namespace

TEST(ParentalGate, EveryQuestionIsInWordsAndItsAnswerHasTwoDigits) {
    std::set<int> answers;
    std::set<std::string> kinds;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        ParentalGate gate(seed);
        for (int round = 0; round < 20; ++round) {
            const GateQuestion q = gate.next();
            SCOPED_TRACE("seed " + std::to_string(seed) + ": " + q.text);
            EXPECT_EQ(std::count_if(q.text.begin(), q.text.end(), ::isdigit), 0) << "nothing to copy from the screen";
            EXPECT_GE(q.answer, ParentalGate::kSmallestAnswer);
            EXPECT_LE(q.answer, ParentalGate::kLargestAnswer);
            EXPECT_EQ(solve(q.text), q.answer);
            answers.insert(q.answer);
            for (const char* kind : {"Enter ", " times ", " plus "})
                if (q.text.find(kind) != std::string::npos) kinds.insert(kind);
        }
    }
    EXPECT_GT(answers.size(), 80u) << "answers spread over the two-digit numbers";
    EXPECT_EQ(kinds.size(), 3u) << "entering a number, a product and a sum";
}

TEST(ParentalGate, EachQuestionIsNewMostOfTheTime) {
    ParentalGate gate(3);
    int repeats = 0;
    std::string previous;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = gate.next().text;
        repeats += text == previous;
        previous = text;
    }
    EXPECT_LT(repeats, 20);
}
