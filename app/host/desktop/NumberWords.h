// Whole numbers written out in English words, as a grown-up reads them aloud.
#pragma once

#include <string>

namespace desktop {

// 0 to 99: "seven", "thirteen", "forty", "forty-seven".
std::string numberInWords(int number);

}  // namespace desktop
