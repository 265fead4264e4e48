#include "bench/ChildProcess.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace bench {

FILE* startThisProgram(const std::string& option) {
    const bool plain = std::all_of(option.begin(), option.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '=' || c == ':' || c == '_';
    });
    if (!plain) return nullptr;
    // Resolved here and quoted: popen runs the command through the shell.
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + option;
    return popen(command.c_str(), "r");
}

}  // namespace bench
