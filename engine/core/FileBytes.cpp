#include "engine/core/FileBytes.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::variant<std::string, FileReadError> readFileBytes(const std::string& path, size_t limit) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return FileReadError{"is a directory"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return FileReadError{std::filesystem::exists(path, ec) ? "cannot be opened" : "no such file"};
    std::string bytes;
    char buffer[64 * 1024];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(file.gcount()));
        if (bytes.size() > limit) return FileReadError{"larger than " + std::to_string(limit) + " bytes"};
    }
    if (file.bad()) return FileReadError{"cannot be read"};
    return bytes;
}

}  // namespace engine
