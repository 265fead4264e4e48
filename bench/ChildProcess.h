// Runs this benchmark program again as a child process, for figures that need a fresh
// process (resident memory, a launch of the game's application).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>

namespace bench {

// The child's standard output to read (close with pclose), or null. `option` is one
// argument made of letters, digits, '-', '=', ':' and '_' (it goes through the shell).
FILE* startThisProgram(const std::string& option);

// The strings as the null-terminated array of pointers that posix_spawn takes.
std::vector<char*> nullTerminated(std::vector<std::string>& strings);

// posix_spawn's file actions that send a child's output and errors to /dev/null, so that
// its messages do not interleave with the report.
class QuietOutput {
public:
    QuietOutput();
    ~QuietOutput();
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace bench
