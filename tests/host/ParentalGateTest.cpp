/*
 * Checks the wording of numbers and the questions a ParentalGate builds from them. A short table
 * pins numberInWords() first, because the other checks rely on it: they turn 0 to 99 into words
 * and use that map backwards to read a question's numbers. The gate is then run over 100 seeds
 * with 20 questions each, and each answer is worked out again from the text alone.
 */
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
    const std::pair<int, const char*> cases[] = {{0, "zero"},         {7, "seven"},     {10, "ten"},
                                                 {13, "thirteen"},    {19, "nineteen"}, {20, "twenty"},
                                                 {47, "forty-seven"}, {60, "sixty"},    {99, "ninety-nine"}};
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
    // An unknown word counts as -1000, so a sum with it goes far below zero (-1000 + 47 = -953)
    // and can't pass for a two-digit answer.
    auto number = [&](const std::string& word) { return numbers.count(word) ? numbers[word] : -1000; };
    if (w.size() == 5 && w[0] == "What" && w[1] == "is" && w[3] == "times") return number(w[2]) * number(w[4]);
    if (w.size() == 5 && w[0] == "What" && w[1] == "is" && w[3] == "plus") return number(w[2]) + number(w[4]);
    return std::nullopt;
}

}  // namespace

// Numbers of the question, read back from its words.
std::vector<int> operandsOf(const std::string& text) {
    std::map<std::string, int> numbers;
    for (int n = 0; n <= 99; ++n) numbers[numberInWords(n)] = n;
    std::vector<int> found;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.ends_with("?")) word.pop_back();
        // Words that aren't numbers are skipped and the order is kept: "What is twelve times
        // four?" gives 12, 4. A hyphenated number such as "forty-seven" has no space in it, so it
        // arrives as one word.
        if (numbers.count(word)) found.push_back(numbers[word]);
    }
    return found;
}

TEST(ParentalGate, EveryQuestionIsAGrownUpsSumOrProductInWordsWithATwoDigitAnswer) {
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
            const std::vector<int> operands = operandsOf(q.text);
            // Must be fatal: the next line reads both elements without a check of its own.
            ASSERT_EQ(operands.size(), 2u);
            const int left = operands[0], right = operands[1];
            if (q.text.find(" plus ") != std::string::npos) {
                kinds.insert("sum");
                EXPECT_GE(left, 10);
                EXPECT_GE(right, 10);
                // 47 plus 25 passes, as 7 + 5 = 12; 41 plus 25 would fail, as 1 + 5 = 6.
                EXPECT_GE(left % 10 + right % 10, 10) << "the ones carry";
            } else {
                kinds.insert("product");
                EXPECT_GE(left, 11) << "a two-digit number";
                EXPECT_NE(left % 10, 0) << "not a round ten";
                EXPECT_GE(right, 3) << "no doubling";
                EXPECT_LE(right, 9);
            }
            answers.insert(q.answer);
        }
    }
    // The set drops repeats, so this counts distinct answers among the 2000 questions.
    EXPECT_GT(answers.size(), 60u) << "answers spread over the two-digit numbers";
    EXPECT_EQ(kinds, (std::set<std::string>{"product", "sum"}));
}

TEST(ParentalGate, NoQuestionIsAskedTwiceInARow) {
    ParentalGate gate(3);
    std::string previous;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = gate.next().text;
        // Only neighbours are compared; a question may come back later.
        EXPECT_NE(text, previous);
        previous = text;
    }
}
