/*
 * Builds the words from two tables: numbers under twenty are looked up whole, larger ones are
 * joined from tens and ones.
 */
#include "app/host/desktop/NumberWords.h"

namespace desktop {
namespace {

constexpr const char* kUnderTwenty[] = {
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr const char* kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

}  // namespace

// Accepts 0 to 99, as the number indexes the tables unchecked. 47 gives "forty" and "-seven"; 40
// stops at "forty".
std::string numberInWords(int number) {
    if (number < 20) return kUnderTwenty[number];
    std::string words = kTens[number / 10];
    if (number % 10 != 0) words += std::string("-") + kUnderTwenty[number % 10];
    return words;
}

}  // namespace desktop
