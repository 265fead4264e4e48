// Runs this benchmark program again as a child process, for figures that need a fresh
// process (resident memory, a launch of the game's application).
#pragma once

#include <cstdio>
#include <string>

namespace bench {

// The child's standard output to read (close with pclose), or null. `option` is one
// argument made of letters, digits, '-', '=', ':' and '_' (it goes through the shell).
FILE* startThisProgram(const std::string& option);

}  // namespace bench
