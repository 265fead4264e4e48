// Reads a whole file into memory with an upper bound, so an endless stream (/dev/zero,
// a pipe) or a huge file is refused after reading at most `limit` + 1 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace engine {

struct FileReadError {
    std::string reason;  // "no such file", "is a directory", "larger than N bytes", ...
};

std::variant<std::string, FileReadError> readFileBytes(const std::string& path, size_t limit);

}  // namespace engine
