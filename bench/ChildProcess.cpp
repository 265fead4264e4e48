/*
 * Helpers for starting child processes: one reruns this program with its output on a pipe, the
 * others prepare arguments and file actions for posix_spawn.
 */
#include "bench/ChildProcess.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

FILE* startThisProgram(const std::string& option) {
    const bool plain = std::all_of(option.begin(), option.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '=' || c == ':' || c == '_';
    });
    // The option goes into the command unquoted, so a space or shell character must stop it here.
    if (!plain) return nullptr;
    // Resolved here and quoted: popen runs the command through the shell.
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + option;
    return popen(command.c_str(), "r");
}

// The pointers lead into the caller's strings, which must stay alive and unchanged while the array
// is in use.
std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

QuietOutput::QuietOutput() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
}

QuietOutput::~QuietOutput() { posix_spawn_file_actions_destroy(&actions_); }

}  // namespace bench
