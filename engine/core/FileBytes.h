// Reads a whole regular file into memory with an upper bound, and writes one whole. A
// path that is no regular file (a folder, a FIFO, a device) is refused before anything
// is read, without waiting on a FIFO that has no writer; a file that grows while it is
// read is refused after reading at most `limit` + 1 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct FileReadError {
    std::string reason;  // "no such file", "is a directory", "larger than N bytes", ...
};

std::variant<std::string, FileReadError> readFileBytes(const std::string& path, size_t limit);

// Writes `bytes` to `path`, replacing what was there. Empty on success, else why the
// write failed (the write's own failure included: a full disk, /dev/full).
std::string writeFileBytes(const std::string& path, std::string_view bytes);

}  // namespace engine
